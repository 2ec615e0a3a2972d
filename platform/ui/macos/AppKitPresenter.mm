#include "platform/ui/macos/AppKitPresenter.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#import <AppKit/AppKit.h>

#include "platform/dispatch/MainQueue.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/macos/AppKitTextMeasurer.h"

namespace ui = platform::ui;

namespace {

NSString* string(std::string_view text) {
    return [[NSString alloc] initWithBytes:text.data()
                                    length:text.size()
                                  encoding:NSUTF8StringEncoding];
}

std::string_view view(NSString* text) {
    const char* bytes = text != nil ? text.UTF8String : nullptr;
    return bytes != nullptr ? std::string_view(bytes) : std::string_view();
}

NSRect rect(const ui::layout::Rect& r) {
    return NSRect{{r.x, r.y}, {r.width, r.height}};
}

}  // namespace

// The content of a window: flipped, since the layout's y grows downwards, and laid out again
// whenever its size changes.
@interface SKVContentView : NSView
@property(copy) void (^resized)(void);
@end

@implementation SKVContentView
- (BOOL)isFlipped {
    return YES;
}
- (void)setFrameSize:(NSSize)newSize {
    [super setFrameSize:newSize];
    if (self.resized != nil) {
        self.resized();
    }
}
@end

// The menu's delegate and its items' target: the items are made anew from the toolkit's menu
// each time the menu opens.
@interface SKVMenuController : NSObject <NSMenuDelegate>
- (void)attach:(ui::PresenterDelegate*)delegate;
- (void)refreshIfOpen:(NSMenu*)menu;
@end

@implementation SKVMenuController {
    ui::PresenterDelegate* _delegate;
    BOOL _open;
}
- (void)attach:(ui::PresenterDelegate*)delegate {
    _delegate = delegate;
}
- (void)menuNeedsUpdate:(NSMenu*)menu {
    [menu removeAllItems];
    if (_delegate == nullptr) {
        return;
    }
    for (const ui::MenuItem& item : _delegate->menuOpening()) {
        if (item.separator) {
            [menu addItem:[NSMenuItem separatorItem]];
            continue;
        }
        NSMenuItem* entry = [[NSMenuItem alloc] initWithTitle:string(item.title)
                                                       action:@selector(chooseItem:)
                                                keyEquivalent:@""];
        entry.target = self;
        entry.representedObject = string(item.identity);
        entry.enabled = item.enabled;
        // A checkmark beside an entry is its state, as a Mac menu shows a setting that is on.
        if (item.symbol && *item.symbol == "checkmark") {
            entry.state = NSControlStateValueOn;
        } else if (item.symbol) {
            entry.image = [NSImage imageWithSystemSymbolName:string(*item.symbol)
                                    accessibilityDescription:nil];
        }
        [menu addItem:entry];
    }
}
- (void)menuWillOpen:(NSMenu*)menu {
    (void)menu;
    _open = YES;
}
- (void)menuDidClose:(NSMenu*)menu {
    (void)menu;
    _open = NO;
}
- (void)refreshIfOpen:(NSMenu*)menu {
    if (_open) {
        [self menuNeedsUpdate:menu];
    }
}
- (void)chooseItem:(NSMenuItem*)sender {
    if (_delegate != nullptr) {
        NSString* identity = sender.representedObject;
        _delegate->menuItemChosen(view(identity));
    }
}
@end

// One shown window's delegate and its buttons' target.
@interface SKVWindowController : NSObject <NSWindowDelegate>
- (instancetype)initWithState:(ui::macos::AppKitPresenter::State*)state window:(ui::WindowId)window;
- (void)buttonPressed:(NSButton*)sender;
@end

namespace platform::ui::macos {

struct AppKitPresenter::State {
    struct Shown {
        NSWindow* window = nil;
        SKVWindowController* controller = nil;
        SKVContentView* content = nil;
        std::vector<ResolvedView> views;  // what the window shows; the layout points into it
        Size presented;                   // the size last asked for, not what the user made it
    };

    PresenterDelegate* delegate = nullptr;
    AppKitTextMeasurer measurer;
    NSMenu* menu = nil;
    SKVMenuController* menuController = nil;
    NSStatusItem* statusItem = nil;
    std::optional<StatusItemAppearance> shownItem;
    std::map<WindowId, Shown> windows;
    WindowId next = 1;

    void fill(WindowId id);
    void place(NSView* container, const layout::LaidOutView& laid,
               SKVWindowController* target) const;
    void closedByUser(WindowId id);
    void buttonPressed(WindowId id, std::string_view identity) const {
        if (delegate != nullptr) {
            delegate->buttonClicked(id, identity);
        }
    }
};

}  // namespace platform::ui::macos

@implementation SKVWindowController {
    ui::macos::AppKitPresenter::State* _state;
    ui::WindowId _window;
}
- (instancetype)initWithState:(ui::macos::AppKitPresenter::State*)state
                       window:(ui::WindowId)window {
    self = [super init];
    if (self != nil) {
        _state = state;
        _window = window;
    }
    return self;
}
- (void)buttonPressed:(NSButton*)sender {
    _state->buttonPressed(_window, view(sender.identifier));
}
- (void)windowWillClose:(NSNotification*)notification {
    (void)notification;
    _state->closedByUser(_window);
}
@end

namespace platform::ui::macos {

namespace {

NSWindowStyleMask styleMask(bool resizable) {
    NSWindowStyleMask mask = NSWindowStyleMaskTitled | NSWindowStyleMaskClosable;
    if (resizable) {
        mask |= NSWindowStyleMaskResizable;
    }
    return mask;
}

NSTextAlignment alignment(TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::leading:
            return NSTextAlignmentNatural;
        case TextAlignment::center:
            return NSTextAlignmentCenter;
        case TextAlignment::trailing:
            return NSTextAlignmentRight;
    }
    return NSTextAlignmentNatural;
}

NSControlSize controlSize(ControlSize size) {
    switch (size) {
        case ControlSize::mini:
            return NSControlSizeMini;
        case ControlSize::small:
            return NSControlSizeSmall;
        case ControlSize::regular:
            return NSControlSizeRegular;
        case ControlSize::large:
            return NSControlSizeLarge;
    }
    return NSControlSizeRegular;
}

// The font of a button's title: its label's text, as the layout measured it.
Font titleFont(const layout::LaidOutView& button) {
    for (const auto& part : button.children) {
        if (part.view->kind == ResolvedView::Kind::text) {
            return part.style.effectiveFont();
        }
    }
    return button.style.effectiveFont();
}

const ResolvedView* labelSymbol(const ResolvedView& button) {
    for (const auto& part : button.children) {
        if (part.kind == ResolvedView::Kind::image && !part.systemImage.empty()) {
            return &part;
        }
    }
    return nullptr;
}

}  // namespace

void AppKitPresenter::State::fill(WindowId id) {
    const auto found = windows.find(id);
    if (found == windows.end()) {
        return;
    }
    Shown& shown = found->second;
    const NSSize size = shown.content.frame.size;
    shown.content.subviews = @[];
    const auto laidOut = layout::layoutContent(shown.views, {size.width, size.height}, measurer);
    for (const auto& root : laidOut) {
        place(shown.content, root, shown.controller);
    }
}

void AppKitPresenter::State::place(NSView* container, const layout::LaidOutView& laid,
                                   SKVWindowController* target) const {
    const ResolvedView& resolved = *laid.view;
    const layout::Style& style = laid.style;
    const NSRect frame = rect(laid.frame);
    switch (resolved.kind) {
        case ResolvedView::Kind::text: {
            NSTextField* label = [NSTextField wrappingLabelWithString:string(resolved.text)];
            label.font = appKitFont(style.effectiveFont());
            label.textColor = appKitColor(style.foreground);
            label.alignment = alignment(style.multilineAlignment);
            label.selectable = NO;
            label.identifier = string(resolved.identity);
            label.frame = frame;
            [container addSubview:label];
            return;
        }
        case ResolvedView::Kind::image: {
            const bool symbol = resolved.imageFile.empty();
            NSImage* image = symbol ? appKitSymbol(resolved.systemImage, style.font)
                                    : appKitImageFile(resolved.imageFile);
            NSImageView* imageView = [[NSImageView alloc] initWithFrame:frame];
            imageView.image = image;
            imageView.imageScaling = resolved.find<modifier::Resizable>() != nullptr
                                         ? NSImageScaleProportionallyUpOrDown
                                         : NSImageScaleNone;
            if (symbol) {
                imageView.contentTintColor = appKitColor(style.foreground);
            }
            if (style.shadow) {
                NSShadow* shadow = [[NSShadow alloc] init];
                shadow.shadowColor = appKitColor(style.shadow->color);
                shadow.shadowBlurRadius = style.shadow->radius;
                // The view's offset grows downwards; a shadow's grows upwards.
                shadow.shadowOffset = NSSize{style.shadow->x, -style.shadow->y};
                imageView.wantsLayer = YES;
                imageView.shadow = shadow;
            }
            imageView.identifier = string(resolved.identity);
            [container addSubview:imageView];
            return;
        }
        case ResolvedView::Kind::button: {
            NSString* title = string(resolved.title());
            NSButton* button = [NSButton buttonWithTitle:title
                                                  target:target
                                                  action:@selector(buttonPressed:)];
            button.identifier = string(resolved.identity);
            button.controlSize = controlSize(style.controlSize);
            button.enabled = !style.disabled;
            NSFont* font = appKitFont(titleFont(laid));
            button.font = font;
            if (const ResolvedView* symbol = labelSymbol(resolved)) {
                button.image = appKitSymbol(symbol->systemImage, titleFont(laid));
                button.imagePosition = NSImageLeading;
            }
            if (style.buttonStyle == ButtonStyle::link) {
                // A link has no bezel: the frame is its title's.
                button.bordered = NO;
                button.attributedTitle = [[NSAttributedString alloc]
                    initWithString:title
                        attributes:@{
                            NSFontAttributeName : font,
                            NSForegroundColorAttributeName : NSColor.linkColor
                        }];
                button.frame = frame;
            } else {
                button.bezelStyle = NSBezelStylePush;
                if (style.buttonStyle == ButtonStyle::borderedProminent) {
                    // The window's default button, which AppKit draws in the accent colour.
                    button.keyEquivalent = @"\r";
                }
                // The layout's frame is the bezel; AppKit's frame adds the bezel's margins.
                button.frame = [button frameForAlignmentRect:frame];
            }
            [container addSubview:button];
            return;
        }
        case ResolvedView::Kind::divider: {
            NSBox* line = [[NSBox alloc] initWithFrame:frame];
            line.boxType = NSBoxSeparator;
            [container addSubview:line];
            return;
        }
        case ResolvedView::Kind::spacer:
            return;
        case ResolvedView::Kind::vstack:
        case ResolvedView::Kind::hstack:
            for (const auto& child : laid.children) {
                place(container, child, target);
            }
            return;
    }
}

void AppKitPresenter::State::closedByUser(WindowId id) {
    const auto found = windows.find(id);
    if (found == windows.end()) {
        return;
    }
    // The window is in the middle of closing, its delegate in the middle of this call: both go
    // once the close has returned.
    NSWindow* closing = found->second.window;
    SKVWindowController* controller = found->second.controller;
    found->second.content.resized = nil;
    windows.erase(found);
    dispatch::mainQueue().async([closing, controller] { (void)closing, (void)controller; });
    if (delegate != nullptr) {
        delegate->windowClosed(id);
    }
}

AppKitPresenter::AppKitPresenter() : state_(std::make_unique<State>()) {
    state_->menu = [[NSMenu alloc] initWithTitle:@"Skelvane"];
    // Left on, AppKit would enable every entry whose target answers its action, the disabled
    // status line too.
    state_->menu.autoenablesItems = NO;
    state_->menuController = [[SKVMenuController alloc] init];
    state_->menu.delegate = state_->menuController;
}

AppKitPresenter::~AppKitPresenter() {
    [state_->menuController attach:nullptr];
    for (auto& [id, shown] : state_->windows) {
        shown.window.delegate = nil;
        shown.content.resized = nil;
        [shown.window close];
    }
    state_->windows.clear();
    if (state_->statusItem != nil) {
        [NSStatusBar.systemStatusBar removeStatusItem:state_->statusItem];
    }
}

void AppKitPresenter::attach(PresenterDelegate& delegate) {
    state_->delegate = &delegate;
    [state_->menuController attach:&delegate];
}

void AppKitPresenter::scheduleUpdate() {
    // The presenter lives as long as the application's run loop runs, so the block finds it.
    State* state = state_.get();
    dispatch::mainQueue().async([state] {
        if (state->delegate != nullptr) {
            state->delegate->updateDue();
        }
    });
}

void AppKitPresenter::showStatusItem(const StatusItemAppearance& item) {
    if (state_->statusItem == nil) {
        // Kept for the life of the presenter: the bar holds no reference of its own.
        state_->statusItem =
            [NSStatusBar.systemStatusBar statusItemWithLength:NSVariableStatusItemLength];
        state_->statusItem.menu = state_->menu;
    }
    if (state_->shownItem == item) {
        return;
    }
    NSImage* image = [NSImage imageWithSystemSymbolName:string(item.symbol)
                               accessibilityDescription:string(item.title)];
    [image setTemplate:YES];
    state_->statusItem.button.image = image;
    // A symbol this system does not have would leave the item empty, and so invisible: the title
    // stands in for it.
    state_->statusItem.button.title = image != nil ? @"" : string(item.title);
    state_->statusItem.button.toolTip = string(item.title);
    state_->shownItem = item;
}

void AppKitPresenter::menuChanged() {
    [state_->menuController refreshIfOpen:state_->menu];
}

WindowId AppKitPresenter::openWindow(const WindowPresentation& presentation) {
    const WindowId id = state_->next++;
    const NSRect bounds{{0, 0}, {presentation.size.width, presentation.size.height}};
    State::Shown shown;
    shown.controller = [[SKVWindowController alloc] initWithState:state_.get() window:id];
    shown.window = [[NSWindow alloc] initWithContentRect:bounds
                                               styleMask:styleMask(presentation.resizable)
                                                 backing:NSBackingStoreBuffered
                                                   defer:NO];
    // The presenter owns the window; AppKit must not release it behind the presenter's back.
    shown.window.releasedWhenClosed = NO;
    shown.window.title = string(presentation.title);
    shown.window.delegate = shown.controller;
    shown.content = [[SKVContentView alloc] initWithFrame:bounds];
    shown.window.contentView = shown.content;
    shown.views = presentation.content;
    shown.presented = presentation.size;
    NSWindow* window = shown.window;
    SKVContentView* content = shown.content;
    state_->windows.emplace(id, std::move(shown));

    State* state = state_.get();
    content.resized = ^{
      state->fill(id);
    };
    state_->fill(id);
    [window center];
    [window makeKeyAndOrderFront:nil];
    return id;
}

void AppKitPresenter::updateWindow(WindowId window, const WindowPresentation& presentation) {
    const auto found = state_->windows.find(window);
    if (found == state_->windows.end()) {
        return;
    }
    State::Shown& shown = found->second;
    shown.window.title = string(presentation.title);
    shown.window.styleMask = styleMask(presentation.resizable);
    shown.views = presentation.content;
    if (!(shown.presented == presentation.size)) {
        shown.presented = presentation.size;
        [shown.window setContentSize:NSSize{presentation.size.width, presentation.size.height}];
    }
    state_->fill(window);
}

void AppKitPresenter::focusWindow(WindowId window) {
    const auto found = state_->windows.find(window);
    if (found != state_->windows.end()) {
        [found->second.window makeKeyAndOrderFront:nil];
    }
}

void AppKitPresenter::closeWindow(WindowId window) {
    const auto found = state_->windows.find(window);
    if (found == state_->windows.end()) {
        return;
    }
    // The toolkit knows of its own closes: the delegate goes first, so none is reported.
    NSWindow* closing = found->second.window;
    closing.delegate = nil;
    found->second.content.resized = nil;
    state_->windows.erase(found);
    [closing close];
}

void AppKitPresenter::log(std::string_view message) {
    NSLog(@"Skelvane: %@", string(message));
}

}  // namespace platform::ui::macos

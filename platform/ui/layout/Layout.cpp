#include "platform/ui/layout/Layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace platform::ui::layout {

namespace {

enum class Axis { vertical, horizontal };

bool unbounded(double length) {
    return std::isinf(length);
}
double shrink(double length, double by) {
    return unbounded(length) ? length : std::max(0.0, length - by);
}

// A button's label sits in a row: a symbol beside its title.
constexpr double labelSpacing = 6;

class Engine {
  public:
    explicit Engine(const TextMeasurer& measurer) : measurer_(measurer) {}

    Size measure(const ResolvedView& view, const Style& parent, Axis axis, Size proposal) {
        const Style style = styleOf(view, parent);
        return layer(view, view.modifiers.size(), style, axis, proposal, nullptr, {});
    }

    LaidOutView place(const ResolvedView& view, const Style& parent, Axis axis, Size proposal,
                      Point origin) {
        LaidOutView out;
        out.view = &view;
        out.style = styleOf(view, parent);
        const Size size =
            layer(view, view.modifiers.size(), out.style, axis, proposal, &out, origin);
        out.outer = {origin.x, origin.y, size.width, size.height};
        return out;
    }

    // Lays out `children` as a stack; with `out`, appends them to out->children.
    Size stack(const std::vector<ResolvedView>& children, Axis axis, double spacing,
               HorizontalAlignment hAlign, VerticalAlignment vAlign, const Style& style,
               Size proposal, LaidOutView* out, Point origin) {
        const auto main = [axis](Size s) { return axis == Axis::vertical ? s.height : s.width; };
        const auto cross = [axis](Size s) { return axis == Axis::vertical ? s.width : s.height; };
        const auto make = [axis](double m, double c) {
            return axis == Axis::vertical ? Size{c, m} : Size{m, c};
        };
        const std::size_t n = children.size();
        if (n == 0) {
            return {};
        }
        const double crossProposal = cross(proposal);

        // The least flexible child is offered its share first; spacers, the most flexible, take
        // what the others leave.
        std::vector<double> flexibility(n);
        for (std::size_t i = 0; i < n; ++i) {
            if (children[i].kind == ResolvedView::Kind::spacer) {
                flexibility[i] = infinity;
                continue;
            }
            const double least = main(measure(children[i], style, axis, make(0, crossProposal)));
            const double most =
                main(measure(children[i], style, axis, make(infinity, crossProposal)));
            flexibility[i] = most - least;
        }
        std::vector<std::size_t> order(n);
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return flexibility[a] < flexibility[b];
        });

        double remaining = shrink(main(proposal), spacing * static_cast<double>(n - 1));
        std::vector<Size> offers(n);
        std::vector<Size> sizes(n);
        std::size_t left = n;
        for (std::size_t i : order) {
            const double offer =
                unbounded(remaining) ? infinity : remaining / static_cast<double>(left);
            offers[i] = make(offer, crossProposal);
            sizes[i] = measure(children[i], style, axis, offers[i]);
            remaining = shrink(remaining, main(sizes[i]));
            --left;
        }

        double total = spacing * static_cast<double>(n - 1);
        double widest = 0;
        for (const Size& s : sizes) {
            total += main(s);
            widest = std::max(widest, cross(s));
        }
        if (out != nullptr) {
            double at = 0;
            for (std::size_t i = 0; i < n; ++i) {
                double offset = 0;
                const double slack = widest - cross(sizes[i]);
                if (axis == Axis::vertical) {
                    offset = hAlign == HorizontalAlignment::leading  ? 0
                             : hAlign == HorizontalAlignment::center ? slack / 2
                                                                     : slack;
                } else {
                    offset = vAlign == VerticalAlignment::top      ? 0
                             : vAlign == VerticalAlignment::center ? slack / 2
                                                                   : slack;
                }
                const Point childOrigin = axis == Axis::vertical
                                              ? Point{origin.x + offset, origin.y + at}
                                              : Point{origin.x + at, origin.y + offset};
                out->children.push_back(place(children[i], style, axis, offers[i], childOrigin));
                at += main(sizes[i]) + spacing;
            }
        }
        return make(total, widest);
    }

  private:
    static Style styleOf(const ResolvedView& view, const Style& parent) {
        Style style = parent;
        style.shadow.reset();
        // The innermost modifier is the one the view itself sees, so it is applied last.
        for (auto it = view.modifiers.rbegin(); it != view.modifiers.rend(); ++it) {
            if (const auto* f = std::get_if<modifier::FontModifier>(&*it)) {
                style.font = f->font;
            } else if (const auto* w = std::get_if<modifier::FontWeightModifier>(&*it)) {
                style.weight = w->weight;
            } else if (const auto* c = std::get_if<modifier::ForegroundColor>(&*it)) {
                style.foreground = c->color;
            } else if (const auto* a = std::get_if<modifier::MultilineTextAlignment>(&*it)) {
                style.multilineAlignment = a->alignment;
            } else if (const auto* b = std::get_if<modifier::ButtonStyleModifier>(&*it)) {
                style.buttonStyle = b->style;
            } else if (const auto* s = std::get_if<modifier::ControlSizeModifier>(&*it)) {
                style.controlSize = s->size;
            } else if (const auto* d = std::get_if<modifier::Disabled>(&*it)) {
                style.disabled = style.disabled || d->disabled;
            } else if (const auto* sh = std::get_if<modifier::Shadow>(&*it)) {
                style.shadow = *sh;
            }
        }
        return style;
    }

    // The view with its first `count` modifiers applied.
    Size layer(const ResolvedView& view, std::size_t count, const Style& style, Axis axis,
               Size proposal, LaidOutView* out, Point origin) {
        if (count == 0) {
            return leaf(view, style, axis, proposal, out, origin);
        }
        const Modifier& applied = view.modifiers[count - 1];
        const auto inner = [&](Size p, LaidOutView* o, Point at) {
            return layer(view, count - 1, style, axis, p, o, at);
        };

        if (const auto* padding = std::get_if<modifier::Padding>(&applied)) {
            const double amount = padding->length.value_or(defaultPadding);
            const double top = padding->edges.has(Edge::top) ? amount : 0;
            const double leading = padding->edges.has(Edge::leading) ? amount : 0;
            const double bottom = padding->edges.has(Edge::bottom) ? amount : 0;
            const double trailing = padding->edges.has(Edge::trailing) ? amount : 0;
            const Size offered{shrink(proposal.width, leading + trailing),
                               shrink(proposal.height, top + bottom)};
            const Size child = inner(offered, out, {origin.x + leading, origin.y + top});
            return {child.width + leading + trailing, child.height + top + bottom};
        }

        if (const auto* frame = std::get_if<modifier::Frame>(&applied)) {
            Size offered = proposal;
            if (frame->width) {
                offered.width = *frame->width;
            } else if (frame->maxWidth) {
                offered.width = std::min(*frame->maxWidth, proposal.width);
            }
            if (frame->height) {
                offered.height = *frame->height;
            } else if (frame->maxHeight) {
                offered.height = std::min(*frame->maxHeight, proposal.height);
            }
            const Size child = inner(offered, nullptr, {});
            // A flexible frame takes the width it is offered, up to its maximum; unoffered, it
            // hugs its content.
            const auto flexible = [](std::optional<double> fixed, std::optional<double> maximum,
                                     double offer, double content) {
                if (fixed) {
                    return *fixed;
                }
                if (maximum && !unbounded(offer)) {
                    return std::min(*maximum, std::max(content, offer));
                }
                return content;
            };
            const Size size{
                flexible(frame->width, frame->maxWidth, proposal.width, child.width),
                flexible(frame->height, frame->maxHeight, proposal.height, child.height)};
            if (out != nullptr) {
                const double slackX = size.width - child.width;
                const double slackY = size.height - child.height;
                const double dx = frame->alignment.horizontal == HorizontalAlignment::leading ? 0
                                  : frame->alignment.horizontal == HorizontalAlignment::center
                                      ? slackX / 2
                                      : slackX;
                const double dy = frame->alignment.vertical == VerticalAlignment::top ? 0
                                  : frame->alignment.vertical == VerticalAlignment::center
                                      ? slackY / 2
                                      : slackY;
                inner(offered, out, {origin.x + dx, origin.y + dy});
            }
            return size;
        }

        if (const auto* ratio = std::get_if<modifier::AspectRatio>(&applied)) {
            const Size ideal = inner({infinity, infinity}, nullptr, {});
            Size target = ideal;
            if (ideal.width > 0 && ideal.height > 0 &&
                !(unbounded(proposal.width) && unbounded(proposal.height))) {
                const double sx =
                    unbounded(proposal.width) ? infinity : proposal.width / ideal.width;
                const double sy =
                    unbounded(proposal.height) ? infinity : proposal.height / ideal.height;
                double scale =
                    ratio->mode == ContentMode::fit ? std::min(sx, sy) : std::max(sx, sy);
                if (unbounded(scale)) {
                    scale = std::min(sx, sy);
                }
                target = {ideal.width * scale, ideal.height * scale};
            }
            return inner(target, out, origin);
        }

        return inner(proposal, out, origin);
    }

    Size leaf(const ResolvedView& view, const Style& style, Axis axis, Size proposal,
              LaidOutView* out, Point origin) {
        Size size;
        switch (view.kind) {
            case ResolvedView::Kind::text:
                size = measurer_.measureText(view.text, style.effectiveFont(), proposal.width);
                break;
            case ResolvedView::Kind::image: {
                const Size natural = view.imageFile.empty()
                                         ? measurer_.symbolSize(view.systemImage, style.font)
                                         : measurer_.imageSize(view.imageFile);
                size = natural;
                if (view.find<modifier::Resizable>() != nullptr) {
                    size = {unbounded(proposal.width) ? natural.width : proposal.width,
                            unbounded(proposal.height) ? natural.height : proposal.height};
                }
                break;
            }
            case ResolvedView::Kind::divider:
                size = axis == Axis::vertical
                           ? Size{unbounded(proposal.width) ? 0 : proposal.width, 1}
                           : Size{1, unbounded(proposal.height) ? 0 : proposal.height};
                break;
            case ResolvedView::Kind::spacer: {
                const double least = view.minLength.value_or(defaultSpacerMinLength);
                const double offer = axis == Axis::vertical ? proposal.height : proposal.width;
                const double length = unbounded(offer) ? least : std::max(least, offer);
                size = axis == Axis::vertical ? Size{0, length} : Size{length, 0};
                break;
            }
            case ResolvedView::Kind::vstack:
                size =
                    stack(view.children, Axis::vertical, view.spacing.value_or(defaultStackSpacing),
                          view.horizontalAlignment, {}, style, proposal, out, origin);
                break;
            case ResolvedView::Kind::hstack:
                size = stack(view.children, Axis::horizontal,
                             view.spacing.value_or(defaultStackSpacing), {}, view.verticalAlignment,
                             style, proposal, out, origin);
                break;
            case ResolvedView::Kind::button: {
                const ButtonChrome chrome = buttonChrome(style.buttonStyle, style.controlSize);
                Style label = style;
                if (style.buttonStyle == ButtonStyle::borderedProminent) {
                    label.foreground = Color::named(Color::Name::white);
                } else if (style.buttonStyle == ButtonStyle::link) {
                    label.foreground = Color::named(Color::Name::accent);
                }
                const Size offered{shrink(proposal.width, 2 * chrome.inset), infinity};
                const Size content = stack(view.children, Axis::horizontal, labelSpacing, {},
                                           VerticalAlignment::center, label, offered, nullptr, {});
                const double height = chrome.height > 0 ? chrome.height : content.height;
                if (out != nullptr) {
                    // A label taller than a fixed bezel stays centred on it.
                    stack(view.children, Axis::horizontal, labelSpacing, {},
                          VerticalAlignment::center, label, offered, out,
                          {origin.x + chrome.inset, origin.y + (height - content.height) / 2});
                }
                size = {content.width + 2 * chrome.inset, height};
                break;
            }
        }
        if (out != nullptr) {
            out->frame = {origin.x, origin.y, size.width, size.height};
        }
        return size;
    }

    const TextMeasurer& measurer_;
};

}  // namespace

ButtonChrome buttonChrome(ButtonStyle style, ControlSize size) {
    if (style == ButtonStyle::link) {
        return {0, 0};
    }
    switch (size) {
        case ControlSize::mini:
            return {6, 16};
        case ControlSize::small:
            return {7, 19};
        case ControlSize::regular:
            return {8, 22};
        case ControlSize::large:
            return {10, 28};
    }
    return {8, 22};
}

std::vector<LaidOutView> layoutContent(const std::vector<ResolvedView>& roots, Size proposed,
                                       const TextMeasurer& measurer) {
    Engine engine(measurer);
    const Style base;
    LaidOutView holder;
    const Size size = engine.stack(roots, Axis::vertical, defaultStackSpacing,
                                   HorizontalAlignment::center, {}, base, proposed, nullptr, {});
    engine.stack(roots, Axis::vertical, defaultStackSpacing, HorizontalAlignment::center, {}, base,
                 proposed, &holder,
                 {(proposed.width - size.width) / 2, (proposed.height - size.height) / 2});
    return std::move(holder.children);
}

}  // namespace platform::ui::layout

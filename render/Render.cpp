#include "render/Render.h"

#include <QBuffer>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace skelvane::render {

namespace ui = platform::ui;
namespace layout = platform::ui::layout;

namespace {

constexpr const char* textFamily = "Inter";
constexpr const char* symbolFamily = "Material Icons";
constexpr const char* fontFolder = "/usr/share/fonts/opentype/inter/";
constexpr const char* symbolFont =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

// 72 dots per inch: one point is one pixel before the painter's scale.
constexpr int dotsPerMeter = 2835;

// The system symbols the app names, as Material Icons glyphs. A badge is drawn as a filled
// circle in the foreground colour with the glyph cut out of it in the background colour.
struct Symbol {
    std::string_view name;
    char16_t glyph;
    bool badge;
};
constexpr Symbol symbols[] = {
    {"scissors", u'\ue14e', false},                  // content_cut
    {"scissors.circle.fill", u'\ue14e', true},       // content_cut on a filled circle
    {"checkmark", u'\ue5ca', false},                 // check
    {"checkmark.circle", u'\ue92d', false},          // check_circle_outline
    {"checkmark.circle.fill", u'\ue86c', false},     // check_circle
    {"exclamationmark.triangle", u'\uf083', false},  // warning_amber
    {"hand.raised.fill", u'\ue764', false},          // back_hand
    {"app", u'\ue5c3', false},                       // apps
};
const Symbol* findSymbol(std::string_view name) {
    for (const auto& symbol : symbols) {
        if (symbol.name == name) {
            return &symbol;
        }
    }
    return nullptr;
}

// Material glyphs keep a sixth of their square as margin; drawn this much larger, their ink
// spans the symbol's point size as a system symbol's does.
constexpr double glyphOversize = 1.2;

QImage measuringSurface() {
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}
QImage& surface() {
    static QImage image = measuringSurface();
    return image;
}

QFont::Weight qtWeight(ui::FontWeight weight) {
    switch (weight) {
        case ui::FontWeight::regular:
            return QFont::Normal;
        case ui::FontWeight::medium:
            return QFont::Medium;
        case ui::FontWeight::semibold:
            return QFont::DemiBold;
        case ui::FontWeight::bold:
            return QFont::Bold;
    }
    return QFont::Normal;
}

QFont textFont(const ui::Font& font) {
    QFont f(textFamily);
    f.setPointSizeF(pointSize(font));
    ui::FontWeight weight = font.weight;
    if (font.style == ui::TextStyle::headline && weight == ui::FontWeight::regular) {
        weight = ui::FontWeight::bold;
    }
    f.setWeight(qtWeight(weight));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(true);
    return f;
}

QFont glyphFont(double points) {
    QFont f(symbolFamily);
    f.setPointSizeF(points * glyphOversize);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Both measuring and painting break lines with these flags.
constexpr int wrapFlags = Qt::TextWordWrap;

QColor qtColor(const ui::Color& color) {
    using Name = ui::Color::Name;
    switch (color.name) {
        case Name::primary:
            return {0, 0, 0, 217};
        case Name::secondary:
            return {0, 0, 0, 128};
        case Name::orange:
            return {255, 149, 0};
        case Name::green:
            return {40, 205, 65};
        case Name::gray:
            return {142, 142, 147};
        case Name::black:
            return {0, 0, 0};
        case Name::white:
            return {255, 255, 255};
        case Name::accent:
            return {0, 122, 255};
        case Name::custom:
            break;
    }
    // Linear sRGB to the encoded values the painter works in.
    const auto encode = [](double linear) {
        const double c =
            linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
        return static_cast<int>(std::lround(std::clamp(c, 0.0, 1.0) * 255));
    };
    return {encode(color.red), encode(color.green), encode(color.blue),
            static_cast<int>(std::lround(std::clamp(color.opacity, 0.0, 1.0) * 255))};
}

const QColor windowBackground(236, 236, 236);
const QColor separatorColor(0, 0, 0, 26);

QRectF qt(const layout::Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

QImage newImage(double widthPoints, double heightPoints) {
    QImage image(static_cast<int>(std::ceil(widthPoints * scale)),
                 static_cast<int>(std::ceil(heightPoints * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

void beginPainting(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
}

void drawSymbol(QPainter& painter, std::string_view name, const QRectF& box, const QColor& color,
                const QColor& background) {
    const Symbol* symbol = findSymbol(name);
    if (symbol == nullptr) {
        return;
    }
    const double points = std::min(box.width(), box.height());
    painter.save();
    if (symbol->badge) {
        // The circle spans the symbol's box; the glyph inside takes a little over half of it.
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        const double d = points * 0.96;
        painter.drawEllipse(QRectF(box.center().x() - d / 2, box.center().y() - d / 2, d, d));
        painter.setFont(glyphFont(points * 0.58));
        painter.setPen(background);
    } else {
        painter.setFont(glyphFont(points));
        painter.setPen(color);
    }
    const double glyphBox = points * glyphOversize * 1.5;
    painter.drawText(QRectF(box.center().x() - glyphBox / 2, box.center().y() - glyphBox / 2,
                            glyphBox, glyphBox),
                     Qt::AlignCenter, QString(QChar(symbol->glyph)));
    painter.restore();
}

// A soft shadow of `source` (premultiplied ARGB): its alpha, blurred by three box passes that
// together approximate a Gaussian of the given radius in pixels, tinted with `color`.
QImage shadowOf(const QImage& source, double radiusPixels, const QColor& color) {
    const int w = source.width();
    const int h = source.height();
    std::vector<double> alpha(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            alpha[static_cast<std::size_t>(y * w + x)] = qAlpha(line[x]) / 255.0;
        }
    }
    const int box = std::max(1, static_cast<int>(std::lround(radiusPixels / 3)));
    std::vector<double> tmp(alpha.size());
    const auto pass = [&](bool horizontal) {
        const int length = horizontal ? w : h;
        const int lines = horizontal ? h : w;
        for (int l = 0; l < lines; ++l) {
            const auto at = [&](int i) {
                return static_cast<std::size_t>(horizontal ? l * w + i : i * w + l);
            };
            double sum = 0;
            for (int i = -box; i <= box; ++i) {
                if (i >= 0 && i < length) {
                    sum += alpha[at(i)];
                }
            }
            for (int i = 0; i < length; ++i) {
                tmp[at(i)] = sum / (2 * box + 1);
                const int out = i - box;
                const int in = i + box + 1;
                if (out >= 0) {
                    sum -= alpha[at(out)];
                }
                if (in < length) {
                    sum += alpha[at(in)];
                }
            }
        }
        alpha.swap(tmp);
    };
    for (int i = 0; i < 3; ++i) {
        pass(true);
        pass(false);
    }
    QImage shadow(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double a = alpha[static_cast<std::size_t>(y * w + x)] * color.alphaF();
            line[x] = qRgba(static_cast<int>(std::lround(color.red() * a)),
                            static_cast<int>(std::lround(color.green() * a)),
                            static_cast<int>(std::lround(color.blue() * a)),
                            static_cast<int>(std::lround(255 * a)));
        }
    }
    return shadow;
}

class Painter {
  public:
    explicit Painter(QPainter& painter) : p_(painter) {}

    void paint(const layout::LaidOutView& view) {
        if (view.style.shadow) {
            paintWithShadow(view);
            return;
        }
        paintItself(view);
    }

  private:
    void paintWithShadow(const layout::LaidOutView& view) {
        const auto& shadow = *view.style.shadow;
        const double margin = shadow.radius * 2 + std::abs(shadow.x) + std::abs(shadow.y);
        const QRectF bounds = qt(view.frame).adjusted(-margin, -margin, margin, margin);
        QImage layer = newImage(bounds.width(), bounds.height());
        {
            QPainter lp(&layer);
            beginPainting(lp);
            lp.translate(-bounds.topLeft());
            Painter inner(lp);
            inner.paintItself(view);
        }
        const QImage blurred = shadowOf(layer, shadow.radius * scale, qtColor(shadow.color));
        p_.drawImage(
            QRectF(bounds.x() + shadow.x, bounds.y() + shadow.y, bounds.width(), bounds.height()),
            blurred);
        p_.drawImage(bounds, layer);
    }

    void paintItself(const layout::LaidOutView& view) {
        const ui::ResolvedView& v = *view.view;
        const layout::Style& style = view.style;
        QColor color = qtColor(style.foreground);
        if (style.disabled) {
            color.setAlpha(static_cast<int>(color.alpha() * 35 / 100));
        }
        switch (v.kind) {
            case ui::ResolvedView::Kind::text: {
                p_.setFont(textFont(style.effectiveFont()));
                p_.setPen(color);
                const int align =
                    style.multilineAlignment == ui::TextAlignment::center     ? Qt::AlignHCenter
                    : style.multilineAlignment == ui::TextAlignment::trailing ? Qt::AlignRight
                                                                              : Qt::AlignLeft;
                // A hair wider than measured, so that the same breaks are found again.
                p_.drawText(qt(view.frame).adjusted(-0.25, 0, 0.25, 0),
                            wrapFlags | align | Qt::AlignTop, QString::fromStdString(v.text));
                break;
            }
            case ui::ResolvedView::Kind::image:
                if (!v.imageFile.empty()) {
                    QSvgRenderer svg(QString::fromStdString(v.imageFile));
                    svg.setAspectRatioMode(Qt::KeepAspectRatio);
                    svg.render(&p_, qt(view.frame));
                } else {
                    drawSymbol(p_, v.systemImage, qt(view.frame), color, windowBackground);
                }
                break;
            case ui::ResolvedView::Kind::divider:
                p_.fillRect(qt(view.frame), separatorColor);
                break;
            case ui::ResolvedView::Kind::spacer:
                break;
            case ui::ResolvedView::Kind::vstack:
            case ui::ResolvedView::Kind::hstack:
                for (const auto& child : view.children) {
                    paint(child);
                }
                break;
            case ui::ResolvedView::Kind::button:
                paintBezel(view);
                for (const auto& child : view.children) {
                    paint(child);
                }
                break;
        }
    }

    void paintBezel(const layout::LaidOutView& view) {
        const QRectF r = qt(view.frame);
        p_.save();
        switch (view.style.buttonStyle) {
            case ui::ButtonStyle::link:
                break;
            case ui::ButtonStyle::borderedProminent: {
                const double radius = view.style.controlSize == ui::ControlSize::large ? 7 : 5;
                p_.setPen(Qt::NoPen);
                QLinearGradient fill(r.topLeft(), r.bottomLeft());
                fill.setColorAt(0, QColor(26, 136, 255));
                fill.setColorAt(1, QColor(0, 117, 245));
                p_.setBrush(fill);
                p_.drawRoundedRect(r, radius, radius);
                break;
            }
            case ui::ButtonStyle::automatic:
                p_.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
                p_.setBrush(Qt::white);
                p_.drawRoundedRect(r, 5, 5);
                break;
        }
        p_.restore();
    }

    QPainter& p_;
};

constexpr double titleBarHeight = 28;
constexpr double windowShadowMargin = 24;
constexpr double windowRadius = 10;

// A soft shadow under a rounded rectangle, drawn as rings of falling opacity.
void paintDropShadow(QPainter& p, const QRectF& r, double radius, double spread, int strength) {
    p.save();
    p.setPen(Qt::NoPen);
    const int steps = 12;
    for (int i = steps; i >= 1; --i) {
        const double grow = spread * i / steps;
        const int alpha = strength * (steps - i + 1) / (steps * steps / 2);
        p.setBrush(QColor(0, 0, 0, std::clamp(alpha, 0, 255)));
        p.drawRoundedRect(r.adjusted(-grow, -grow + spread / 3, grow, grow + spread / 3),
                          radius + grow, radius + grow);
    }
    p.restore();
}

}  // namespace

double pointSize(const ui::Font& font) {
    if (!font.style) {
        return font.size;
    }
    switch (*font.style) {
        case ui::TextStyle::largeTitle:
            return 26;
        case ui::TextStyle::title:
            return 22;
        case ui::TextStyle::title2:
            return 17;
        case ui::TextStyle::title3:
            return 15;
        case ui::TextStyle::headline:
        case ui::TextStyle::body:
            return 13;
        case ui::TextStyle::callout:
            return 12;
        case ui::TextStyle::subheadline:
            return 11;
        case ui::TextStyle::footnote:
        case ui::TextStyle::caption:
        case ui::TextStyle::caption2:
            return 10;
    }
    return 13;
}

bool knowsSymbol(std::string_view name) {
    return findSymbol(name) != nullptr;
}

std::optional<std::string> ensureToolkit() {
    if (QGuiApplication::instance() == nullptr) {
        if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
            setenv("QT_QPA_PLATFORM", "offscreen", 0);
        }
        // Qt wants a private runtime folder and warns on every start without one.
        if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
            const std::string runtime = "/tmp/skelvane-runtime-" + std::to_string(getuid());
            struct stat info {};
            if ((mkdir(runtime.c_str(), 0700) == 0 || errno == EEXIST) &&
                stat(runtime.c_str(), &info) == 0 && info.st_uid == getuid() &&
                (info.st_mode & 077) == 0) {
                setenv("XDG_RUNTIME_DIR", runtime.c_str(), 0);
            }
        }
        static int argc = 1;
        static char name[] = "skelvane-render";
        static char* argv[] = {name, nullptr};
        // Kept for the life of the process: destroyed among the exit handlers, after Qt's own
        // thread storage is gone, it would crash.
        new QGuiApplication(argc, argv);  // NOLINT(cppcoreguidelines-owning-memory)
    }
    static std::optional<std::string> loaded = []() -> std::optional<std::string> {
        for (const char* face :
             {"Inter-Regular.otf", "Inter-Medium.otf", "Inter-SemiBold.otf", "Inter-Bold.otf"}) {
            const std::string path = std::string(fontFolder) + face;
            if (QFontDatabase::addApplicationFont(QString::fromStdString(path)) < 0) {
                return "cannot load the font " + path;
            }
        }
        if (QFontDatabase::addApplicationFont(symbolFont) < 0) {
            return std::string("cannot load the font ") + symbolFont;
        }
        return std::nullopt;
    }();
    return loaded;
}

layout::Size QtTextMeasurer::measureText(std::string_view text, const ui::Font& font,
                                         double maxWidth) const {
    const QFontMetricsF metrics(textFont(font), &surface());
    const double width = std::isinf(maxWidth) ? 1e6 : maxWidth;
    const QRectF bounds =
        metrics.boundingRect(QRectF(0, 0, width, 1e6), wrapFlags | Qt::AlignLeft,
                             QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    return {std::ceil(bounds.width() * 2) / 2, std::max(bounds.height(), metrics.height())};
}

layout::Size QtTextMeasurer::symbolSize(std::string_view /*name*/, const ui::Font& font) const {
    const double points = pointSize(font);
    return {points, points};
}

layout::Size QtTextMeasurer::imageSize(std::string_view file) const {
    QSvgRenderer svg(QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size())));
    if (!svg.isValid()) {
        return {0, 0};
    }
    const QSizeF size = svg.defaultSize();
    return {size.width(), size.height()};
}

QImage renderContent(const std::vector<ui::ResolvedView>& content, layout::Size size) {
    ensureToolkit();
    QtTextMeasurer measurer;
    const auto laidOut = layout::layoutContent(content, size, measurer);
    QImage image = newImage(size.width, size.height);
    image.fill(windowBackground);
    QPainter p(&image);
    beginPainting(p);
    p.setClipRect(QRectF(0, 0, size.width, size.height));
    Painter painter(p);
    for (const auto& view : laidOut) {
        painter.paint(view);
    }
    return image;
}

QImage renderWindow(const ui::WindowPresentation& window) {
    ensureToolkit();
    const double width = window.size.width;
    const double height = window.size.height;
    const QImage content = renderContent(window.content, {width, height});
    const double m = windowShadowMargin;
    const QRectF frame(m, m, width, height + titleBarHeight);
    QImage image = newImage(frame.width() + 2 * m, frame.height() + 2 * m);
    QPainter p(&image);
    beginPainting(p);
    paintDropShadow(p, frame, windowRadius, 18, 22);

    QPainterPath outline;
    outline.addRoundedRect(frame, windowRadius, windowRadius);
    p.save();
    p.setClipPath(outline);
    p.fillRect(frame, windowBackground);
    const QRectF bar(frame.x(), frame.y(), frame.width(), titleBarHeight);
    QLinearGradient barFill(bar.topLeft(), bar.bottomLeft());
    barFill.setColorAt(0, QColor(234, 234, 234));
    barFill.setColorAt(1, QColor(222, 222, 222));
    p.fillRect(bar, barFill);
    p.fillRect(QRectF(bar.x(), bar.bottom() - 0.5, bar.width(), 0.5), QColor(0, 0, 0, 40));
    p.drawImage(QRectF(frame.x(), bar.bottom(), width, height), content);
    p.restore();
    p.setPen(QPen(QColor(0, 0, 0, 60), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);

    // Close and minimise in colour; zoom greyed when the window cannot be resized.
    const QColor lights[] = {QColor(255, 95, 87), QColor(254, 188, 46),
                             window.resizable ? QColor(40, 200, 64) : QColor(208, 208, 208)};
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(lights[i].darker(115), 0.5));
        p.setBrush(lights[i]);
        p.drawEllipse(QRectF(frame.x() + 14 + 20 * i, bar.center().y() - 6, 12, 12));
    }
    ui::Font titleFont = ui::Font::system(13, ui::FontWeight::semibold);
    p.setFont(textFont(titleFont));
    p.setPen(QColor(0, 0, 0, 217));
    p.drawText(bar.adjusted(80, 0, -80, 0), Qt::AlignCenter, QString::fromStdString(window.title));
    return image;
}

namespace {
constexpr double menuRowHeight = 22;
constexpr double menuSeparatorHeight = 11;
constexpr double menuInset = 5;     // top and bottom of the menu, and the highlight's inset
constexpr double menuSymbolX = 14;  // the symbol column
constexpr double menuSymbolSize = 14;
constexpr double menuTextGap = 8;  // symbol column to title
constexpr double menuTrailing = 24;
constexpr double menuMinWidth = 180;
}  // namespace

QImage renderMenu(const std::vector<ui::MenuItem>& menu) {
    ensureToolkit();
    const QFont font = textFont(ui::Font::textStyle(ui::TextStyle::body));
    const QFontMetricsF metrics(font, &surface());
    const double titleX = menuSymbolX + menuSymbolSize + menuTextGap;
    double width = menuMinWidth;
    double height = 2 * menuInset;
    for (const auto& entry : menu) {
        height += entry.separator ? menuSeparatorHeight : menuRowHeight;
        if (!entry.separator) {
            width = std::max(
                width, titleX + metrics.horizontalAdvance(QString::fromStdString(entry.title)) +
                           menuTrailing);
        }
    }
    width = std::ceil(width);
    const double m = 16;
    const QRectF frame(m, m / 2, width, height);
    QImage image = newImage(width + 2 * m, height + m * 1.5);
    QPainter p(&image);
    beginPainting(p);
    paintDropShadow(p, frame, 6, 12, 26);
    p.setPen(QPen(QColor(0, 0, 0, 50), 0.5));
    p.setBrush(QColor(246, 246, 246));
    p.drawRoundedRect(frame, 6, 6);

    double y = frame.y() + menuInset;
    for (const auto& entry : menu) {
        if (entry.separator) {
            p.fillRect(
                QRectF(frame.x() + 10, y + menuSeparatorHeight / 2 - 0.5, frame.width() - 20, 1),
                separatorColor);
            y += menuSeparatorHeight;
            continue;
        }
        const QColor color = entry.enabled ? QColor(0, 0, 0, 217) : QColor(0, 0, 0, 64);
        if (entry.symbol) {
            drawSymbol(p, *entry.symbol,
                       QRectF(frame.x() + menuSymbolX, y + (menuRowHeight - menuSymbolSize) / 2,
                              menuSymbolSize, menuSymbolSize),
                       color, QColor(246, 246, 246));
        }
        p.setFont(font);
        p.setPen(color);
        p.drawText(QRectF(frame.x() + titleX, y, frame.width() - titleX, menuRowHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(entry.title));
        y += menuRowHeight;
    }
    return image;
}

QImage renderMenuBar(const ui::StatusItemAppearance& item) {
    ensureToolkit();
    const double width = 120;
    const double height = 24;
    QImage image = newImage(width, height);
    QPainter p(&image);
    beginPainting(p);
    QLinearGradient bar(0, 0, 0, height);
    bar.setColorAt(0, QColor(246, 246, 246));
    bar.setColorAt(1, QColor(232, 232, 232));
    p.fillRect(QRectF(0, 0, width, height), bar);
    p.fillRect(QRectF(0, height - 0.5, width, 0.5), QColor(0, 0, 0, 40));
    // The status item, with the rounded highlight of a pressed item left out: it is at rest.
    const double iconSize = 16;
    drawSymbol(p, item.symbol,
               QRectF(width / 2 - iconSize / 2, (height - iconSize) / 2, iconSize, iconSize),
               QColor(0, 0, 0, 217), QColor(240, 240, 240));
    return image;
}

void paintSymbol(QPainter& painter, std::string_view name, const QRectF& box, const QColor& color,
                 const QColor& background) {
    drawSymbol(painter, name, box, color, background);
}

std::string encodePng(const QImage& image) {
    QImage out = image;
    out.setDotsPerMeterX(dotsPerMeter * 2);
    out.setDotsPerMeterY(dotsPerMeter * 2);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !out.save(&buffer, "PNG")) {
        return {};
    }
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::optional<std::string> savePng(const QImage& image, const std::string& file) {
    QImage out = image;
    // The picture is at twice the point size: say so to viewers that read the density.
    out.setDotsPerMeterX(dotsPerMeter * 2);
    out.setDotsPerMeterY(dotsPerMeter * 2);
    if (!out.save(QString::fromStdString(file), "PNG")) {
        return "cannot write " + file;
    }
    return std::nullopt;
}

}  // namespace skelvane::render

#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Presenter.h"
#include "platform/ui/ResolvedView.h"
#include "platform/ui/layout/Layout.h"

namespace skelvane::render {

// Pixels per point in every picture.
inline constexpr double scale = 2;

// Makes sure a QGuiApplication exists (offscreen unless QT_QPA_PLATFORM says otherwise) and
// loads Inter and Material Icons by file path. Error text when a font cannot be loaded.
std::optional<std::string> ensureToolkit();

// Measures with the fonts the painter draws with, so that laid-out frames hold their text.
class QtTextMeasurer : public platform::ui::layout::TextMeasurer {
  public:
    platform::ui::layout::Size measureText(std::string_view text, const platform::ui::Font& font,
                                           double maxWidth) const override;
    platform::ui::layout::Size symbolSize(std::string_view name,
                                          const platform::ui::Font& font) const override;
    platform::ui::layout::Size imageSize(std::string_view file) const override;
};

// The point size of a font: its text style's size on macOS, or its own.
double pointSize(const platform::ui::Font& font);

// Whether `name` is one of the system symbols the renderer can draw.
bool knowsSymbol(std::string_view name);

// A window's content alone, `size` points large, on the window background.
QImage renderContent(const std::vector<platform::ui::ResolvedView>& content,
                     platform::ui::layout::Size size);
// A window with its title bar, its content and its shadow.
QImage renderWindow(const platform::ui::WindowPresentation& window);
// The status item's pull-down menu.
QImage renderMenu(const std::vector<platform::ui::MenuItem>& menu);
// A strip of the menu bar holding the status item's icon.
QImage renderMenuBar(const platform::ui::StatusItemAppearance& item);

// Paints the system symbol `name` into `box` (in the painter's coordinates); a badge's glyph is
// cut out of it in `background`. Paints nothing for a symbol the renderer does not know.
void paintSymbol(QPainter& painter, std::string_view name, const QRectF& box, const QColor& color,
                 const QColor& background);

// The bytes of `image` as a PNG, marked as drawn at twice the point size; empty on failure.
std::string encodePng(const QImage& image);
// Writes `image` as a PNG; error text on failure.
std::optional<std::string> savePng(const QImage& image, const std::string& file);

}  // namespace skelvane::render

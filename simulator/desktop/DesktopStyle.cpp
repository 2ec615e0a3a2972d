#include "simulator/desktop/DesktopStyle.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include "render/Style.h"

namespace skelvane::desktop {

std::string useDesktopFonts() {
    QFont font = render::widgetFont(platform::ui::Font::textStyle(platform::ui::TextStyle::body));
    // Names of files may hold emoji, which Inter has no glyphs for.
    constexpr const char* emojiFamily = "Noto Color Emoji";
    std::string notice;
    if (QFontDatabase::hasFamily(emojiFamily)) {
        font.setFamilies({render::textFamily, emojiFamily});
    } else {
        notice =
            "no emoji font (the Debian package fonts-noto-color-emoji): emoji in file names show "
            "as the fallback font draws them";
    }
    QApplication::setFont(font);
    return notice;
}

}  // namespace skelvane::desktop

#include <QImage>
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "render/Menu.h"
#include "render/MenuBar.h"
#include "render/Style.h"
#include "render/Symbols.h"
#include "tests/render/WindowHarness.h"

namespace skelvane::testing {
namespace {

using platform::ui::layout::Rect;

// Ink: a pixel clearly darker than the window background.
bool ink(QRgb pixel) {
    return qGray(pixel) < 170 && qAlpha(pixel) > 128;
}

QImage load(const std::string& file) {
    QImage image(QString::fromStdString(file));
    EXPECT_FALSE(image.isNull()) << file;
    return image;
}

TEST(RenderedWindow, TheDescriptionsLinesAreCentredInTheAboutWindow) {
    const char* scenario = "launch\nmenu choose \"About Skelvane\"\n";
    const WindowFrames laidOut = layOutWindow(scenario, "about-window");
    ASSERT_EQ(laidOut.problem, "");
    const Rect text = laidOut.frames.at(
        "The missing Skelvane for macOS Finder. Made with care by the Skelvane developers for "
        "everyone who moves files.");
    const std::string file = ::testing::TempDir() + "about-content.png";
    ASSERT_EQ(renderWindowContent(scenario, "about-window", file), "");
    const QImage image = load(file);
    ASSERT_EQ(image.width(), static_cast<int>(350 * render::scale));

    // Each line's ink, left and right, is centred on the window's middle; the short last line
    // shows a leading or trailing alignment at once.
    const int top = static_cast<int>(text.y * render::scale);
    const int bottom = static_cast<int>(text.bottom() * render::scale);
    int lines = 0;
    bool inLine = false;
    int left = image.width();
    int right = -1;
    for (int y = top; y <= bottom + 1; ++y) {
        int rowLeft = image.width();
        int rowRight = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (ink(image.pixel(x, y))) {
                rowLeft = std::min(rowLeft, x);
                rowRight = std::max(rowRight, x);
            }
        }
        if (rowRight >= 0) {
            inLine = true;
            left = std::min(left, rowLeft);
            right = std::max(right, rowRight);
        } else if (inLine) {
            ++lines;
            EXPECT_NEAR((left + right) / 2.0, image.width() / 2.0, 4) << "line " << lines;
            EXPECT_GT(left, 16 * render::scale);
            EXPECT_LT(right, image.width() - 16 * render::scale);
            inLine = false;
            left = image.width();
            right = -1;
        }
    }
    EXPECT_GE(lines, 2);
}

TEST(RenderedWindow, TheProminentButtonIsFilledBetweenItsPaddings) {
    const char* scenario = "launch\nmenu choose \"Fix Permissions...\"\n";
    const WindowFrames laidOut = layOutWindow(scenario, "permissions-window");
    ASSERT_EQ(laidOut.problem, "");
    const Rect button = laidOut.frames.at("Open System Settings");
    const std::string file = ::testing::TempDir() + "permissions-content.png";
    ASSERT_EQ(renderWindowContent(scenario, "permissions-window", file), "");
    const QImage image = load(file);
    const int y = static_cast<int>((button.y + 4) * render::scale);
    const auto accent = [&](double xPoints) {
        const QColor c = image.pixelColor(static_cast<int>(xPoints * render::scale), y);
        return c.blue() > 200 && c.red() < 60;
    };
    EXPECT_FALSE(accent(38));
    EXPECT_TRUE(accent(44));
    EXPECT_TRUE(accent(200));
    EXPECT_TRUE(accent(356));
    EXPECT_FALSE(accent(362));
}

int inkCount(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += ink(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// The share of pixels with ink in a ring just inside the edge of the status item's 16-point icon.
double ringInk(const QImage& strip) {
    const double cx = strip.width() / 2.0;
    const double cy = strip.height() / 2.0;
    int inside = 0;
    int inked = 0;
    for (int y = 0; y < strip.height(); ++y) {
        for (int x = 0; x < strip.width(); ++x) {
            const double r = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / render::scale;
            if (r >= 6 && r <= 7) {
                ++inside;
                inked += ink(strip.pixel(x, y)) ? 1 : 0;
            }
        }
    }
    return inside == 0 ? 0 : static_cast<double>(inked) / inside;
}

TEST(RenderedMenuBar, APendingCutShowsTheScissorsOnAFilledCircle) {
    const auto strip = [](const char* symbol) {
        const std::string file = ::testing::TempDir() + "menubar-" + symbol + ".png";
        EXPECT_EQ(paintInFreshProcess(
                      [symbol] {
                          return render::renderMenuBar(
                              platform::ui::StatusItemAppearance{"Skelvane", symbol});
                      },
                      file),
                  "");
        return load(file);
    };
    const QImage idle = strip("scissors");
    const QImage pending = strip("scissors.circle.fill");
    EXPECT_GT(inkCount(idle), 40);
    EXPECT_LT(ringInk(idle), 0.5);
    EXPECT_GT(ringInk(pending), 0.95);
}

TEST(RenderedMenu, TheDisabledStatusItemIsGreyedAndSymbolsSitBesideTitles) {
    const std::vector<platform::ui::MenuItem> items{
        {"ready", false, "Ready to Cut", "checkmark.circle", false},
        {"login", false, "Launch at Login", "checkmark", true}};
    const std::string file = ::testing::TempDir() + "menu-two-items.png";
    ASSERT_EQ(paintInFreshProcess([&items] { return render::renderMenu(items); }, file), "");
    const QImage menu = load(file);
    // The darkest pixel of each row: the enabled row's text is near black, the disabled one's
    // is grey.
    const auto darkest = [&](int row) {
        int least = 255;
        const int from = static_cast<int>((8 + 5 + 22 * row) * render::scale);
        for (int y = from; y < from + static_cast<int>(22 * render::scale); ++y) {
            for (int x = 0; x < menu.width(); ++x) {
                const QRgb p = menu.pixel(x, y);
                if (qAlpha(p) > 200) {
                    least = std::min(least, qGray(p));
                }
            }
        }
        return least;
    };
    EXPECT_GT(darkest(0), 130);
    EXPECT_LT(darkest(1), 80);
    // The checkmark sits in the symbol column, left of the titles.
    bool symbolInk = false;
    const int y0 = static_cast<int>((8 + 5 + 22) * render::scale);
    for (int y = y0; y < y0 + static_cast<int>(22 * render::scale); ++y) {
        for (int x = static_cast<int>((16 + 14) * render::scale);
             x < static_cast<int>((16 + 28) * render::scale); ++x) {
            symbolInk = symbolInk || ink(menu.pixel(x, y));
        }
    }
    EXPECT_TRUE(symbolInk);
}

TEST(RenderedSymbols, EverySymbolTheAppNamesHasAGlyph) {
    for (const char* name :
         {"scissors", "scissors.circle.fill", "checkmark", "checkmark.circle",
          "checkmark.circle.fill", "exclamationmark.triangle", "hand.raised.fill", "app"}) {
        EXPECT_TRUE(render::knowsSymbol(name)) << name;
    }
    EXPECT_FALSE(render::knowsSymbol("scissors.badge"));
}

}  // namespace
}  // namespace skelvane::testing

#include <QImage>
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "render/Png.h"
#include "render/Toolkit.h"
#include "render/WindowChrome.h"
#include "simulator/FreshProcess.h"
#include "simulator/Interpreter.h"
#include "simulator/Snapshot.h"
#include "simulator/scenario/ScenarioParser.h"

// The desktop's screenshots against the gallery's rendering of the same elements at the
// desktop's scale (one point to the pixel): the desktop draws them with the very same functions,
// so they match pixel for pixel. The pictures are the ones kept in docs/, or those in the folder
// SKELVANE_SCREENSHOTS names (the smoke test's fresh ones).
namespace skelvane::testing {
namespace {

std::string screenshot(const char* name) {
    const char* folder = std::getenv("SKELVANE_SCREENSHOTS");
    return std::string(folder != nullptr && *folder != '\0' ? folder : SKELVANE_DOCS_DIR) + "/" +
           name;
}

// The gallery's rendering of `target` after `scenario`, at one pixel to the point.
QImage gallery(const char* scenario, scenario::SnapshotTarget target, const char* window = "") {
    // A file of the test's own: the tests run side by side.
    const std::string file = ::testing::TempDir() + "gallery-" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                             ".png";
    auto child = simulator::runInFreshSession([&](system::Session& session, std::string& report) {
        auto parsed = scenario::parseScenario(scenario);
        if (!parsed) {
            report = parsed.error().message;
            return 1;
        }
        simulator::Interpreter interpreter(session, {});
        if (auto outcome = interpreter.run(*parsed); !outcome) {
            report = outcome.error().message;
            return 1;
        }
        auto image = simulator::renderSnapshot(session, target, window, 1);
        if (!image) {
            report = image.error();
            return 1;
        }
        if (auto saved = render::savePng(*image, file); !saved) {
            report = saved.error();
            return 1;
        }
        return 0;
    });
    EXPECT_TRUE(child.reported && child.status == 0) << child.problem << child.report;
    return QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32);
}

QImage load(const char* name) {
    QImage image(QString::fromStdString(screenshot(name)));
    EXPECT_FALSE(image.isNull()) << screenshot(name);
    return image.convertToFormat(QImage::Format_RGB32);
}

bool sameAt(const QImage& picture, const QImage& part, int x, int y) {
    for (int row = 0; row < part.height(); ++row) {
        const auto* a = reinterpret_cast<const QRgb*>(picture.constScanLine(y + row)) + x;
        const auto* b = reinterpret_cast<const QRgb*>(part.constScanLine(row));
        for (int column = 0; column < part.width(); ++column) {
            if (a[column] != b[column]) {
                return false;
            }
        }
    }
    return true;
}

// Where `part` appears exactly in `picture`, searched within `area`.
std::optional<QPoint> find(const QImage& picture, const QImage& part, QRect area) {
    area &= QRect(0, 0, picture.width() - part.width() + 1, picture.height() - part.height() + 1);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (sameAt(picture, part, x, y)) {
                return QPoint(x, y);
            }
        }
    }
    return std::nullopt;
}

TEST(Screenshots, TheOpenMenuIsTheGallerysMenuPixelForPixel) {
    const QImage shot = load("desktop-menu-open.png");
    const QImage menu =
        gallery("trust on\nloginitem status enabled\nlaunch\n", scenario::SnapshotTarget::menu);
    ASSERT_FALSE(shot.isNull());
    ASSERT_FALSE(menu.isNull());
    // The menu's body without its outline's soft edge, which blends with what is behind it.
    const QImage body =
        menu.copy(QRect(16, 8, menu.width() - 32, menu.height() - 24).adjusted(2, 2, -2, -2));
    EXPECT_TRUE(find(shot, body, QRect(shot.width() - 420, 20, 420, 30)))
        << "the menu's body is nowhere below the menu bar's right end";
}

TEST(Screenshots, TheMenuBarItemIsTheGallerysItemPixelForPixel) {
    const QImage shot = load("desktop.png");
    const QImage strip = gallery("launch\n", scenario::SnapshotTarget::menubar);
    ASSERT_FALSE(shot.isNull());
    ASSERT_FALSE(strip.isNull());
    const QImage item = strip.copy(QRect(44, 0, 32, 24));
    // At the bar's right end, 12 points in, as the desktop places it.
    EXPECT_TRUE(sameAt(shot, item, shot.width() - 12 - 32, 0));
}

TEST(Screenshots, TheAboutWindowShowsTheGallerysContentPixelForPixel) {
    const QImage shot = load("desktop.png");
    const QImage window = gallery("launch\nmenu choose \"About Skelvane\"\n",
                                  scenario::SnapshotTarget::window, "about-window");
    ASSERT_FALSE(shot.isNull());
    ASSERT_FALSE(window.isNull());
    const QPoint at = render::windowContentOffset.toPoint();
    // Inside the window's outline and above its rounded bottom corners, which cut into the
    // content's edge there.
    const QImage content = window.copy(
        QRect(at.x(), at.y(), window.width() - 2 * at.x(), window.height() - at.y() - at.x())
            .adjusted(1, 0, -1, -11));
    EXPECT_TRUE(find(shot, content, shot.rect())) << "no About window's content on the screen";
}

}  // namespace
}  // namespace skelvane::testing

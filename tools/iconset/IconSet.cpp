// Renders an SVG into the pictures of a macOS .iconset folder, which iconutil turns into an .icns
// on the Mac: icon_<n>x<n>.png and icon_<n>x<n>@2x.png for n of 16, 32, 128, 256 and 512 points.
// Usage: skelvane-iconset SVG FOLDER. Writes only those ten files into FOLDER, which must exist.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: skelvane-iconset SVG FOLDER\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "skelvane-iconset: %s is not an SVG Qt can draw\n", argv[1]);
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    for (const int points : {16, 32, 128, 256, 512}) {
        for (const int scale : {1, 2}) {
            const int pixels = points * scale;
            QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            {
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                svg.render(&painter);
            }
            QString name = folder;
            name.append(QString::fromLatin1("/icon_%1x%1").arg(points));
            if (scale == 2) {
                name.append(QString::fromLatin1("@2x"));
            }
            name.append(QString::fromLatin1(".png"));
            if (!image.save(name, "PNG")) {
                std::fprintf(stderr, "skelvane-iconset: cannot write %s\n", qPrintable(name));
                return 1;
            }
        }
    }
    return 0;
}

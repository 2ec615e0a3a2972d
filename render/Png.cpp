#include "render/Png.h"

#include <QBuffer>
#include <QByteArray>

#include "render/Style.h"

namespace skelvane::render {

namespace {

// The picture is at twice the point size: say so to viewers that read the density.
QImage markedAtTwice(const QImage& image) {
    QImage out = image;
    out.setDotsPerMeterX(dotsPerMeter * 2);
    out.setDotsPerMeterY(dotsPerMeter * 2);
    return out;
}

}  // namespace

std::string encodePng(const QImage& image) {
    const QImage out = markedAtTwice(image);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !out.save(&buffer, "PNG")) {
        return {};
    }
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

Result<void> savePng(const QImage& image, const std::string& file) {
    if (!markedAtTwice(image).save(QString::fromStdString(file), "PNG")) {
        return err("cannot write " + file);
    }
    return {};
}

}  // namespace skelvane::render

#include "render/Shadow.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace skelvane::render {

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

}  // namespace skelvane::render

#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

#include "platform/ui/Presenter.h"
#include "render/Style.h"

namespace skelvane::render {

inline constexpr double titleBarHeight = 28;
inline constexpr double trafficLightRadius = 6;

// What a window's title bar shows: an inactive window's lights are all grey, and so is a button
// whose action the window cannot do.
struct Chrome {
    bool active = true;
    bool closable = true;
    bool minimizable = true;
    bool zoomable = true;
};

// The centre of a traffic light (0 close, 1 minimise, 2 zoom) of the window framed by `frame`.
QPointF trafficLight(const QRectF& frame, int index);

// The title bar along the top of `frame`, clipped by the caller to the window's rounded outline:
// its fill, its bottom line, the traffic lights and the title.
void paintTitleBar(QPainter& painter, const QRectF& frame, const QString& title,
                   const Chrome& chrome);

// A window with its title bar, its content and its shadow, `pixelsPerPoint` pixels to the point.
// Its content starts `windowContentOffset` points from the picture's top-left corner.
QImage renderWindow(const platform::ui::WindowPresentation& window, double pixelsPerPoint = scale);
inline constexpr double windowShadowMargin = 24;
inline const QPointF windowContentOffset(windowShadowMargin, windowShadowMargin + titleBarHeight);

}  // namespace skelvane::render

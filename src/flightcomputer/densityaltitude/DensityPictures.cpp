#include "flightcomputer/densityaltitude/DensityPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace trelkin::densitypictures {

namespace {

struct Scene {
    QColor skyTop;
    QColor skyBottom;
    QColor sun;
    double sunRadius; // fraction of the height
    QColor mountains;
    QColor ground;
    int hazeLines; // shimmering lines over the runway
    int hazeAlpha; // a veil over the far mountains
};

void paintScene(QImage& image, const Scene& scene) {
    const double w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, h * 0.65);
    sky.setColorAt(0, scene.skyTop);
    sky.setColorAt(1, scene.skyBottom);
    p.fillRect(QRectF(0, 0, w, h), sky);

    p.setPen(Qt::NoPen);
    p.setBrush(scene.sun);
    const double r = h * scene.sunRadius;
    p.drawEllipse(QPointF(w * 0.78, h * 0.2), r, r);

    // Two ridges of mountains, the far one paler.
    QPolygonF far{{0, h * 0.62},        {w * 0.18, h * 0.34}, {w * 0.34, h * 0.5}, {w * 0.52, h * 0.28},
                  {w * 0.74, h * 0.52}, {w * 0.9, h * 0.38},  {w, h * 0.48},       {w, h * 0.62}};
    p.setBrush(scene.mountains.lighter(130));
    p.drawPolygon(far);
    QPolygonF near{{0, h * 0.66},        {w * 0.12, h * 0.5}, {w * 0.28, h * 0.62}, {w * 0.46, h * 0.44},
                   {w * 0.66, h * 0.64}, {w, h * 0.56},       {w, h * 0.68},        {0, h * 0.68}};
    p.setBrush(scene.mountains);
    p.drawPolygon(near);

    if (scene.hazeAlpha > 0) {
        // The haze thickens towards the ground.
        QColor veil = scene.skyBottom;
        QLinearGradient haze(0, h * 0.2, 0, h * 0.68);
        veil.setAlpha(0);
        haze.setColorAt(0, veil);
        veil.setAlpha(scene.hazeAlpha);
        haze.setColorAt(1, veil);
        p.fillRect(QRectF(0, h * 0.2, w, h * 0.48), haze);
    }

    p.fillRect(QRectF(0, h * 0.66, w, h * 0.34), scene.ground);

    // The runway in perspective, with its centre line.
    QPolygonF runway{{w * 0.44, h * 0.68}, {w * 0.56, h * 0.68}, {w * 0.8, h}, {w * 0.2, h}};
    p.setBrush(QColor(70, 70, 75));
    p.drawPolygon(runway);
    p.setPen(QPen(Qt::white, std::max(1.0, w / 160), Qt::DashLine));
    p.drawLine(QPointF(w * 0.5, h * 0.69), QPointF(w * 0.5, h));

    // Heat shimmer: wavy lines over the runway, more of them the thinner the air.
    QColor shimmer(255, 250, 230, 150);
    p.setPen(QPen(shimmer, std::max(1.0, h / 120)));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < scene.hazeLines; ++i) {
        const double y = h * (0.72 + 0.26 * (i + 0.5) / scene.hazeLines);
        QPainterPath wave;
        wave.moveTo(w * 0.15, y);
        for (int k = 1; k <= 16; ++k) {
            const double x = w * (0.15 + 0.7 * k / 16.0);
            wave.lineTo(x, y + std::sin(k * 1.7 + i) * h * 0.012);
        }
        p.drawPath(wave);
    }
}

QImage blank(QSize size) {
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

QImage waitingPicture(QSize size) {
    QImage image = blank(size);
    paintScene(image, {QColor(40, 50, 110), QColor(250, 170, 120), QColor(255, 200, 120), 0.07, QColor(60, 60, 90),
                       QColor(60, 90, 60), 0, 0});
    return image;
}

QImage bandPicture(Band band, QSize size) {
    static const Scene scenes[] = {
        // Cool, clear air: deep blue sky, crisp mountains, a small sun.
        {QColor(20, 70, 170), QColor(150, 200, 250), QColor(255, 250, 210), 0.07, QColor(70, 90, 120),
         QColor(70, 130, 60), 0, 0},
        // Warm air: a paler sky and a light haze over the hills.
        {QColor(70, 130, 200), QColor(230, 220, 180), QColor(255, 230, 140), 0.09, QColor(110, 110, 120),
         QColor(140, 150, 80), 3, 70},
        // Hot, thin air: a washed-out sky, a large sun, heavy shimmer over the runway.
        {QColor(200, 150, 90), QColor(250, 220, 160), QColor(255, 170, 60), 0.12, QColor(150, 120, 100),
         QColor(190, 160, 100), 6, 140},
    };
    QImage image = blank(size);
    paintScene(image, scenes[static_cast<int>(band)]);
    return image;
}

QImage driftingPicture(QSize size) {
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = image.width(), h = image.height();
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(220, 30, 30));
    // Fuselage, high wing and tail of a small single-engine aeroplane seen from the side.
    p.drawRoundedRect(QRectF(w * 0.1, h * 0.45, w * 0.8, h * 0.2), h * 0.1, h * 0.1);
    p.drawRect(QRectF(w * 0.3, h * 0.38, w * 0.32, h * 0.08));
    p.drawPolygon(QPolygonF{{w * 0.12, h * 0.5}, {w * 0.04, h * 0.2}, {w * 0.2, h * 0.45}});
    p.setBrush(QColor(150, 200, 240));
    p.drawRect(QRectF(w * 0.62, h * 0.47, w * 0.1, h * 0.08));
    p.setPen(QPen(QColor(40, 40, 40), std::max(1.0, w / 60)));
    p.drawLine(QPointF(w * 0.92, h * 0.35), QPointF(w * 0.92, h * 0.75));
    return image;
}

} // namespace trelkin::densitypictures

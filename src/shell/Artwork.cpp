#include "shell/Artwork.h"

#include <QLinearGradient>
#include <QPainter>

namespace trelkin::artwork {

namespace {
QImage gradient(QSize size, QColor top, QColor bottom) {
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, image.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(image.rect(), g);
    return image;
}
} // namespace

QImage mainBackdrop(QSize size) { return gradient(size, QColor(70, 120, 200), QColor(200, 220, 240)); }
QImage mainLowerRight(QSize size) { return gradient(size, QColor(90, 140, 210), QColor(60, 110, 60)); }
QImage mainBottomStrip(QSize size) { return gradient(size, QColor(60, 60, 60), QColor(30, 30, 30)); }
QImage mainStartupImage(QSize size) { return gradient(size, QColor(250, 220, 120), QColor(220, 120, 40)); }
QImage smallImage1(QSize size) { return gradient(size, QColor(255, 255, 255), QColor(180, 180, 180)); }
QImage smallImage2(QSize size) { return gradient(size, QColor(255, 230, 100), QColor(200, 160, 40)); }
QImage loadingPicture(QSize size) { return gradient(size, QColor(20, 40, 120), QColor(60, 100, 200)); }
QImage startupPicture(QSize size) { return gradient(size, QColor(255, 255, 255), QColor(200, 220, 255)); }
QImage exitPhotograph(QSize size) { return gradient(size, QColor(80, 140, 220), QColor(40, 90, 40)); }
QImage bird(QSize size, bool openWings) {
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 2));
    const int w = image.width(), h = image.height();
    if (openWings) {
        p.drawLine(0, 0, w / 2, h / 2);
        p.drawLine(w / 2, h / 2, w, 0);
    } else {
        p.drawLine(0, h / 2, w / 2, h / 2);
        p.drawLine(w / 2, h / 2, w, h / 2);
    }
    return image;
}
QImage infoPicture(QSize size, int variant) {
    return gradient(size, QColor(100 + variant * 15, 150, 220), QColor(40, 90, 40));
}

} // namespace trelkin::artwork

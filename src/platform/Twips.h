#pragma once
// Window layouts are given in twips: 15 twips to a pixel at 96 dots per inch.
#include <QRect>
#include <QSize>

namespace trelkin {

constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }
inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}
inline QSize twipsSize(int width, int height) { return QSize(px(width), px(height)); }

} // namespace trelkin

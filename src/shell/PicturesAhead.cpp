#include "shell/PicturesAhead.h"

#include "platform/Controls.h"

#include <QCoreApplication>

#include <algorithm>
#include <future>
#include <vector>

namespace trelkin::artwork {

namespace {

struct Ahead {
    Painter paint;
    QSize size;
    std::future<QImage> picture;
};

// A handful at most: the pictures of the start-up windows.
std::vector<Ahead>& begun() {
    static std::vector<Ahead> pictures;
    return pictures;
}

auto findBegun(Painter paint, QSize size) {
    return std::find_if(begun().begin(), begun().end(),
                        [&](const Ahead& a) { return a.paint == paint && a.size == size; });
}

// Dropping a painting begun ahead waits for its worker to finish.
void finishPaintingAhead() { begun().clear(); }

} // namespace

void paintAhead(Painter paint, QSize size) {
    // No worker may outlive the application: one whose picture was never taken (a window
    // closed before it was drawn) is waited for as the application ends.
    static QCoreApplication* finishesWith = nullptr;
    if (finishesWith != QCoreApplication::instance()) {
        finishesWith = QCoreApplication::instance();
        qAddPostRoutine(finishPaintingAhead);
    }
    auto picture = std::async(std::launch::async, paint, size);
    if (auto it = findBegun(paint, size); it != begun().end())
        it->picture = std::move(picture);
    else
        begun().push_back({paint, size, std::move(picture)});
}

QImage paintedAhead(Painter paint, QSize size) {
    auto it = findBegun(paint, size);
    if (it == begun().end()) return paint(size);
    std::future<QImage> picture = std::move(it->picture);
    begun().erase(it);
    return picture.get();
}

void showPaintedAhead(ImageBox* box, Painter paint) {
    box->setPictureWhenNeeded([paint](QSize size) { return paintedAhead(paint, size); });
}

} // namespace trelkin::artwork

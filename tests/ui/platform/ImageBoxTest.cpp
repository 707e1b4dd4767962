#include "platform/Controls.h"
#include "platform/Twips.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <vector>

namespace trelkin::testing {
namespace {

QImage plain(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A picture left for later is painted once, at the control's size, the first time it is
// drawn or asked for; while hidden it costs nothing, and a picture set meanwhile replaces it.
TEST(ImageBoxTest, APictureLeftForLaterIsPaintedOnceWhenFirstNeeded) {
    struct Case {
        const char* what;
        bool hidden;
        bool replacedFirst;
        size_t paintedOnceShown; // times the painter ran once the window is on screen
        QColor picture;          // what the control then holds
        size_t paintedInTheEnd;
    };
    const Case cases[] = {
        {"hidden: painted when asked for", true, false, 0, Qt::red, 1},
        {"visible: painted for its first frame", false, false, 1, Qt::red, 1},
        {"replaced before it was needed", false, true, 0, Qt::blue, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.resize(200, 200);
        auto* box = makeImage(&window, "Picture2", {}, 0, 0, 1500, 750);
        std::vector<QSize> painted;
        box->setPictureWhenNeeded([&](QSize size) {
            painted.push_back(size);
            return plain(size, Qt::red);
        });
        if (c.hidden) box->hide();
        if (c.replacedFirst) box->setPicture(plain(box->size(), Qt::blue));
        window.show();
        QApplication::processEvents();
        if (!c.hidden) box->grab(); // a frame drawn, whether or not the platform drew one already
        EXPECT_EQ(painted.size(), c.paintedOnceShown);

        EXPECT_EQ(box->picture().pixelColor(0, 0), c.picture);
        box->show();
        EXPECT_EQ(box->grab().toImage().pixelColor(5, 5), c.picture) << "drawn as held";
        box->picture();
        EXPECT_EQ(painted.size(), c.paintedInTheEnd);
        for (QSize size : painted) EXPECT_EQ(size, twipsSize(1500, 750));
    }
}

} // namespace
} // namespace trelkin::testing

/*
 * Tests a status strip that shows one line of text at a time and a ScanProgress helper that draws
 * a progress bar on the same strip while records are counted. Every test uses a 300 by 20 pixel
 * strip with a blue pen as thick as the strip, so a drawn line fills its whole height. Checks read
 * both the strip's call record and its pixels.
 */
#include "platform/StatusStrip.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace trelkin::testing {
namespace {

using K = DrawCall::Kind;

class StatusStripTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = std::make_unique<QWidget>();
        // 300 x 20 pixels, a blue pen as thick as the strip.
        strip = new StatusStrip(window_.get(), "Picture3", 0, 0, 4500, 300);
        strip->setBackColor(Qt::white);
        strip->setForeColor(Qt::blue);
        strip->setDrawWidth(20);
    }

    std::unique_ptr<QWidget> window_;
    StatusStrip* strip = nullptr;
};

TEST_F(StatusStripTest, EachLineReplacesTheOneBeforeAtTheTopLeft) {
    // Each showLine clears and then prints, so two lines give four records.
    strip->showLine("Searching Data Base");
    // Moving the current point in between must not shift the next line, which still prints at (0,
    // 0).
    strip->setCurrent(40, 40); // wherever the last drawing left it
    strip->showLine("Done");
    const auto& calls = strip->calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[2].kind, K::Cls);
    EXPECT_EQ(calls[3].kind, K::Print);
    EXPECT_EQ(calls[3].text, "Done");
    EXPECT_EQ(calls[3].x1, 0);
    EXPECT_EQ(calls[3].y1, 0);
    EXPECT_EQ(calls[3].color, QColor(Qt::blue));
}

TEST_F(StatusStripTest, ScanDrawsItsLineEveryKRecordsToCountTimes100OverN) {
    // Sets a 100 by 2 scale so x reads as a percentage and y = 1 is the strip's middle, and clears
    // the strip first.
    ScanProgress progress(*strip, 25, 5100);
    EXPECT_DOUBLE_EQ(strip->scaleWidth(), 100);
    EXPECT_DOUBLE_EQ(strip->scaleHeight(), 2);
    int drawn = 0;
    // Sixty steps draw after the 25th and the 50th, giving two lines; the last ten draw nothing.
    for (int record = 0; record < 60; ++record) drawn += progress.step() ? 1 : 0;
    EXPECT_EQ(drawn, 2);
    EXPECT_EQ(progress.count(), 60);

    const auto& calls = strip->calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, K::Cls);
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].kind, K::Line);
        EXPECT_EQ(calls[i].x1, 0);
        EXPECT_EQ(calls[i].y1, 1);
        // Each line runs from the left edge to count * 100 / 5100 percent: 25 then 50 records.
        EXPECT_DOUBLE_EQ(calls[i].x2, 25 * i * 100.0 / 5100);
        EXPECT_EQ(calls[i].y2, 1);
        EXPECT_EQ(calls[i].color, QColor(Qt::blue));
        EXPECT_EQ(calls[i].width, 20);
    }
    // 50 of 5100 is just under 1 % of the 300 pixels: the first three columns are blue.
    const QImage image = strip->image();
    EXPECT_EQ(image.pixelColor(1, 10), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(30, 10), QColor(Qt::white));
}

TEST_F(StatusStripTest, CountStartsWhereTheScanSays) {
    // A count starting at 1: after 25 steps the line is drawn for 26 of 2700 records.
    ScanProgress progress(*strip, 25, 2700, 1);
    for (int record = 0; record < 25; ++record) progress.step();
    ASSERT_EQ(strip->calls().back().kind, K::Line);
    EXPECT_DOUBLE_EQ(strip->calls().back().x2, 26 * 100.0 / 2700);
}

TEST_F(StatusStripTest, ScanLongerThanExpectedRunsPastTheRightEdge) {
    strip->setScale(0, 0, 4500, 300); // a scale left by earlier use is replaced
    strip->showLine("old text");
    ScanProgress progress(*strip, 25, 100);
    // 300 records against an expected 100 reach 300 percent, three times past the right edge, and
    // must draw without failing.
    for (int record = 0; record < 300; ++record) EXPECT_NO_THROW(progress.step());
    EXPECT_DOUBLE_EQ(strip->calls().back().x2, 300);
    const QImage image = strip->image();
    for (int x = 0; x < image.width(); ++x) ASSERT_EQ(image.pixelColor(x, 10), QColor(Qt::blue)) << x;

    // After the scan the window prints its result line at the top left of the strip.
    strip->showLine("Search Completed");
    EXPECT_EQ(strip->calls().back().x1, 0);
    EXPECT_EQ(strip->calls().back().y1, 0);
}

} // namespace
} // namespace trelkin::testing

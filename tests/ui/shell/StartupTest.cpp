#include "platform/Controls.h"
#include "platform/Timer.h"
#include "shell/Artwork.h"
#include "shell/PicturesAhead.h"
#include "support/FileFaults.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QLabel>

#include <fstream>
#include <tuple>

namespace trelkin::testing {

class StartupTest : public ProgramFixture {};

TEST_F(StartupTest, StartsThroughTheStartUpWindowsAndEndsStartUpAfterTenSeconds) {
    start();
    for (const char* name : {"Form1", "Trelkin", "Form33", "Form13"}) {
        ASSERT_TRUE(windows().isOpen(name)) << name;
        EXPECT_TRUE(windows().find(name)->isVisible()) << name;
    }
    EXPECT_EQ(control<QLabel>("Form33", "Label2")->text(), "TRELKIN+ FILES LOADED");
    EXPECT_FALSE(control<QWidget>("Trelkin", "Picture2")->isVisibleTo(windows().find("Trelkin")));
    EXPECT_TRUE(control<QWidget>("Trelkin", "Image3")->isVisibleTo(windows().find("Trelkin")));
    EXPECT_EQ(control<Timer>("Trelkin", "Timer1")->interval(), 10000);

    timers->advance(9999);
    EXPECT_TRUE(windows().isOpen("Form1"));
    timers->advance(1);
    settle();
    for (const char* name : {"Form1", "Form33", "Form13"}) EXPECT_FALSE(windows().isOpen(name)) << name;
    EXPECT_TRUE(windows().isOpen("Trelkin"));
    EXPECT_TRUE(control<QWidget>("Trelkin", "Picture2")->isVisibleTo(windows().find("Trelkin")));
    EXPECT_FALSE(control<Timer>("Trelkin", "Timer1")->isEnabled());
    // Windows come and go; only "Exit to Windows" ends the program.
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
}

// The start-up pictures are painted ahead on worker threads and the lower-right picture
// only once it is shown: each window must still show exactly its own picture at its size.
TEST_F(StartupTest, EachStartUpPictureIsTheOnePaintedForItsPlace) {
    start();
    settle();
    const auto expectPicture = [&](const char* form, const char* name, artwork::Painter paint) {
        auto* box = control<ImageBox>(form, name);
        EXPECT_EQ(box->picture(), paint(box->size())) << form << "." << name;
    };
    const std::tuple<const char*, const char*, artwork::Painter> pictures[] = {
        {"Form1", "Image1", artwork::startupPicture},     {"Form33", "Image1", artwork::loadingPicture},
        {"Trelkin", "Image1", artwork::smallImage1},      {"Trelkin", "Image2", artwork::smallImage2},
        {"Trelkin", "Image3", artwork::mainStartupImage},
    };
    for (const auto& [form, name, paint] : pictures) expectPicture(form, name, paint);

    timers->advance(10000); // start-up ends: the lower-right picture comes out
    settle();
    expectPicture("Trelkin", "Picture2", artwork::mainLowerRight);
}

TEST_F(StartupTest, WhatAnInterruptedSaveLeftIsClearedAtStart) {
    // A reduction killed half-way and a preferences save stopped between two renames, by
    // a process that is gone (no process has so high an id).
    const auto leftover = [&](const std::string& name, const std::string& content) {
        std::ofstream(folder() / name, std::ios::binary) << content;
    };
    writeFile("data.dat", "database\r\n");
    writeFile("crft.dat", "new profile\r\n");
    leftover(".data.dat.~999999999-0.part", std::string(4096, 'x'));
    leftover("apt_2.dat.part999999999_1", "half a position file"); // as earlier versions named them
    leftover(".crft.dat.~999999999-2.prev", "old profile\r\n");
    leftover(".loc.dat.~999999999-3.prev", "home\r\n"); // moved aside, its new copy not yet in place
    leftover("notes.part", "a file of the user's");
    start();
    EXPECT_EQ(snapshotFolder(folder()), (std::map<std::string, std::string>{{"data.dat", "database\r\n"},
                                                                            {"crft.dat", "new profile\r\n"},
                                                                            {"loc.dat", "home\r\n"},
                                                                            {"notes.part", "a file of the user's"}}));
}

} // namespace trelkin::testing

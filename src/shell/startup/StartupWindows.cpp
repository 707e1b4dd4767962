/*
 * Builds three start-up windows laid out in twips: a small white window with a picture and a
 * yellow title, a navy loading screen whose picture carries two white lines, and a white box
 * listing the maker's lines. Form1's load shows the main window and its start-up image, then shows
 * Form33 and Form13 again. Form13's load rewrites the loading screen's second line and starts the
 * main window's timers with kStartupMs. Each static paintPictureAhead sizes its picture from the
 * same width, height and style constants the constructor gives Form.
 */
#include "shell/startup/StartupWindows.h"

#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"
#include "shell/Artwork.h"
#include "shell/Maker.h"
#include "shell/PicturesAhead.h"
#include "shell/main/MainWindowHandoff.h"

#include <optional>

namespace trelkin {

namespace {
// Outer size in twips, read both by Form1's constructor and by Form1::paintPictureAhead; the
// picture painted ahead is sized from these, so both sides change together.
constexpr int kStartupWidth = 3216;
constexpr int kStartupHeight = 1440;
const FormStyle kStartupStyle{.background = Qt::white};
// The picture spans 60 to 1060 twips across, and the title label starts at 1140, leaving an
// 80-twip gap.
constexpr int kStartupPictureWidth = 1000;
// The picture's height: the client's, less a margin above and below.
int startupPictureHeight(int clientHeightTwips) { return clientHeightTwips - 120; }

// The loading screen's outer size, shared in the same way by Form33's constructor and
// Form33::paintPictureAhead.
constexpr int kLoadingWidth = 7584;
constexpr int kLoadingHeight = 5028;
const FormStyle kLoadingStyle{.background = QColor(0, 0, 128)};

// How long the start-up windows stay, from the about box's load step.
constexpr int kStartupMs = 10000;
} // namespace

// With the picture's 60-twip margin, Label1 below ends at w - 60, so both sides keep the same
// margin.
Form1::Form1() : Form("Form1", "USA FAA Data  Base", kStartupWidth, kStartupHeight, kStartupStyle) {
    const int w = clientWidthTwips();
    auto* picture =
        makeImage(client(), "Image1", {}, 60, 60, kStartupPictureWidth, startupPictureHeight(clientHeightTwips()));
    // Names the same artwork::startupPicture that paintPictureAhead paints; the two must stay
    // paired.
    artwork::showPaintedAhead(picture, artwork::startupPicture);
    auto* label = makeLabel(client(), "Label1", "Trelkin+ Navigation", 1140, 300, w - 1200, 360);
    label->setAlignment(Qt::AlignCenter);
    setLettering(label, "MS Sans Serif", 9.75, LetterWeight::Bold);
    setBackColor(label, QColor(255, 255, 0));
}

void Form1::load() {
    silently([&] {
        // The main window and its start-up image must come before the two shows below, or those
        // windows would not end up in front.
        windows().show(mainwindow::kMainWindow);
        mainwindow::showStartupImage();
        // Shown again so that they stand in front of the main window.
        windows().show("Form33");
        windows().show("Form13");
    });
}

void Form1::paintPictureAhead() {
    // Static and needing no Form1 instance, it derives the client size from the constants instead
    // of from a live window.
    const QSize client = clientSizeTwips(kStartupWidth, kStartupHeight, kStartupStyle);
    artwork::paintAhead(artwork::startupPicture,
                        twipsSize(kStartupPictureWidth, startupPictureHeight(client.height())));
}

Form33::Form33()
    : Form("Form33", "Welcome to Trelkin+   (Beta Version)", kLoadingWidth, kLoadingHeight, kLoadingStyle) {
    // The picture fills the window.
    auto* picture = makeImage(client(), "Image1", {}, 0, 0, clientWidthTwips(), clientHeightTwips());
    // Label1 and Label2 below are children of the picture rather than of the client, so they draw
    // over it.
    artwork::showPaintedAhead(picture, artwork::loadingPicture);
    auto* line1 = makeLabel(picture, "Label1", "TRELKIN+ FLIGHT UTILITIES", 0, 1800, clientWidthTwips(), 400);
    line1->setAlignment(Qt::AlignCenter);
    setLettering(line1, "MS Sans Serif", 12, LetterWeight::Bold);
    setTextColor(line1, Qt::white);
    auto* line2 = makeLabel(picture, "Label2", "ONE MOMENT LOADING UTILITIES", 0, 2300, clientWidthTwips(), 300);
    line2->setAlignment(Qt::AlignCenter);
    setLettering(line2, "MS Sans Serif", 9.75, LetterWeight::Bold);
    setTextColor(line2, Qt::white);
}

// Finds the label through the window registry by the names "Form33" and "Label2", so it needs no
// instance; those names must match the constructor's.
void Form33::showFilesLoaded() { windows().control<QLabel>("Form33", "Label2")->setText("TRELKIN+ FILES LOADED"); }

void Form33::paintPictureAhead() {
    const QSize client = clientSizeTwips(kLoadingWidth, kLoadingHeight, kLoadingStyle);
    // The picture fills the whole client, matching the constructor's 0, 0, clientWidthTwips(),
    // clientHeightTwips() box.
    artwork::paintAhead(artwork::loadingPicture, twipsSize(client.width(), client.height()));
}

// 36 twips taller than the layout's 1404, so that four whole lines fit under the heading.
Form13::Form13() : Form("Form13", "Developers", 3168, 1440, FormStyle{.background = Qt::white}) {
    const int w = clientWidthTwips();
    auto* heading = makeLabel(client(), "Label1", "Trelkin+ Software Developed by", 0, 30, w, 200);
    heading->setAlignment(Qt::AlignHCenter);
    // The maker's name and address, then the notice in red.
    struct Line {
        const char* name;
        const char* text;
        std::optional<QColor> color = std::nullopt; // the label's own when not given
    };
    // Tops run 240, 435, 630 and 825, so the last line ends at 1020, below the heading's 30 to
    // 230.
    const Line lines[] = {{"Label2", maker::kName},
                          {"Label3", maker::kPostalBox},
                          {"Label4", maker::kTown},
                          {"Label5", maker::kNotice, QColor(255, 0, 0)}};
    constexpr int kLinePitch = 195; // a line of the window's lettering
    int top = 240;
    for (const Line& line : lines) {
        auto* label = makeLabel(client(), line.name, line.text, 0, top, w, kLinePitch);
        label->setAlignment(Qt::AlignHCenter);
        // Only Label5 is given a colour; the others keep the label's own.
        if (line.color) setTextColor(label, *line.color);
        top += kLinePitch;
    }
}

void Form13::load() {
    silently([&] {
        Form33::showFilesLoaded();
        // Passes the 10-second span from kStartupMs on to the main window's timers.
        mainwindow::startMainWindowTimers(kStartupMs);
    });
}

} // namespace trelkin

#include "shell/exit/Form32.h"

#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/Services.h"
#include "platform/Timer.h"
#include "platform/WindowRegistry.h"
#include "shell/Artwork.h"
#include "shell/Maker.h"

namespace trelkin {

namespace {
// The bird's picture, in pixels; the image control shows it at this size.
constexpr QSize kBirdSize(48, 24);
constexpr int kBirdWidthTwips = 720;
constexpr int kBirdHeightTwips = 360;

// The bird flies up and to the right by a step a tick, in the window's drawing scale,
// which runs from 0 to 1000 across and down.
constexpr int kScale = 1000;
constexpr int kStartLeft = 10;
constexpr int kStartTop = 800;
constexpr int kStepRight = 20;
constexpr int kStepUp = 10;
constexpr int kTickMs = 450;
} // namespace

Form32::Form32()
    : Form("Form32", "Yellowstone In July", 9576, 6816, FormStyle{.closeBox = false, .minimizeBox = true}) {
    const int w = clientWidthTwips(), h = clientHeightTwips();
    photo_ = makeImage(client(), "Image1", {}, 0, 0, w, h);
    photo_->setPicture(artwork::exitPhotograph(photo_->size()));

    // The maker's name and address at the upper left, where the sky is deepest.
    struct Line {
        const char* name;
        const char* text;
    };
    const Line address[] = {{"Label1", maker::kName}, {"Label3", maker::kPostalBox}, {"Label4", maker::kTown}};
    int top = 120;
    for (const Line& line : address) {
        auto* label = makeLabel(photo_, line.name, line.text, 180, top, 4200, 225);
        setLettering(label, "MS Sans Serif", 8.25, LetterWeight::Bold);
        setTextColor(label, Qt::white);
        top += 225;
    }

    // The title stands on the bank of cloud that the photograph has across its sky.
    auto* title = makeLabel(photo_, "Label5", "TRELKIN+ FLIGHT PLANNING WIN95/NT UTILITIES", 0, 1560, w, 360);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setLettering(title, "MS Sans Serif", 12, LetterWeight::Bold);
    setTextColor(title, QColor(255, 0, 0));

    auto* notice = makeLabel(photo_, "Label2", "", 0, h - 300, w, 260);
    notice->setAlignment(Qt::AlignHCenter);
    setLettering(notice, "MS Sans Serif", 8.25, LetterWeight::Normal, LetterSlant::Italic);
    setTextColor(notice, QColor(255, 255, 0));

    // The two wing pictures are kept in hidden images; the flying bird takes its picture
    // from them on every tick.
    closeWings_ = makeImage(photo_, "CloseWings", artwork::bird(kBirdSize, artwork::Wings::Closed), 0, 0,
                            kBirdWidthTwips, kBirdHeightTwips);
    openWings_ = makeImage(photo_, "OpenWings", artwork::bird(kBirdSize, artwork::Wings::Open), 0, 0, kBirdWidthTwips,
                           kBirdHeightTwips);
    closeWings_->hide();
    openWings_->hide();
    bird_ = makeImage(photo_, "main", closeWings_->picture(), 0, 0, kBirdWidthTwips, kBirdHeightTwips);

    auto* exit = makeButton(photo_, "Command1", "Exit to Windows", w - 2160, h - 840, 1860, 420);
    connect(exit, &QPushButton::clicked, this, &Form32::Command1_Click);

    flightTimer_ = new Timer(this, "Timer1", kTickMs, Timer::Starts::Running);
    connect(flightTimer_, &Timer::tick, this, &Form32::Timer1_Timer);
}

void Form32::placeBird() { bird_->move(birdLeft_ * photo_->width() / kScale, birdTop_ * photo_->height() / kScale); }

void Form32::load() {
    birdLeft_ = kStartLeft;
    birdTop_ = kStartTop;
    placeBird();
}

void Form32::Timer1_Timer() {
    silently([&] {
        birdLeft_ += kStepRight;
        birdTop_ -= kStepUp;
        placeBird();
        bird_->setPicture(openWingsNext_ ? openWings_->picture() : closeWings_->picture());
        openWingsNext_ = !openWingsNext_;
    });
}

void Form32::Command1_Click() {
    // Ends the program at once: every window closes, nothing is saved, nothing is asked.
    silently([&] {
        windows().closeAll();
        Services::exit().exitProgram();
    });
}

} // namespace trelkin

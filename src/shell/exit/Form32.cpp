#include "shell/exit/Form32.h"

#include "platform/Controls.h"
#include "platform/ErrorTrap.h"
#include "platform/Services.h"
#include "platform/Timer.h"
#include "platform/WindowRegistry.h"
#include "shell/Artwork.h"
#include "shell/Maker.h"

namespace trelkin {

Form32::Form32()
    : Form("Form32", "Yellowstone In July", 9576, 6816, FormStyle{.closeBox = false, .minimizeBox = true}) {
    const int w = clientWidthTwips(), h = clientHeightTwips();
    auto* photo = makeImage(client(), "Image1", {}, 0, 0, w, h);
    photo->setPicture(artwork::exitPhotograph(photo->size()));

    auto* title = makeLabel(photo, "Label5", "TRELKIN+ FLIGHT PLANNING WIN95/NT UTILITIES", 0, 2400, w, 360);
    title->setAlignment(Qt::AlignHCenter);
    setLettering(title, "MS Sans Serif", 12, true);
    setTextColor(title, QColor(255, 0, 0));
    const char* address[] = {maker::kName, maker::kPostalBox, maker::kTown};
    int top = 120;
    int n = 1;
    for (const char* line : address) {
        auto* label = makeLabel(photo, QString("Label%1").arg(n == 2 ? 3 : n == 3 ? 4 : 1), line, 180, top, 4000, 220);
        setTextColor(label, Qt::white);
        setLettering(label, "MS Sans Serif", 8.25, true);
        top += 220;
        ++n;
    }
    auto* notice = makeLabel(photo, "Label2", "", 0, h - 300, w, 260);
    notice->setAlignment(Qt::AlignHCenter);
    setLettering(notice, "MS Sans Serif", 8.25, false, true);
    setTextColor(notice, QColor(255, 255, 0));

    bird_ = makeImage(photo, "main", artwork::bird({48, 24}, false), 0, 0, 720, 360);
    closeWings_ = makeImage(photo, "CloseWings", artwork::bird({48, 24}, false), 0, 0, 720, 360);
    openWings_ = makeImage(photo, "OpenWings", artwork::bird({48, 24}, true), 0, 0, 720, 360);
    closeWings_->hide();
    openWings_->hide();

    auto* exit = makeButton(photo, "Command1", "Exit to Windows", w - 2100, h - 800, 1800, 400);
    connect(exit, &QPushButton::clicked, this, &Form32::Command1_Click);

    timer1_ = new Timer(this, "Timer1", 450, true);
    connect(timer1_, &Timer::tick, this, &Form32::Timer1_Timer);
}

void Form32::placeBird() {
    // Positions run from 0 to 1000 across and down the window.
    const int x = birdLeft_ * client()->width() / 1000;
    const int y = birdTop_ * client()->height() / 1000;
    bird_->move(x, y);
}

void Form32::load() {
    birdLeft_ = 10;
    birdTop_ = 800;
    placeBird();
}

void Form32::Timer1_Timer() {
    silently([&] {
        birdLeft_ += 20;
        birdTop_ -= 10;
        placeBird();
        bird_->setPicture(wings_ ? openWings_->picture() : closeWings_->picture());
        wings_ = !wings_;
    });
}

void Form32::Command1_Click() {
    // Ends the program at once: every window closes, nothing is saved, nothing is asked.
    windows().closeAll();
    Services::exit().exitProgram();
}

} // namespace trelkin

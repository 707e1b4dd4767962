#pragma once
// How the start-up windows write into the main window ("Trelkin"): the start-up image in
// front of the lower-right picture, and the two timers that end the start-up and cycle
// the feature labels.
//
// Header-only: it reaches the main window through the window registry alone.
#include "platform/Timer.h"
#include "platform/WindowRegistry.h"

#include <QWidget>

namespace trelkin::mainwindow {

inline constexpr const char* kMainWindow = "Trelkin";

// While starting, the start-up image stands in for the lower-right picture; the main
// window's end of start-up puts the picture back.
inline void showStartupImage() {
    windows().control<QWidget>(kMainWindow, "Picture2")->hide();
    windows().control<QWidget>(kMainWindow, "Image3")->show();
}

// Starts the main window's timers: the feature labels begin to cycle, and the start-up
// ends `startupMs` later.
inline void startMainWindowTimers(int startupMs) {
    auto* startupTimer = windows().control<Timer>(kMainWindow, "Timer1");
    auto* featureTimer = windows().control<Timer>(kMainWindow, "Timer2");
    startupTimer->setEnabled(true);
    featureTimer->setEnabled(true);
    startupTimer->setInterval(startupMs);
}

} // namespace trelkin::mainwindow

#pragma once
// The windows of start-up: the start-up window that brings up the main window, the
// loading screen and the about box. All three go away by themselves after 10 seconds.
#include "platform/Form.h"

namespace trelkin {

class Form1 : public Form {
    Q_OBJECT
public:
    Form1();
    void load() override;
    // Begins painting the window's picture on a worker thread, so that it is ready by the
    // time the window is drawn.
    static void paintPictureAhead();
};

class Form33 : public Form {
    Q_OBJECT
public:
    Form33();
    // Says on the open loading screen (or on one created unseen) that the files are loaded:
    // the about box's word when it comes up.
    static void showFilesLoaded();
    // Begins painting the window's picture on a worker thread, so that it is ready by the
    // time the window is drawn.
    static void paintPictureAhead();
};

class Form13 : public Form {
    Q_OBJECT
public:
    Form13();
    void load() override;
};

} // namespace trelkin

#pragma once
// The exit screen: a photograph with a bird flying across it; "Exit to Windows" ends
// the program. It has no close box.
#include "platform/Form.h"

namespace trelkin {

class ImageBox;
class Timer;

class Form32 : public Form {
    Q_OBJECT
public:
    Form32();
    void load() override;

    void Timer1_Timer();
    void Command1_Click();
    // The bird's place in the window's 0..1000 scale.
    int birdLeft() const { return birdLeft_; }
    int birdTop() const { return birdTop_; }

private:
    void placeBird();
    ImageBox* photo_ = nullptr;
    ImageBox* bird_ = nullptr;
    ImageBox* openWings_ = nullptr;
    ImageBox* closeWings_ = nullptr;
    Timer* flightTimer_ = nullptr;
    bool openWingsNext_ = false; // the wings beat: closed on the first tick, then open
    int birdLeft_ = 0;
    int birdTop_ = 0;
};

} // namespace trelkin

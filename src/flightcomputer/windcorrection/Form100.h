#pragma once
// "Wind Correction": the wind triangle for one leg typed by hand, with the course and the
// wind drawn on a small compass picture for five seconds, and the leg sent to the flight
// log as a leg from "Pt n" to "Pt n+1".
#include "platform/Form.h"

class QLabel;
class QLineEdit;

namespace trelkin {

class LineControl;
class PictureBox;
class Timer;

class Form100 : public Form {
    Q_OBJECT
public:
    Form100();
    void load() override;

    void Command1_Click(); // Calculate
    void Command2_Click(); // To Flight Log
    void Timer1_Timer();   // hides the drawing again

private:
    void showDrawing(bool visible);
    // Gives the picture a scale of 100 units down, centred on (50, 50), with as many
    // units across as keep a unit the same length both ways: the picture is about twice
    // as wide as high, and a stretched scale would draw a 45 degree course at 64 degrees.
    void setSquareScale();

    // What is typed.
    QLineEdit* airspeedBox_ = nullptr;
    QLineEdit* courseBox_ = nullptr;
    QLineEdit* variationBox_ = nullptr;
    QLineEdit* windSpeedBox_ = nullptr;
    QLineEdit* windDirectionBox_ = nullptr;
    QLineEdit* distanceBox_ = nullptr;
    QLineEdit* legBox_ = nullptr;
    // What is worked out.
    QLineEdit* correctionBox_ = nullptr;
    QLineEdit* headingBox_ = nullptr;
    QLineEdit* groundSpeedBox_ = nullptr;
    QLineEdit* timeBox_ = nullptr;

    PictureBox* compassPicture_ = nullptr;
    LineControl* northSouthLine_ = nullptr;
    QLabel* northLabel_ = nullptr;
    QLabel* southLabel_ = nullptr;
    Timer* drawingTimer_ = nullptr;
};

} // namespace trelkin

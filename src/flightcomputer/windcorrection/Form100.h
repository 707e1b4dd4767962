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
    QLineEdit* box(int number) const { return text_[number]; }
    void showDrawing(bool visible);
    // Gives the picture a scale of 100 units down, centred on (50, 50), with as many
    // units across as keep a unit the same length both ways: the picture is about twice
    // as wide as high, and a stretched scale would draw a 45 degree course at 64 degrees.
    void setSquareScale();

    QLineEdit* text_[12] = {}; // Text1 to Text11 at their numbers
    PictureBox* picture1_ = nullptr;
    LineControl* line4_ = nullptr;
    QLabel* label14_ = nullptr;
    QLabel* label15_ = nullptr;
    Timer* timer1_ = nullptr;
};

} // namespace trelkin

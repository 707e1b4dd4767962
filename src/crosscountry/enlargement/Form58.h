#pragma once
// "Enlargement of Graphical Track": the stretch of the planner's corridor around a click
// on its track plot, drawn larger, with the airports and navigation aids of that stretch
// listed beside it; and "Magnify", a square around a click on the enlargement drawn
// larger again. A click on a list line adds the point's details to "Selected Details".
#include "platform/Form.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace trelkin {

class PictureBox;

namespace enlargement {
struct MagnifierSquare;
}

class Form58 : public Form {
    Q_OBJECT
public:
    Form58();
    void load() override;

    // A click on the planner's track plot at `alongTrack` distance units from the departure:
    // shows this window and enlarges the corridor around it.
    static void enlargeTrackPlot(double alongTrack);

    void Picture1_MouseDown(double x, double y); // opens the magnifier around the point
    void List1_Click();                          // an airport's details
    void List2_Click();                          // a navigation aid's details

private:
    void enlarge(double alongTrack);
    void magnify(double x, double y);

    PictureBox* stretchPlot_ = nullptr;
    QLabel* courseLabel_ = nullptr; // Label2
    QListWidget* airportList_ = nullptr;
    QListWidget* navAidList_ = nullptr;
    QLineEdit* magnifierRangeBox_ = nullptr; // the magnifier's range, in distance units
};

class Form59 : public Form {
    Q_OBJECT
public:
    Form59();
    // Clears the picture and scales it to the square around the click on the enlargement;
    // the caller draws the square's points into it.
    PictureBox* beginDrawing(const enlargement::MagnifierSquare& square);

private:
    PictureBox* picture_ = nullptr;
};

} // namespace trelkin

#pragma once
// The main window: eight menus, twelve buttons and seven cycling feature labels, each
// opening one tool or information window.
#include "platform/Form.h"

#include <QString>

#include <array>

namespace trelkin {

class ImageBox;
class ClickLabel;
class Timer;

class Trelkin : public Form {
    Q_OBJECT
public:
    Trelkin();
    void load() override;
    // Begins painting, on worker threads, the pictures the window shows in its first
    // frame, so that they are ready by the time it is drawn.
    static void paintPicturesAhead();

    static constexpr int kFeatureLabelCount = 7;

    void Timer1_Timer();
    void Timer2_Timer();
    int featureStep() const { return featureStep_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintArtwork();
    void buildMenus();
    void buildButtons();
    void buildPictures();
    // The effect of every entry: show the window it names (the route plan on "FAA Data").
    void entry_Click(const QString& opens);

    ImageBox* backdrop_ = nullptr;          // Picture1
    ImageBox* bottomStrip_ = nullptr;       // Picture3
    ImageBox* lowerRightPicture_ = nullptr; // Picture2
    ImageBox* startupImage_ = nullptr;      // Image3, in front of Picture2 while starting
    ImageBox* compassRose_ = nullptr;       // Image1
    ImageBox* aircraftOverRose_ = nullptr;  // Image2
    std::array<ClickLabel*, kFeatureLabelCount> featureLabels_{};
    Timer* startupTimer_ = nullptr; // Timer1: the end of start-up
    Timer* featureTimer_ = nullptr; // Timer2: the next feature label
    int featureStep_ = 0;
    bool artworkPainted_ = false;
};

} // namespace trelkin

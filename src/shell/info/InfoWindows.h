#pragma once
// The information windows: a paragraph or four on each of the program's main functions,
// on white, with a small picture and a red title line. Each puts its text into its
// label in its load step; nothing else happens in them.
#include "platform/Form.h"
#include "shell/Artwork.h"

class QLabel;

namespace trelkin {

// Where an information window stands and what it is about.
struct InfoLayout {
    const char* name;
    const char* caption;
    int widthTwips;
    int heightTwips;
    const char* titleName; // the title label's name
    const char* title;
    artwork::InfoTopic topic;
};

class InfoWindow : public Form {
    Q_OBJECT
protected:
    explicit InfoWindow(const InfoLayout& layout);
    // A text label beside the picture, from `top` down `height` twips (to the bottom
    // margin when `height` is 0).
    QLabel* addText(const QString& name, Qt::Alignment alignment, int top = kTextTop, int height = 0);

    static constexpr int kTextTop = 360;
};

// A window with one text, centred beside the picture.
class InfoTextWindow : public InfoWindow {
    Q_OBJECT
public:
    void load() override;

protected:
    InfoTextWindow(const InfoLayout& layout, const QString& textName, const char* text);

private:
    QLabel* textLabel_;
    const char* text_;
};

// "Introduction": why the program was written.
class Form4 : public InfoTextWindow {
    Q_OBJECT
public:
    Form4();
};

// "Unit Conversions".
class Form10 : public InfoTextWindow {
    Q_OBJECT
public:
    Form10();
};

// "Trelkin Functions": the flight computer, in four paragraphs.
class Form12 : public InfoWindow {
    Q_OBJECT
public:
    Form12();
    void load() override;

private:
    QLabel* summary_;
    QLabel* windTriangle_;
    QLabel* airspeeds_;
    QLabel* densityAltitude_;
};

// "Navigational Data": the airport and navigation-aid data base.
class Form15 : public InfoTextWindow {
    Q_OBJECT
public:
    Form15();
};

// "Data Base Searches".
class Form16 : public InfoTextWindow {
    Q_OBJECT
public:
    Form16();
};

// "Data Map".
class Form21 : public InfoTextWindow {
    Q_OBJECT
public:
    Form21();
};

// "Flight Planning Forms".
class Form24 : public InfoTextWindow {
    Q_OBJECT
public:
    Form24();
};

// "Cross Country": the flight track plotter.
class Form31 : public InfoTextWindow {
    Q_OBJECT
public:
    Form31();
};

} // namespace trelkin

#pragma once
// The information windows: a paragraph or four on each of the program's main functions,
// on white, with a small picture and a red title line. Each puts its text into its
// label in its load step; nothing else happens in them.
#include "platform/Form.h"
#include "shell/Artwork.h"

class QLabel;

namespace trelkin {

class InfoWindow : public Form {
    Q_OBJECT
protected:
    InfoWindow(const QString& name, const QString& caption, int widthTwips, int heightTwips, const QString& titleName,
               const QString& title, artwork::InfoTopic topic);
    // A text label beside the picture, from `top` down `height` twips (to the bottom
    // margin when `height` is 0).
    QLabel* addText(const QString& name, Qt::Alignment alignment, int top = kTextTop, int height = 0);

    static constexpr int kTextTop = 360;
};

// "Introduction": why the program was written.
class Form4 : public InfoWindow {
    Q_OBJECT
public:
    Form4();
    void load() override;

private:
    QLabel* text_;
};

// "Unit Conversions".
class Form10 : public InfoWindow {
    Q_OBJECT
public:
    Form10();
    void load() override;

private:
    QLabel* text_;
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
class Form15 : public InfoWindow {
    Q_OBJECT
public:
    Form15();
    void load() override;

private:
    QLabel* text_;
};

// "Data Base Searches".
class Form16 : public InfoWindow {
    Q_OBJECT
public:
    Form16();
    void load() override;

private:
    QLabel* text_;
};

// "Data Map".
class Form21 : public InfoWindow {
    Q_OBJECT
public:
    Form21();
    void load() override;

private:
    QLabel* text_;
};

// "Flight Planning Forms".
class Form24 : public InfoWindow {
    Q_OBJECT
public:
    Form24();
    void load() override;

private:
    QLabel* text_;
};

// "Cross Country": the flight track plotter.
class Form31 : public InfoWindow {
    Q_OBJECT
public:
    Form31();
    void load() override;

private:
    QLabel* text_;
};

} // namespace trelkin

#pragma once
// The data map's four lists: "Airports" and "Nav Aids" hold everything the last "PLOT"
// found; "Local Airports" and "Local Navigational Aids" gather the points of every click
// on the map until the user closes them. A clicked line shows in the map's bottom strip;
// an airport's elevation or runway line also goes to the airport surface calculations.
#include "platform/Form.h"

class QListWidget;

namespace trelkin {

class DataMapListForm : public Form {
    Q_OBJECT
public:
    QListWidget* list() const { return list_; }

protected:
    DataMapListForm(const char* name, const char* caption, const char* heading, int colour);
    // The clicked line, or an empty text when no line is current.
    QString clickedLine() const;
    // The clicked line into the map's bottom strip.
    void showOnMap() const;
    // The airport lists' click: the line into the bottom strip, then to the surface
    // calculations when it is an elevation or runway line.
    void airportLineClicked() const;

private:
    QListWidget* list_ = nullptr;
};

class Form18 : public DataMapListForm {
    Q_OBJECT
public:
    Form18();
    void List1_Click();
};

class Form19 : public DataMapListForm {
    Q_OBJECT
public:
    Form19();
    void List1_Click();
};

class Form61 : public DataMapListForm {
    Q_OBJECT
public:
    Form61();
    void List1_Click();
};

class Form62 : public DataMapListForm {
    Q_OBJECT
public:
    Form62();
    void List1_Click();
};

} // namespace trelkin

#pragma once
// The layout both state searches share: the states on the left, the found lines on the
// right, the count and the scan's status strip below, and a line of instruction. The load
// step lists the states of state.dat.
#include "platform/Form.h"

class QLineEdit;
class QListWidget;

namespace trelkin {

class StatusStrip;

struct StateSearchTexts {
    const char* title;       // the heading across the window
    const char* listCaption; // above the found lines
    const char* searching;   // beside the status strip
    const char* instruction; // across the bottom
    int instructionHeight;   // twips: one line or two
};

class StateSearchForm : public Form {
    Q_OBJECT
public:
    StateSearchForm(const QString& name, const QString& caption, const StateSearchTexts& texts);
    void load() override;

    virtual void List2_Click() = 0; // a state: list what it holds
    virtual void List1_Click() = 0; // a found line

protected:
    QListWidget* foundList_ = nullptr;   // the lines of the picked state's records
    QListWidget* stateList_ = nullptr;   // the states of state.dat
    QLineEdit* countBox_ = nullptr;      // how many records the state holds
    StatusStrip* statusStrip_ = nullptr; // the scan's progress, then a clicked line
};

} // namespace trelkin

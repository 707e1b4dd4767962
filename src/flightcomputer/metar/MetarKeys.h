#pragma once
// Reference windows for the coded weather reports: "METAR" explains each group of a
// sample routine report, "TAF" each group of a sample forecast, and "METAR/TAF
// Abbreviations" the qualifier and weather codes used in both. A click on a list line
// puts its explanation into the window's panel.
#include "platform/Form.h"

#include <span>

class QLabel;
class QListWidget;

namespace trelkin {

// One line of a key: the list line and what the panel shows for it.
struct KeyLine {
    const char* text;
    const char* explanation;
};

// What tells the METAR key and the TAF key apart: their texts, the names of the sample
// and of the panel, how high the sample stands and where the list and the panel below
// it start (both end at the same place).
struct ReportKeyTexts {
    const char* title;
    const char* sampleName;
    const char* sample;
    int sampleHeight;
    int listTop;
    const char* panelName;
    const char* abbreviationsCommand; // the menu command that opens the codes window
    std::span<const KeyLine> keys;
};

// A sample report above the list of its groups and the panel that explains the clicked
// group.
class ReportKeyForm : public Form {
    Q_OBJECT
public:
    ReportKeyForm(const QString& name, const QString& caption, const ReportKeyTexts& texts);
    void load() override;
    void List1_Click();

private:
    std::span<const KeyLine> keys_;
    QListWidget* groupList_ = nullptr;
    QLabel* explanationPanel_ = nullptr;
};

class Form66 : public ReportKeyForm {
    Q_OBJECT
public:
    Form66();
};

class Form68 : public ReportKeyForm {
    Q_OBJECT
public:
    Form68();
};

class Form67 : public Form {
    Q_OBJECT
public:
    Form67();
    void load() override;
    void List1_Click(); // a qualifier
    void List2_Click(); // a weather code

private:
    QListWidget* qualifierList_ = nullptr;
    QListWidget* weatherList_ = nullptr;
    QLabel* explanationPanel_ = nullptr;
};

} // namespace trelkin

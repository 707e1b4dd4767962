#pragma once
// Reference windows for the coded weather reports: "METAR" explains each group of a
// sample routine report, "TAF" each group of a sample forecast, and "METAR/TAF
// Abbreviations" the qualifier and weather codes used in both. A click on a list line
// puts its explanation into the window's panel.
#include "platform/Form.h"

class QLabel;
class QListWidget;

namespace trelkin {

class Form66 : public Form {
    Q_OBJECT
public:
    Form66();
    void load() override;
    void List1_Click();
    void djfij_Click(); // "Abbreviations"

private:
    QListWidget* list1_ = nullptr;
    QLabel* label2_ = nullptr;
};

class Form68 : public Form {
    Q_OBJECT
public:
    Form68();
    void load() override;
    void List1_Click();
    void abbs_Click(); // "Abbreviations"

private:
    QListWidget* list1_ = nullptr;
    QLabel* label3_ = nullptr;
};

class Form67 : public Form {
    Q_OBJECT
public:
    Form67();
    void load() override;
    void List1_Click(); // a qualifier
    void List2_Click(); // a weather code

private:
    QListWidget* list1_ = nullptr;
    QListWidget* list2_ = nullptr;
    QLabel* label3_ = nullptr;
};

} // namespace trelkin

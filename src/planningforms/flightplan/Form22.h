#pragma once
// The flight plan form: the boxes of the FAA's flight plan on a white sheet ruled into
// cells, to be filled by hand, printed, saved to faa.flt and opened again. Two reference
// windows go with it: the special equipment suffixes and the cruising altitude rule.
#include "planningforms/FlightPlanRecord.h"
#include "platform/Form.h"

#include <QString>

#include <array>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace trelkin {

class Form22 : public Form {
    Q_OBJECT
public:
    Form22();

    void pf_Click();    // "&Print Form"
    void sdata_Click(); // "&Save Data"
    void odata_Click(); // "&Open Data"

    // The texts of Text1 to Text20, in order.
    flightplan::FlightPlanTexts texts() const;

private:
    // The box of one item: a single line, or several for the items that take them.
    struct ItemBox {
        QLineEdit* oneLine = nullptr;
        QPlainTextEdit* severalLines = nullptr;
        QString text() const;
        void setText(const QString& text) const;
    };

    void addOneLine(flightplan::Item item, int left, int top, int width);
    void addSeveralLines(flightplan::Item item, int left, int top, int width, int height);

    std::array<ItemBox, flightplan::kItems> itemBoxes_{};
};

// "Special Equipment Suffix": what each letter after the aircraft type means.
class Form25 : public Form {
    Q_OBJECT
public:
    Form25();
};

// "MSL Cruising Altitudes": the altitudes that go with the magnetic course.
class Form36 : public Form {
    Q_OBJECT
public:
    Form36();
};

} // namespace trelkin

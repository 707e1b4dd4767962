#pragma once
// "Update Airport Information": the first airport of data.dat with an identifier looked
// up into the boxes, then saved in its own place (no other record changes, also none of
// the same identifier), added after the first airport of its state, or deleted. Each
// change rewrites data.dat and apt_2.dat together.
#include "navdb/editors/RecordEditorForm.h"

namespace trelkin {

struct AirportRecord;

class form301 : public RecordEditorForm {
    Q_OBJECT
public:
    form301();

    void Command1_Click(); // Identifier Search
    void Command5_Click(); // Up Date Airport Data
    void Command4_Click(); // Add Airport Data
    void Command3_Click(); // Delete Airport Data

private:
    // The boxes as a record: as typed, or each without blanks at either end.
    enum class BoxText { AsTyped, Trimmed };
    AirportRecord fromBoxes(BoxText boxText) const;
    void showRecord(const AirportRecord& airport);
};

// "Help Runway Data Input".
class Form50 : public Form {
    Q_OBJECT
public:
    Form50();
};

} // namespace trelkin

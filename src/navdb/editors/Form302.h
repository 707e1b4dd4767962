#pragma once
// "Up Date Nav Aid Information": the navigation aids of nav_1.dat with one identifier
// looked up into the boxes (several of them listed in the picker Form57), then saved over
// every record of that identifier, added after the first navigation aid of its state, or
// deleted. Each change rewrites nav_1.dat and nav_2.dat together.
#include "navdb/editors/RecordEditorForm.h"

class QListWidget;

namespace trelkin {

struct NavAidRecord;

class Form302 : public RecordEditorForm {
    Q_OBJECT
public:
    Form302();

    void Command1_Click(); // Identifier Search
    void Command2_Click(); // Up Date Nav Aids
    void Command3_Click(); // Add Nav Aids
    void Command4_Click(); // Delete Nav Aid

private:
    // The boxes, each without blanks at either end, in the record's own order.
    NavAidRecord fromBoxes() const;
    void showRecord(const NavAidRecord& aid);
};

// "Multiple Nav IDs Found": one line per navigation aid of the last search, its ten box
// values joined by "; "; a click puts that one into the editor's boxes.
class Form57 : public Form {
    Q_OBJECT
public:
    Form57();

    void List1_Click();

    // The line of one navigation aid, in the editor's box order.
    static QString lineOf(const NavAidRecord& aid);

private:
    QListWidget* pickList_ = nullptr;
};

} // namespace trelkin

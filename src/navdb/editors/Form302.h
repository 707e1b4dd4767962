#pragma once
// "Up Date Nav Aid Information": the navigation aids of nav_1.dat with one identifier
// looked up into the boxes (several of them listed in the picker Form57, where one is
// picked), then the one shown saved, the boxes added after the first navigation aid of
// their state, or the one shown deleted. Each change rewrites nav_1.dat and nav_2.dat
// together.
#include "navdb/editors/RecordEditorForm.h"

#include <QString>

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

    // A navigation aid picked in Form57: its record, as read from nav_1.dat, into the
    // boxes (each without blanks at either end) and its summary into the progress strip;
    // `picked` is where the record stood and its line, the record the editor now shows.
    void showPicked(const NavAidRecord& aid, const editors::ShownRecord& picked);

private:
    // The boxes, each without blanks at either end, in the record's own order.
    NavAidRecord fromBoxes() const;
    void showRecord(const NavAidRecord& aid);
};

// "Multiple Nav IDs Found": one line per navigation aid of the last search, its ten box
// values joined by "; "; a click puts that one into the editor's boxes and makes it the
// record the editor shows. Each line carries the record it was made from, which the click
// takes, whatever the values hold.
class Form57 : public Form {
    Q_OBJECT
public:
    Form57();

    void List1_Click();

    // The line of one navigation aid, in the editor's box order.
    static QString lineOf(const NavAidRecord& aid);
    // Adds the line of `found` to the picker's list.
    static void addLine(QListWidget* picks, const NavAidRecord& aid, const editors::ShownRecord& found);

private:
    QListWidget* pickList_ = nullptr;
};

} // namespace trelkin

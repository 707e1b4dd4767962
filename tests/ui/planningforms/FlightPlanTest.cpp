/*
 * Drives the flight plan window Form22 through its menu and checks what ends up in faa.flt and in
 * the twenty boxes Text1 to Text20. The fixture starts the program, drops the start-up messages
 * and shows the form. The helpers read and write a box whether it is a one-line or a multi-line
 * edit, so a whole plan can be typed, captured and compared as a list of twenty strings. Saving
 * and opening each ask a question first, which tests answer through messages->answers. The tests
 * then check the file, the boxes, the message texts and titles, and the beep count.
 */
#include "planningforms/flightplan/Form22.h"
#include "platform/Printing.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>

#include <filesystem>

namespace trelkin::testing {
namespace {

constexpr const char* kSaveQuestion = "Saving Flight Plan Data Will Over Write Existing Flight Plan Data File";
constexpr const char* kOpenQuestion = "Opening Flight Plan Data Will Over Write Displayed Flight Plan Data";
constexpr const char* kSaveError = "An Error Occured; Possible related to Data File faa.flt";
constexpr const char* kOpenError = "An error occured; Possibly related to file faa.flt";

class FlightPlanTest : public ProgramFixture {
protected:
    FlightPlanTest() : ProgramFixture("Form22") {}
    void SetUp() override {
        ProgramFixture::SetUp();
        start();
        // Messages raised while the program starts are dropped, so each test counts only the ones
        // its own actions cause.
        messages->messages.clear();
        windows().show("Form22");
    }

    // Finds the box by object name; a QLineEdit gives its text, and anything else is read as a
    // QPlainTextEdit.
    QString boxText(int n) {
        QWidget* w = windows().get("Form22")->findChild<QWidget*>(QString("Text%1").arg(n));
        if (auto* one = qobject_cast<QLineEdit*>(w)) return one->text();
        return qobject_cast<QPlainTextEdit*>(w)->toPlainText();
    }
    // Writes through whichever of the two edit kinds the named box is, mirroring boxText so a set
    // value reads back unchanged.
    void setBox(int n, const QString& text) {
        QWidget* w = windows().get("Form22")->findChild<QWidget*>(QString("Text%1").arg(n));
        if (auto* one = qobject_cast<QLineEdit*>(w))
            one->setText(text);
        else
            qobject_cast<QPlainTextEdit*>(w)->setPlainText(text);
    }
    QStringList allBoxes() {
        QStringList texts;
        for (int n = 1; n <= 20; ++n) texts << boxText(n);
        return texts;
    }
    // Gives each box its own text, prefix plus its number ("box 1" to "box 20"), so a box restored
    // from the wrong field would show.
    void fillEveryBox(const QString& prefix) {
        for (int n = 1; n <= 20; ++n) setBox(n, prefix + QString::number(n));
    }
    // After this close and show the tests expect every box empty, so text typed before is gone;
    // settle() runs between the two calls, as in every close-and-show of these tests.
    void reopenForm() {
        windows().close("Form22");
        settle();
        windows().show("Form22");
    }
};

TEST_F(FlightPlanTest, BoxesAreSavedAndOpenedAgainWholeButTheCheckBoxesAreNot) {
    fillEveryBox("box ");
    setBox(8, "BOI V4 SUN, direct JAC"); // a comma inside a text
    // Box 16 gets line breaks and a comma, so the round trip must keep both inside one field.
    setBox(16, "Pat Pilot\n12 Main St, Boise\n555-0100");
    // The check boxes are ticked only to show later that opening the plan leaves all six clear,
    // because they are not part of the saved record.
    control<QCheckBox>("Form22", "Check4")->setChecked(true);
    control<QCheckBox>("Form22", "Check1")->setChecked(true);
    const QStringList typed = allBoxes();

    menu("sdata");
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_EQ(messages->messages[0].text, kSaveQuestion);
    EXPECT_TRUE(messages->messages[0].askedOkCancel);
    EXPECT_EQ(messages->messages[0].style.title, "Trelkin+");
    // The file must start with the first box quoted and followed by a comma. Box 8 must appear
    // quoted whole, its inner comma not splitting it.
    const std::string saved = readFile("faa.flt");
    EXPECT_EQ(saved.rfind("\"box 1\",", 0), 0u) << saved;
    EXPECT_NE(saved.find(",\"BOI V4 SUN, direct JAC\","), std::string::npos) << saved;

    // A new form starts empty and clear; the user opens the saved plan explicitly.
    reopenForm();
    EXPECT_EQ(allBoxes(), QStringList(20, QString()));
    messages->messages.clear();
    menu("odata");
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_EQ(messages->messages[0].text, kOpenQuestion);
    EXPECT_EQ(messages->messages[0].style.title, "Trelkin+");
    // Every box, the multi-line one included, comes back exactly as typed.
    EXPECT_EQ(allBoxes(), typed);
    for (const char* check : {"Check1", "Check2", "Check3", "Check4", "Check5", "Check6"})
        EXPECT_FALSE(control<QCheckBox>("Form22", check)->isChecked()) << check;
    EXPECT_EQ(messages->beeps, 0);
}

TEST_F(FlightPlanTest, AnEmptyPlanSavesTwentyEmptyTextsAndOpeningItEmptiesEveryBox) {
    menu("sdata");
    // An untouched form saves twenty empty quoted texts on one CR LF line: the first "" plus
    // nineteen ,"" added by the loop.
    std::string empty = "\"\"";
    for (int i = 1; i < 20; ++i) empty += ",\"\"";
    EXPECT_EQ(readFile("faa.flt"), empty + "\r\n");

    fillEveryBox("typed ");
    // Opening that file empties boxes that were filled, so empty fields are restored as empty
    // rather than skipped.
    menu("odata");
    EXPECT_EQ(allBoxes(), QStringList(20, QString()));
}

TEST_F(FlightPlanTest, CancelLeavesTheFileAndTheBoxesAsTheyWere) {
    std::string before = "\"old 1\"";
    for (int i = 2; i <= 20; ++i) before += ",\"old " + std::to_string(i) + "\"";
    before += "\r\n";
    writeFile("faa.flt", before);
    fillEveryBox("typed ");
    const QStringList typed = allBoxes();

    // Each menu item is tried with its question answered false; neither the file written
    // beforehand nor the typed boxes may change.
    for (const char* item : {"sdata", "odata"}) {
        messages->answers = {false};
        menu(item);
        EXPECT_EQ(readFile("faa.flt"), before) << item;
        EXPECT_EQ(allBoxes(), typed) << item;
    }
    EXPECT_EQ(messages->beeps, 0);
    // No error follows a cancelled question, so exactly two messages are shown.
    EXPECT_EQ(messages->messages.size(), 2u); // the two questions, nothing more
}

TEST_F(FlightPlanTest, AnOpenThatFailsShowsItsMessageAndChangesNoBox) {
    struct Case {
        const char* what;
        const char* content; // nullptr: no faa.flt
    };
    // A missing file, a record one item short of twenty and an empty file must all give the
    // question, then kOpenError with no title and one beep, with no box changed.
    const Case cases[] = {
        {"no saved plan yet", nullptr},
        {"a record of nineteen items", "\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"g\",\"h\",\"i\",\"j\","
                                       "\"k\",\"l\",\"m\",\"n\",\"o\",\"p\",\"q\",\"r\",\"s\"\r\n"},
        {"an empty file", ""},
    };
    fillEveryBox("typed ");
    const QStringList typed = allBoxes();
    for (const Case& c : cases) {
        // The file is removed before each case so the nullptr case really has no faa.flt and the
        // other cases start from just their content.
        std::filesystem::remove(folder() / "faa.flt");
        if (c.content) writeFile("faa.flt", c.content);
        clearMessages();
        menu("odata");
        EXPECT_EQ(messages->texts(), QStringList({kOpenQuestion, kOpenError})) << c.what;
        EXPECT_TRUE(messages->messages.back().style.title.isEmpty()) << c.what;
        EXPECT_EQ(messages->beeps, 1) << c.what;
        EXPECT_EQ(allBoxes(), typed) << c.what;
    }
}

TEST_F(FlightPlanTest, ASaveThatFailsShowsItsMessage) {
    // A folder in the way of the file: the plan cannot be written.
    std::filesystem::create_directory(folder() / "faa.flt");
    menu("sdata");
    EXPECT_EQ(messages->texts(), QStringList({kSaveQuestion, kSaveError}));
    EXPECT_TRUE(messages->messages.back().style.title.isEmpty());
    EXPECT_EQ(messages->beeps, 1);
    // The failed save leaves the folder where it was.
    EXPECT_TRUE(std::filesystem::is_directory(folder() / "faa.flt"));
}

TEST_F(FlightPlanTest, MenusInTheirOrderAndTheReferenceWindows) {
    Form* form = windows().get("Form22");
    QStringList names, captions;
    for (QAction* action : form->menuBar()->actions()) {
        names << action->objectName();
        captions << action->text();
    }
    // The menu bar must hold these six actions in exactly this order, with these captions.
    EXPECT_EQ(names, QStringList({"pf", "ses", "lgmt", "Cruise", "sdata", "odata"}));
    EXPECT_EQ(captions, QStringList({"&Print Form", "Special &Equipment Suffix", "&Time (Local to GMT)",
                                     "&Cruising Altitudes", "&Save Data", "&Open Data"}));

    menu("ses");
    ASSERT_TRUE(windows().isOpen("Form25"));
    EXPECT_EQ(windows().get("Form25")->windowTitle(), "Special Equipment Suffix");
    QStringList suffixes;
    // Keeping only one-letter labels picks the suffix letters out of the other labels of Form25.
    for (QLabel* label : windows().get("Form25")->findChildren<QLabel*>())
        if (label->text().size() == 1) suffixes << label->text();
    EXPECT_EQ(suffixes, QStringList({"A", "B", "C", "D", "R", "T", "U", "W", "X"}));

    menu("Cruise");
    ASSERT_TRUE(windows().isOpen("Form36"));
    EXPECT_EQ(windows().get("Form36")->windowTitle(), "MSL Cruising Altitudes");
    EXPECT_EQ(control<QLabel>("Form36", "Label3")->text(), "VFR:   Even Thousands Plus 500 Feet");
    EXPECT_EQ(control<QLabel>("Form36", "Label5")->text(), "VFR:   Odd Thousands Plus 500 Feet");
    EXPECT_TRUE(messages->texts().isEmpty());

    // The clock belongs to another tool: reachable only once that window exists.
    auto* clock = form->findChild<QAction*>("lgmt");
    // The clock item is enabled exactly when Form35 is registered; it is triggered only in that
    // case, and must then open that window.
    EXPECT_EQ(clock->isEnabled(), windows().isRegistered("Form35"));
    if (clock->isEnabled()) {
        clock->trigger();
        EXPECT_TRUE(windows().isOpen("Form35"));
    }
}

} // namespace
} // namespace trelkin::testing

// The airport and navigation-aid record editors, driven the way a pilot works them:
// look a record up, change the boxes, press the button, then read the database files and
// what the other windows find in them.
//
// Every message the editors show, and the test that reaches it:
//   "Identifier Not Found"                                   SearchesFillTheBoxes...
//   "Identifier Not Found Change Not Made"                   TrapsWhenTheDatabaseCannotBeRead
//   "Change Not Made State Not Identified"                   AnAddForAStateNoRecordSpellsThatWay, Traps...
//   "Possible Data Error Check File Data.Dat"                TrapsWhenTheDatabaseCannotBeRead, AFailedWrite...
//   "Navagational Aid Identifier Not Found"                  SearchesFillTheBoxes...
//   "Navigational Aid Identifier Not Found Change Not Made"  TrapsWhenTheDatabaseCannotBeRead
//   "Possible Data Error Check File Nav_1.Dat"               TrapsWhenTheDatabaseCannotBeRead
//   "Possible Data File Error Check File Nav_1.Dat"          TrapsWhenTheDatabaseCannotBeRead
//   "Possible Data Error Check File NAV_1.Dat"               TrapsWhenTheDatabaseCannotBeRead, AFailedWrite...
//   "No Airport Shown ...", "No Nav Aid Shown ..."           AnUpdateOrDeleteWithNothingShown
//   "Airport Data Changed Since Search Change Not Made",
//   "Nav Aid Data Changed Since Search Change Not Made"      ARecordThatMovedSinceItsSearchIsLeftAlone
//   the five messages of a refused position or variation     RefusedValuesLeaveTheDatabaseAsItWas,
//                                                            TypedPositionsThatCannotBe
//   the blank identifier and the tab or line break           RefusedItemsAndTheDirectionMessage
//   the five messages of a refused runway list or elevation  RefusedRunwayListsLeaveTheLookupWorking,
//                                                            RefusedItemsAndTheDirectionMessage
// (which texts each check refuses: tests/common/RecordEditsTest.cpp). Each step of every
// write of the six edits failing in turn, a folder in the way of each file and a full
// disk: the editors' rows of tests/ui/SaveFaultsTest.cpp.
#include "common/NavDatabase.h"
#include "common/Settings.h"
#include "navdb/editors/RecordEdits.h"
#include "platform/PictureBox.h"
#include "support/DrawnCalls.h"
#include "support/PilotSettings.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>
#include <map>
#include <utility>

namespace trelkin::testing {
namespace {

// Airports: the first of IDAHO is BOI; TWO stands twice; ID01 has no runways (the bare 0s).
const std::string kBoi =
    "\"BOI\",\"IDAHO\",\"BOISE\",\"BOISE AIR TERMINAL\",\"43-33-51.8400N\",\"116-13-22.800W\",\"2871\",\"13E\","
    "\"2;10L/28R;10R/28L\",\"2;10000;9763\",\"2;150;150\",\"2;ASPH;ASPH\"\r\n";
const std::string kSmiley =
    "\"ID01\",\"IDAHO\",\"SMILEY CREEK\",\"SMILEY CREEK\",\"43-54-43.0000N\",\"114-47-45.000W\","
    "\"7160\",\"15E\",0,0,0,0\r\n";
const std::string kBurns = "\"TWO\",\"OREGON\",\"BURNS\",\"BURNS MUNI\",\"43-35-29.0000N\",\"118-57-18.000W\",\"4148\","
                           "\"16E\",\"1;12/30\",\"1;5100\",\"1;100\",\"1;ASPH\"\r\n";
const std::string kMurphy = "\"U86\",\"IDAHO\",\"MURPHY\",\"MURPHY\",\"43-13-00.0000N\",\"116-33-00.000W\",\"2855\","
                            "\"15E\",\"1;12/30\",\"1;2500\",\"1;50\",\"1;DIRT\"\r\n";
const std::string kWalla = "\"TWO\",\"WASHINGTON\",\"WALLA WALLA\",\"WALLA WALLA RGNL\",\"46-05-42.0000N\","
                           "\"118-17-17.000W\",\"1194\",\"17E\",\"1;02/20\",\"1;6527\",\"1;150\",\"1;ASPH\"\r\n";
const std::string kAirports = kBoi + kSmiley + kBurns + kMurphy + kWalla;
const std::string kAirportPositions = "\"BOI\",\"43-33-51.8400N\",\"116-13-22.800W\",\"13E\"\r\n"
                                      "\"ID01\",\"43-54-43.0000N\",\"114-47-45.000W\",\"15E\"\r\n"
                                      "\"TWO\",\"43-35-29.0000N\",\"118-57-18.000W\",\"16E\"\r\n"
                                      "\"U86\",\"43-13-00.0000N\",\"116-33-00.000W\",\"15E\"\r\n"
                                      "\"TWO\",\"46-05-42.0000N\",\"118-17-17.000W\",\"17E\"\r\n";

// Navigation aids: MK three times, the first of IDAHO is the BOI VORTAC.
const std::string kBoiVortac = "\"BOI\",\"VORTAC\",\"IDAHO\",\"BOISE\",\"BOISE\",\"43-33-10.0764N\",\"116-11-31.204W\","
                               "\"2876\",\"15E\",\"113.30\"\r\n";
const std::string kMkMichigan = "\"MK\",\"NDB\",\"MICHIGAN\",\"FRUITPORT\",\"MUSKO\",\"43-07-15.9636N\","
                                "\"086-10-06.611W\",\"\",\"04W\",\"219\"\r\n";
const std::string kMkMissouri = "\"MK\",\"NDB\",\"MISSOURI\",\"GLADSTONE\",\"KENZY\",\"39-13-14.8728N\","
                                "\"094-33-51.484W\",\"\",\"03E\",\"344\"\r\n";
const std::string kMkWisconsin = "\"MK\",\"NDB\",\"WISCONSIN\",\"CALEDONIA\",\"CAPPY\",\"42-50-22.9164N\","
                                 "\"087-54-46.094W\",\"678\",\"03W\",\"410\"\r\n";
const std::string kDonnelly = "\"DNJ\",\"VOR/DME\",\"IDAHO\",\"MC CALL\",\"DONNELLY\",\"44-46-03.0000N\","
                              "\"116-12-22.000W\",\"5200\",\"15E\",\"111.60\"\r\n";
const std::string kNavAids = kBoiVortac + kMkMichigan + kMkMissouri + kMkWisconsin + kDonnelly;
const std::string kNavAidPositions = "\"BOI\",\"43-33-10.0764N\",\"116-11-31.204W\",\"15E\"\r\n"
                                     "\"MK\",\"43-07-15.9636N\",\"086-10-06.611W\",\"04W\"\r\n"
                                     "\"MK\",\"39-13-14.8728N\",\"094-33-51.484W\",\"03E\"\r\n"
                                     "\"MK\",\"42-50-22.9164N\",\"087-54-46.094W\",\"03W\"\r\n"
                                     "\"DNJ\",\"44-46-03.0000N\",\"116-12-22.000W\",\"15E\"\r\n";

const char* kStates = "\"ID\",\"IDAHO\"\r\n\"OR\",\"OREGON\"\r\n\"WA\",\"WASHINGTON\"\r\n";

const char* kDatabaseFiles[] = {"data.dat", "apt_2.dat", "nav_1.dat", "nav_2.dat"};

class EditorsTest : public ProgramFixture {
protected:
    void startWithDatabase() {
        writeFile("data.dat", kAirports);
        writeFile("apt_2.dat", kAirportPositions);
        writeFile("nav_1.dat", kNavAids);
        writeFile("nav_2.dat", kNavAidPositions);
        writeFile("state.dat", kStates);
        start();
    }

    void search(const char* form, const QString& key) {
        windows().show(form);
        box(form, 1)->setText(key);
        press(form, "Command1");
    }
    QStringList boxes(const char* form, int last) {
        QStringList texts;
        for (int n = 2; n <= last; ++n) texts << box(form, n)->text();
        return texts;
    }
    void fill(const char* form, const QStringList& texts) {
        for (int i = 0; i < texts.size(); ++i) box(form, i + 2)->setText(texts[i]);
    }

    // What a strip shows now: its last print since it was last cleared.
    QString shown(const char* form, const char* picture) { return shownLine(control<PictureBox>(form, picture)); }
    QString status(const char* form) { return shown(form, "Picture1"); }
    QString note(const char* form) { return shown(form, "Picture2"); }
    // Every line the status strip printed since the window was last asked.
    QStringList phases(const char* form) {
        auto* strip = control<PictureBox>(form, "Picture1");
        const QStringList texts = printedTexts(strip);
        strip->clearCalls();
        return texts;
    }

    std::map<std::string, std::string> database() const {
        std::map<std::string, std::string> files;
        for (const char* name : kDatabaseFiles) files[name] = fileExists(name) ? readFile(name) : "(missing)";
        return files;
    }
    // Each position file holds, line for line, the position items of its main file.
    void expectPositionsFollow() {
        auto positionsOf = [](const std::string& content, auto record) {
            RecordReader<decltype(record)> reader(content);
            std::string positions;
            while (!reader.atEnd()) positions += reader.next().position().line();
            return positions;
        };
        EXPECT_EQ(readFile("apt_2.dat"), positionsOf(readFile("data.dat"), AirportRecord{}));
        EXPECT_EQ(readFile("nav_2.dat"), positionsOf(readFile("nav_1.dat"), NavAidRecord{}));
    }
};

TEST_F(EditorsTest, RecordsSavedUnchangedKeepEveryByte) {
    startWithDatabase();
    const auto before = database();
    EXPECT_EQ(box("form301", 1)->text(), "???");
    EXPECT_EQ(box("Form302", 1)->text(), "???");
    struct Case {
        const char* form;
        const char* key;
        const char* update;
    };
    // ID01 stores its runway lists as bare 0s; the rewrite must not quote them.
    for (const Case& c : {Case{"form301", "BOI", "Command5"}, Case{"form301", "id01", "Command5"},
                          Case{"Form302", " DNJ ", "Command2"}}) {
        SCOPED_TRACE(c.key);
        search(c.form, c.key);
        press(c.form, c.update);
        EXPECT_EQ(status(c.form), "Done");
        EXPECT_EQ(database(), before);
    }
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("; ").toStdString();
    EXPECT_EQ(readFile("edt1.tmp"), kNavAids); // the scratch copy of the last rewrite stays
}

TEST_F(EditorsTest, SearchesFillTheBoxesAndTheNavAidPickerListsEveryMatch) {
    startWithDatabase();
    search("form301", " boi");
    EXPECT_EQ(boxes("form301", 13),
              QStringList({"BOI", "IDAHO", "BOISE", "BOISE AIR TERMINAL", "43-33-51.8400N", "116-13-22.800W", "2871",
                           "13E", "2;10L/28R;10R/28L", "2;10000;9763", "2;150;150", "2;ASPH;ASPH"}));
    EXPECT_EQ(phases("form301"), QStringList({"Searching Data Base", "Done"}));

    search("form301", "XYZ");
    EXPECT_EQ(messages->texts(), QStringList{"Identifier Not Found"});
    EXPECT_EQ(note("form301"), "Airport Identifier Not Found  XYZ");
    EXPECT_EQ(status("form301"), "Done");

    // Three matches: all three in the picker, the last in the boxes.
    messages->messages.clear();
    search("Form302", "mk");
    ASSERT_TRUE(windows().isOpen("Form57"));
    EXPECT_TRUE(windows().find("Form57")->isVisible());
    EXPECT_EQ(windows().find("Form57")->windowTitle(), "Multiple Nav IDs Found");
    auto* picks = control<QListWidget>("Form57", "List1");
    ASSERT_EQ(picks->count(), 3);
    EXPECT_EQ(picks->item(0)->text(),
              "MK; MICHIGAN; FRUITPORT; MUSKO; 43-07-15.9636N; 086-10-06.611W; 04W; NDB; 219; ");
    EXPECT_EQ(picks->item(2)->text(),
              "MK; WISCONSIN; CALEDONIA; CAPPY; 42-50-22.9164N; 087-54-46.094W; 03W; NDB; 410; 678");
    EXPECT_EQ(boxes("Form302", 11), QStringList({"MK", "WISCONSIN", "CALEDONIA", "CAPPY", "42-50-22.9164N",
                                                 "087-54-46.094W", "03W", "NDB", "410", "678"}));
    EXPECT_EQ(status("Form302"), "");

    // A pick puts that one into the boxes.
    picks->setCurrentRow(1);
    emit picks->itemClicked(picks->item(1));
    EXPECT_EQ(boxes("Form302", 11), QStringList({"MK", "MISSOURI", "GLADSTONE", "KENZY", "39-13-14.8728N",
                                                 "094-33-51.484W", "03E", "NDB", "344", ""}));
    EXPECT_EQ(note("Form302"), "MK   MISSOURI   GLADSTONE   NDB");
    EXPECT_TRUE(windows().find("Form57")->isVisible());

    // One match: the boxes and "Done"; the picker's list holds this search only.
    search("Form302", "BOI");
    EXPECT_EQ(box("Form302", 9)->text(), "VORTAC");
    EXPECT_EQ(status("Form302"), "Done");
    EXPECT_EQ(picks->count(), 1);

    search("Form302", "XYZ");
    EXPECT_EQ(messages->texts(), QStringList{"Navagational Aid Identifier Not Found"});
    EXPECT_EQ(status("Form302"), "Nav ID = XYZ Not Found");
    EXPECT_EQ(picks->count(), 0);
    // A click on the emptied list does nothing, silently.
    emit picks->itemClicked(nullptr);
    EXPECT_EQ(messages->texts().size(), 1);
    EXPECT_EQ(messages->beeps, 0);
}

TEST_F(EditorsTest, AnUpdateChangesOnlyTheRecordShown) {
    startWithDatabase();
    // The airport editor stores the boxes as typed, blanks included; a double quote
    // becomes a single one and a comma stays inside its item. The search shows the first
    // TWO; the second keeps every byte.
    search("form301", "two");
    box("form301", 4)->setText(" BURNS ");
    box("form301", 5)->setText("BURNS \"MUNI\", EAST");
    phases("form301");
    press("form301", "Command5");
    const std::string edited = "\"TWO\",\"OREGON\",\" BURNS \",\"BURNS 'MUNI', EAST\",\"43-35-29.0000N\","
                               "\"118-57-18.000W\",\"4148\",\"16E\",\"1;12/30\",\"1;5100\",\"1;100\",\"1;ASPH\"\r\n";
    EXPECT_EQ(readFile("data.dat"), kBoi + kSmiley + edited + kMurphy + kWalla);
    EXPECT_EQ(phases("form301"), QStringList({"Modifying Airport Data Base", "Updated Data for ID = two",
                                              "Writing New Airport Data", "Done"}));
    EXPECT_EQ(note("form301"), "");

    // The navigation-aid editor trims each box; a new identifier in Text2 renames the aid.
    search("Form302", "DNJ");
    box("Form302", 2)->setText(" DNX ");
    box("Form302", 4)->setText("  MC CALL, IDAHO ");
    phases("Form302");
    press("Form302", "Command2");
    const std::string renamed = "\"DNX\",\"VOR/DME\",\"IDAHO\",\"MC CALL, IDAHO\",\"DONNELLY\",\"44-46-03.0000N\","
                                "\"116-12-22.000W\",\"5200\",\"15E\",\"111.60\"\r\n";
    EXPECT_EQ(readFile("nav_1.dat"), kBoiVortac + kMkMichigan + kMkMissouri + kMkWisconsin + renamed);
    EXPECT_EQ(phases("Form302"), QStringList({"Modifying Nav Data For DNJ", "Writing New Data Files", "Done"}));
    expectPositionsFollow();
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("; ").toStdString();

    // The record just saved is still the one shown: a second change goes to it.
    box("Form302", 5)->setText("DONNELLY TWO");
    press("Form302", "Command2");
    EXPECT_EQ(readFile("nav_1.dat"), kBoiVortac + kMkMichigan + kMkMissouri + kMkWisconsin +
                                         "\"DNX\",\"VOR/DME\",\"IDAHO\",\"MC CALL, IDAHO\",\"DONNELLY TWO\","
                                         "\"44-46-03.0000N\",\"116-12-22.000W\",\"5200\",\"15E\",\"111.60\"\r\n");
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("; ").toStdString();

    // Items with commas read back whole: the lookups show them as stored.
    search("Form302", "DNX");
    EXPECT_EQ(box("Form302", 4)->text(), "MC CALL, IDAHO");
    EXPECT_EQ(box("Form302", 5)->text(), "DONNELLY TWO");
}

TEST_F(EditorsTest, AnAddGoesRightAfterTheFirstRecordOfItsState) {
    startWithDatabase();
    windows().show("form301");
    fill("form301", {" S78 ", " IDAHO ", "EMMETT", "EMMETT \"MUNI\", WEST", "43-50-59.0000N", "116-32-35.000W", "2350",
                     "15E", "1;11/29", "1;2700", "1;60", "1;ASPH"});
    phases("form301");
    press("form301", "Command4");
    const std::string emmett = "\"S78\",\"IDAHO\",\"EMMETT\",\"EMMETT 'MUNI', WEST\",\"43-50-59.0000N\","
                               "\"116-32-35.000W\",\"2350\",\"15E\",\"1;11/29\",\"1;2700\",\"1;60\",\"1;ASPH\"\r\n";
    EXPECT_EQ(readFile("data.dat"), kBoi + emmett + kSmiley + kBurns + kMurphy + kWalla);
    EXPECT_EQ(phases("form301"),
              QStringList({" Adding Data for ID = S78", "Data added to IDAHO", "Writing New Data Files", "Done"}));

    // An identifier that is there already is added once more.
    search("Form302", "BOI");
    box("Form302", 5)->setText("BOISE TWO");
    box("Form302", 2)->setText("BOI ");
    phases("Form302");
    press("Form302", "Command3");
    EXPECT_EQ(readFile("nav_1.dat"), kBoiVortac +
                                         "\"BOI\",\"VORTAC\",\"IDAHO\",\"BOISE\",\"BOISE TWO\",\"43-33-10.0764N\","
                                         "\"116-11-31.204W\",\"2876\",\"15E\",\"113.30\"\r\n" +
                                         kMkMichigan + kMkMissouri + kMkWisconsin + kDonnelly);
    EXPECT_EQ(phases("Form302"),
              QStringList({"Adding Nav Aid Data", "Added Data for BOI ", "Writing New Nav Data Files", "Done"}));
    expectPositionsFollow();
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("; ").toStdString();
}

TEST_F(EditorsTest, AnAddForAStateNoRecordSpellsThatWay) {
    startWithDatabase();
    const auto before = database();
    struct Case {
        const char* form;
        const char* add;
        const char* picture; // where "State Not Located" shows
    };
    for (const Case& c : {Case{"form301", "Command4", "Picture2"}, Case{"Form302", "Command3", "Picture1"}}) {
        SCOPED_TRACE(c.form);
        messages->messages.clear();
        search(c.form, "BOI");
        box(c.form, 3)->setText("idaho"); // the states are compared with their letter case
        press(c.form, c.add);
        EXPECT_EQ(messages->texts(), QStringList{"Change Not Made State Not Identified"});
        EXPECT_EQ(shown(c.form, c.picture), "State Not Located");
        EXPECT_EQ(database(), before);
    }
}

TEST_F(EditorsTest, ADeleteRemovesOnlyTheRecordShown) {
    startWithDatabase();
    search("form301", " two ");
    phases("form301");
    press("form301", "Command3");
    EXPECT_EQ(readFile("data.dat"), kBoi + kSmiley + kMurphy + kWalla);
    EXPECT_EQ(phases("form301"),
              QStringList({"Modifying Airport Data", "Deleted Airport two", "Writing New Data Files", "Done"}));

    // Three MK: the one picked goes, the other two stay.
    search("Form302", "mk");
    clickLine("Form57", "List1", 1);
    phases("Form302");
    press("Form302", "Command4");
    EXPECT_EQ(readFile("nav_1.dat"), kBoiVortac + kMkMichigan + kMkWisconsin + kDonnelly);
    EXPECT_EQ(phases("Form302"),
              QStringList({"Modifying Nav Data", "Deleted Nav Aid mk", "Writing New Nav Data Files", "Done"}));
    expectPositionsFollow();
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("; ").toStdString();

    // What was deleted is shown no more: a second press deletes nothing.
    const auto after = database();
    press("form301", "Command3");
    press("Form302", "Command4");
    EXPECT_EQ(messages->texts(), QStringList({"No Airport Shown Use Identifier Search First Change Not Made",
                                              "No Nav Aid Shown Use Identifier Search First Change Not Made"}));
    EXPECT_EQ(database(), after);
}

// Nothing found or picked: update and delete read and write nothing, and say so.
TEST_F(EditorsTest, AnUpdateOrDeleteWithNothingShown) {
    startWithDatabase();
    const auto before = database();
    struct Button {
        const char* form;
        const char* button;
        const char* message;
    };
    const Button buttons[] = {
        {"form301", "Command5", "No Airport Shown Use Identifier Search First Change Not Made"},
        {"form301", "Command3", "No Airport Shown Use Identifier Search First Change Not Made"},
        {"Form302", "Command2", "No Nav Aid Shown Use Identifier Search First Change Not Made"},
        {"Form302", "Command4", "No Nav Aid Shown Use Identifier Search First Change Not Made"},
    };
    struct Way {
        const char* name;
        std::function<void(const char* form)> steps;
    };
    const Way ways[] = {
        {"never searched", [&](const char* form) { windows().show(form); }},
        {"an identifier typed, not searched", [&](const char* form) { box(form, 1)->setText("BOI"); }},
        {"a search that found nothing after one that did",
         [&](const char* form) {
             search(form, "BOI");
             search(form, "XYZ");
         }},
    };
    for (const Way& way : ways)
        for (const Button& b : buttons) {
            SCOPED_TRACE(std::string(way.name) + ": " + b.form + " " + b.button);
            windows().close(b.form);
            way.steps(b.form);
            clearMessages();
            box(b.form, 5)->setText("CHANGED");
            press(b.form, b.button);
            EXPECT_EQ(messages->texts(), QStringList{b.message});
            EXPECT_EQ(status(b.form), "No Changes");
            EXPECT_EQ(database(), before);
            EXPECT_EQ(messages->beeps, 0);
        }
    EXPECT_FALSE(fileExists("edt1.tmp"));
}

// The record shown is found again by where it stood and by its whole line: when another
// program changed nav_1.dat or data.dat since the search, nothing is written.
TEST_F(EditorsTest, ARecordThatMovedSinceItsSearchIsLeftAlone) {
    startWithDatabase();
    struct Case {
        const char* form;
        const char* button;
        const char* file;
        std::string changedTo;
        const char* message;
    };
    const char* airportsChanged = "Airport Data Changed Since Search Change Not Made";
    const char* navAidsChanged = "Nav Aid Data Changed Since Search Change Not Made";
    // U86 and the Missouri MK, each the fourth or third record.
    const Case cases[] = {
        {"form301", "Command5", "data.dat", kBoi + kSmiley + kBurns + kBurns + kMurphy + kWalla, airportsChanged},
        {"form301", "Command3", "data.dat", kBoi + kSmiley + kBurns + kWalla, airportsChanged},
        {"form301", "Command5", "data.dat", kBoi + kSmiley + kBurns, airportsChanged},
        {"Form302", "Command2", "nav_1.dat", kBoiVortac + kMkMichigan + kMkWisconsin + kDonnelly, navAidsChanged},
        {"Form302", "Command4", "nav_1.dat", kBoiVortac + kMkMissouri + kMkMichigan + kMkWisconsin + kDonnelly,
         navAidsChanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.button + " " + c.changedTo);
        writeFile("data.dat", kAirports);
        writeFile("nav_1.dat", kNavAids);
        if (std::string(c.form) == "form301")
            search(c.form, "U86");
        else {
            search(c.form, "MK");
            clickLine("Form57", "List1", 1);
        }
        writeFile(c.file, c.changedTo);
        const auto before = database();
        clearMessages();
        box(c.form, 5)->setText("CHANGED");
        press(c.form, c.button);
        EXPECT_EQ(messages->texts(), QStringList{c.message});
        EXPECT_EQ(status(c.form), "No Changes");
        EXPECT_EQ(database(), before);
    }
}

// An add that goes in before the record shown leaves that record the one shown.
TEST_F(EditorsTest, TheRecordShownStaysShownAcrossAnAdd) {
    startWithDatabase();
    search("form301", "U86");
    fill("form301", {"S78", "IDAHO", "EMMETT", "EMMETT MUNI", "43-50-59.0000N", "116-32-35.000W", "2350", "15E",
                     "1;11/29", "1;2700", "1;60", "1;ASPH"});
    press("form301", "Command4"); // after BOI, so before U86
    const std::string emmett = "\"S78\",\"IDAHO\",\"EMMETT\",\"EMMETT MUNI\",\"43-50-59.0000N\",\"116-32-35.000W\","
                               "\"2350\",\"15E\",\"1;11/29\",\"1;2700\",\"1;60\",\"1;ASPH\"\r\n";
    ASSERT_EQ(readFile("data.dat"), kBoi + emmett + kSmiley + kBurns + kMurphy + kWalla);
    press("form301", "Command3"); // deletes U86, the record still shown
    EXPECT_EQ(readFile("data.dat"), kBoi + emmett + kSmiley + kBurns + kWalla);
    expectPositionsFollow();
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("; ").toStdString();
}

// The shipped database through the navigation-aid editor, the way a pilot goes: type the
// identifier, search, pick the line, change a value, press the button. Only the one aid
// changes or goes; every other line of nav_1.dat and nav_2.dat keeps its bytes, the
// others of the same identifier too.
TEST_F(EditorsTest, TheShippedSharedIdentifiersChangeOneAidAtATime) {
    for (const char* name : kDatabaseFiles) copyShippedFile(name);
    start();
    const std::string navAids = readFile("nav_1.dat");
    const std::string positions = readFile("nav_2.dat");
    const auto lineWith = [](const std::string& file, const std::string& start) {
        const size_t at = file.find(start);
        EXPECT_NE(at, std::string::npos) << start;
        EXPECT_EQ(file.find(start, at + 1), std::string::npos) << start << " stands twice";
        return std::pair{at, file.find("\r\n", at) + 2 - at};
    };
    const auto without = [](std::string file, std::pair<size_t, size_t> line) {
        return file.erase(line.first, line.second);
    };
    const auto pick = [&](const char* key, const QString& lineStart) {
        windows().show("Form302");
        box("Form302", 1)->setText(key);
        press("Form302", "Command1");
        auto* picks = control<QListWidget>("Form57", "List1");
        for (int row = 0; row < picks->count(); ++row)
            if (picks->item(row)->text().startsWith(lineStart)) return clickListLine(picks, row);
        ADD_FAILURE() << "no line " << lineStart.toStdString();
    };

    // SH in Louisiana and in Virginia: the Louisiana beacon's frequency changes.
    pick("SH", "SH; LOUISIANA");
    EXPECT_EQ(box("Form302", 3)->text(), "LOUISIANA");
    press("Form302", "Command2"); // saved unchanged first: nothing changes at all
    EXPECT_EQ(readFile("nav_1.dat"), navAids);
    EXPECT_EQ(readFile("nav_2.dat"), positions);
    box("Form302", 10)->setText("231");
    press("Form302", "Command2");
    const std::string louisiana = "\"SH\",\"NDB\",\"LOUISIANA\",\"BLANCHARD\",\"CRAKK\",";
    const auto shLine = lineWith(navAids, louisiana);
    std::string expected = navAids;
    expected.replace(shLine.first, shLine.second,
                     louisiana + "\"32-30-06.4836N\",\"093-52-41.153W\",\"\",\"03E\",\"231\"\r\n");
    EXPECT_EQ(readFile("nav_1.dat"), expected);
    EXPECT_EQ(readFile("nav_2.dat"), positions);
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("; ").toStdString();

    // Five MK: the Tennessee one goes, with its position line.
    const std::string beforeDelete = readFile("nav_1.dat");
    pick("MK", "MK; TENNESSEE");
    EXPECT_EQ(control<QListWidget>("Form57", "List1")->count(), 5);
    press("Form302", "Command4");
    EXPECT_EQ(readFile("nav_1.dat"), without(beforeDelete, lineWith(beforeDelete, "\"MK\",\"NDB\",\"TENNESSEE\"")));
    EXPECT_EQ(readFile("nav_2.dat"),
              without(positions, lineWith(positions, "\"MK\",\"35-30-56.8800N\",\"088-57-25.204W\",\"01W\"")));
    expectPositionsFollow();
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("; ").toStdString();
}

// The shipped "AA" pair: a name holding the picker's "; " is stored, and that aid can
// still be picked, changed and deleted. Only its own lines change.
TEST_F(EditorsTest, AnAidWhoseNameHoldsThePickersSeparatorCanBePickedAgain) {
    for (const char* name : kDatabaseFiles) copyShippedFile(name);
    start();
    const std::string navAids = readFile("nav_1.dat");
    const std::string positions = readFile("nav_2.dat");
    const std::string thomson = "\"AA\",\"NDB\",\"GEORGIA\",\"THOMSON\",\"CEDAR\",\"33-31-58.8036N\","
                                "\"082-36-51.851W\",\"517\",\"05W\",\"341\"\r\n";
    const size_t at = navAids.find(thomson);
    ASSERT_NE(at, std::string::npos);
    const auto navAidsWith = [&](const std::string& line) {
        return navAids.substr(0, at) + line + navAids.substr(at + thomson.size());
    };
    auto* picks = control<QListWidget>("Form57", "List1");

    search("Form302", "AA");
    ASSERT_EQ(picks->count(), 2);
    clickLineStartingWith(picks, "AA; GEORGIA");
    box("Form302", 5)->setText("CEDAR; THOMSON");
    press("Form302", "Command2");
    EXPECT_EQ(readFile("nav_1.dat"), navAidsWith("\"AA\",\"NDB\",\"GEORGIA\",\"THOMSON\",\"CEDAR; THOMSON\","
                                                 "\"33-31-58.8036N\",\"082-36-51.851W\",\"517\",\"05W\",\"341\"\r\n"));
    EXPECT_EQ(readFile("nav_2.dat"), positions);

    // Searched again, the boxes end on the North Dakota aid; a click on the Georgia line
    // brings that one back, its name whole.
    search("Form302", "AA");
    ASSERT_EQ(picks->count(), 2);
    EXPECT_EQ(box("Form302", 3)->text(), "NORTH DAKOTA");
    EXPECT_EQ(picks->item(0)->text(),
              "AA; GEORGIA; THOMSON; CEDAR; THOMSON; 33-31-58.8036N; 082-36-51.851W; 05W; NDB; 341; 517");
    clickLine("Form57", "List1", 0);
    EXPECT_EQ(boxes("Form302", 11), QStringList({"AA", "GEORGIA", "THOMSON", "CEDAR; THOMSON", "33-31-58.8036N",
                                                 "082-36-51.851W", "05W", "NDB", "341", "517"}));
    EXPECT_EQ(note("Form302"), "AA   GEORGIA   THOMSON   NDB");

    box("Form302", 10)->setText("344");
    press("Form302", "Command2");
    EXPECT_EQ(readFile("nav_1.dat"), navAidsWith("\"AA\",\"NDB\",\"GEORGIA\",\"THOMSON\",\"CEDAR; THOMSON\","
                                                 "\"33-31-58.8036N\",\"082-36-51.851W\",\"517\",\"05W\",\"344\"\r\n"));
    EXPECT_EQ(readFile("nav_2.dat"), positions);

    press("Form302", "Command4");
    EXPECT_EQ(readFile("nav_1.dat"), navAidsWith(""));
    const std::string position = "\"AA\",\"33-31-58.8036N\",\"082-36-51.851W\",\"05W\"\r\n";
    ASSERT_EQ(positions.find(position), 0u);
    EXPECT_EQ(readFile("nav_2.dat"), positions.substr(position.size()));
    expectPositionsFollow();
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("; ").toStdString();
}

// A variation with decimals stored through the editor reaches the route plan whole from
// its pick list, hemisphere and all, and the heading is worked out with it.
TEST_F(EditorsTest, AVariationWithDecimalsReachesTheRoutePlanWhole) {
    saveSettings(folder(), prepareSettings(testAircraft("13E"), homeAt(kBoise)));
    for (const char* name : kDatabaseFiles) copyShippedFile(name);
    start();
    search("Form302", "AA");
    clickLineStartingWith(control<QListWidget>("Form57", "List1"), "AA; GEORGIA");
    box("Form302", 8)->setText("5.5W");
    press("Form302", "Command2");
    ASSERT_TRUE(messages->texts().isEmpty()) << messages->texts().join("; ").toStdString();

    windows().show("Form14");
    box("Form14", 13)->setText("AA");
    press("Form14", "Command3");
    EXPECT_EQ(box("Form14", 15)->text(), "04E"); // the last of the two, until one is picked
    auto* picks = control<QListWidget>("Form47", "List1");
    ASSERT_EQ(picks->count(), 2);
    EXPECT_EQ(picks->item(0)->text(), "AA Lat = 33-31-58.8036N Lon = 082-36-51.851W Mv = 5.5W");
    clickLine(picks, 0);
    EXPECT_EQ(box("Form14", 15)->text(), "5.5W");
    EXPECT_EQ(box("Form14", 10)->text(), "33");

    press("Form14", "Command1");
    const QStringList lines = listLines(control<QListWidget>("Form14", "List1"));
    ASSERT_EQ(lines.size(), 10) << lines.join("\n").toStdString();
    const auto value = [&](int line) {
        bool number = false;
        const int v = lines[line].mid(lines[line].indexOf('=') + 1).trimmed().toInt(&number);
        EXPECT_TRUE(number) << lines[line].toStdString();
        return v;
    };
    EXPECT_EQ(lines[3], "     Magnetic Variation = 5.5W");
    // Magnetic heading = true course + 5.5 (west) + the correction shown, rounded.
    EXPECT_NEAR(value(5), value(1) + 5.5 + value(4), 1.0) << lines.join("\n").toStdString();
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("; ").toStdString();
}

// A typed latitude or longitude that no position can have is refused with the window's
// message for a bad position before anything is written.
TEST_F(EditorsTest, TypedPositionsThatCannotBe) {
    startWithDatabase();
    struct Case {
        int box;
        const char* typed;
        const char* message; // nullptr: saved
    };
    const Case cases[] = {
        {6, "43-60-00N", editors::kLatitudeRefused},
        {6, "43-33-59.99N", nullptr},
        {6, "90-00-00N", nullptr},
        {6, "90-00-00.36N", editors::kLatitudeRefused}, // 90.0001 degrees
        {7, "186-48-00W", nullptr},                     // west of the date line, as the database holds
        {7, "116-60-00W", editors::kLongitudeRefused},
        {6, "1e300-00-00N", editors::kLatitudeRefused},
        {7, "1e300-00-00W", editors::kLongitudeRefused},
    };
    for (const char* form : {"form301", "Form302"})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(form) + " " + c.typed);
            search(form, "BOI");
            const auto before = database();
            clearMessages();
            box(form, c.box)->setText(c.typed);
            press(form, std::string(form) == "form301" ? "Command5" : "Command2");
            if (c.message) {
                EXPECT_EQ(messages->texts(), QStringList{c.message});
                EXPECT_EQ(database(), before);
            } else {
                EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("; ").toStdString();
                EXPECT_NE(readFile(std::string(form) == "form301" ? "apt_2.dat" : "nav_2.dat").find(c.typed),
                          std::string::npos);
            }
        }
    expectPositionsFollow();
}

// A blank identifier, a tab or NUL in a box, and runway directions without their count.
TEST_F(EditorsTest, RefusedItemsAndTheDirectionMessage) {
    startWithDatabase();
    const auto before = database();
    struct Case {
        const char* form;
        const char* button;
        int box;
        QString typed;
        const char* message;
    };
    const Case cases[] = {
        {"form301", "Command5", 2, "  ", editors::kIdentifierMissing},
        {"form301", "Command4", 2, "", editors::kIdentifierMissing},
        {"Form302", "Command2", 2, " ", editors::kIdentifierMissing},
        {"Form302", "Command3", 2, "", editors::kIdentifierMissing},
        {"form301", "Command5", 5, "BOISE\tAIR TERMINAL", editors::kCharacterRefused},
        {"Form302", "Command2", 4, QString("BOI") + QChar(0) + "SE", editors::kCharacterRefused},
        {"Form302", "Command3", 10, "113.30\t1", editors::kCharacterRefused},
        {"form301", "Command5", 10, "", editors::kRunwayDirectionRefused},
        {"form301", "Command4", 10, "10L/28R", editors::kRunwayDirectionRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.button + " Text" + std::to_string(c.box));
        search(c.form, "BOI");
        clearMessages();
        box(c.form, c.box)->setText(c.typed);
        press(c.form, c.button);
        EXPECT_EQ(messages->texts(), QStringList{c.message});
        EXPECT_EQ(status(c.form), "No Changes");
        EXPECT_EQ(database(), before);
    }
}

TEST_F(EditorsTest, RefusedValuesLeaveTheDatabaseAsItWas) {
    startWithDatabase();
    const auto before = database();
    struct Case {
        const char* form;
        const char* button;
        int box;
        const char* typed;
        const char* message;
    };
    // Searched first, so every other box holds a good value.
    const Case cases[] = {
        {"form301", "Command5", 9, "13", editors::kVariationRefused},
        {"form301", "Command4", 9, "13e", editors::kVariationRefused},
        {"form301", "Command5", 6, "433351.84N", editors::kLatitudeRefused},
        {"form301", "Command4", 6, "43-33-51.84", editors::kLatitudeLetterMissing},
        {"form301", "Command5", 7, "116-13-22.8", editors::kLongitudeLetterMissing},
        {"form301", "Command5", 9, "340000000000000000000000000000000000000E", editors::kVariationRefused},
        {"Form302", "Command2", 8, "15 E", editors::kVariationRefused},
        {"Form302", "Command3", 6, "43-3O-10N", editors::kLatitudeRefused},
        {"Form302", "Command2", 7, "116:11:31W", editors::kLongitudeRefused},
        {"Form302", "Command3", 7, "116-11-31.2E", editors::kLongitudeLetterMissing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.button + " " + c.typed);
        messages->messages.clear();
        search(c.form, "BOI");
        box(c.form, c.box)->setText(c.typed);
        press(c.form, c.button);
        EXPECT_EQ(messages->texts(), QStringList{c.message});
        EXPECT_EQ(status(c.form), "No Changes");
        EXPECT_EQ(database(), before);
    }
    EXPECT_EQ(messages->beeps, 0);
}

// A runway list or elevation typed so that the readers could not take it back is refused
// before anything is written, and the airport can still be looked up.
TEST_F(EditorsTest, RefusedRunwayListsLeaveTheLookupWorking) {
    startWithDatabase();
    windows().show("Form2");
    // The lookup's load step finds no home location here and says so.
    clearMessages();
    const auto before = database();
    struct Case {
        const char* button;
        int box;
        const char* typed;
        const char* message;
    };
    // Searched first, so every other box holds BOI's own values.
    const Case cases[] = {
        {"Command5", 10, "y;10L/28R;10R/28L", editors::kRunwayDirectionRefused}, // the help's "y" typed as is
        {"Command4", 10, "2;10L/28R", editors::kRunwayDirectionRefused},
        {"Command5", 11, "2;10000", editors::kRunwayLengthRefused},
        {"Command5", 11, "2;10000;9763 FT", editors::kRunwayLengthRefused},
        {"Command4", 12, "3;150;150;75", editors::kRunwayWidthRefused},
        {"Command5", 13, "ASPH;ASPH", editors::kRunwayConditionRefused},
        {"Command5", 8, "2871 FT", editors::kElevationRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.typed);
        messages->messages.clear();
        search("form301", "BOI");
        box("form301", c.box)->setText(c.typed);
        press("form301", c.button);
        EXPECT_EQ(messages->texts(), QStringList{c.message});
        EXPECT_EQ(status("form301"), "No Changes");
        EXPECT_EQ(database(), before);
    }
    EXPECT_EQ(messages->beeps, 0);

    messages->messages.clear();
    box("Form2", 1)->setText("BOI");
    press("Form2", "Command1");
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("; ").toStdString();
    EXPECT_EQ(box("Form2", 4)->text(), "BOISE AIR TERMINAL");
    EXPECT_EQ(control<QListWidget>("Form2", "List1")->count(), 2);
}

TEST_F(EditorsTest, TrapsWhenTheDatabaseCannotBeRead) {
    struct Case {
        const char* form;
        const char* button;
        QStringList messages;
    };
    // The operations that change the database follow their error with their not-found
    // message, since nothing was found. An update or delete has a record shown: the file
    // went away after its search.
    const Case cases[] = {
        {"form301", "Command1", {"Possible Data Error Check File Data.Dat"}},
        {"form301", "Command5", {"Possible Data Error Check File Data.Dat", "Identifier Not Found Change Not Made"}},
        {"form301", "Command4", {"Possible Data Error Check File Data.Dat", "Change Not Made State Not Identified"}},
        {"form301", "Command3", {"Possible Data Error Check File Data.Dat", "Identifier Not Found Change Not Made"}},
        {"Form302", "Command1", {"Possible Data Error Check File Nav_1.Dat"}},
        {"Form302",
         "Command2",
         {"Possible Data File Error Check File Nav_1.Dat", "Navigational Aid Identifier Not Found Change Not Made"}},
        {"Form302", "Command3", {"Possible Data Error Check File Nav_1.Dat", "Change Not Made State Not Identified"}},
        {"Form302",
         "Command4",
         {"Possible Data Error Check File NAV_1.Dat", "Navigational Aid Identifier Not Found Change Not Made"}},
    };
    writeFile("state.dat", kStates);
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.button);
        writeFile("data.dat", kAirports);
        writeFile("nav_1.dat", kNavAids);
        search(c.form, "BOI");
        for (const char* name : kDatabaseFiles) std::filesystem::remove(folder() / name);
        clearMessages();
        box(c.form, 3)->setText("IDAHO");
        press(c.form, c.button);
        EXPECT_EQ(messages->texts(), c.messages);
        EXPECT_EQ(messages->beeps, 1);
    }
    for (const char* name : kDatabaseFiles) EXPECT_FALSE(fileExists(name)) << name;

    // A record cut short part-way: BOI was found, so only the error is shown.
    const std::string shortData = kAirports + "\"BAD\",\"IDAHO\"\r\n";
    writeFile("data.dat", shortData);
    writeFile("apt_2.dat", kAirportPositions);
    messages->messages.clear();
    search("form301", "BOI");
    box("form301", 5)->setText("BOISE NEW");
    press("form301", "Command5");
    EXPECT_EQ(messages->texts(), QStringList{"Possible Data Error Check File Data.Dat"});
    EXPECT_EQ(status("form301"), "No Changes");
    EXPECT_EQ(readFile("data.dat"), shortData);
    EXPECT_EQ(readFile("apt_2.dat"), kAirportPositions);
}

TEST_F(EditorsTest, AFailedWriteLeavesTheDatabaseAsItWas) {
    startWithDatabase();
    const auto before = database();
    // A folder in the way of the scratch copy: the first pass cannot be written down.
    std::filesystem::create_directory(folder() / "edt1.tmp");
    std::filesystem::create_directory(folder() / "edt1.tmp" / "inside");
    struct Case {
        const char* form;
        const char* button;
        const char* message;
    };
    for (const Case& c : {Case{"form301", "Command5", "Possible Data Error Check File Data.Dat"},
                          Case{"Form302", "Command4", "Possible Data Error Check File NAV_1.Dat"}}) {
        SCOPED_TRACE(c.form);
        messages->messages.clear();
        search(c.form, "BOI");
        box(c.form, 5)->setText("CHANGED");
        press(c.form, c.button);
        EXPECT_EQ(messages->texts(), QStringList{c.message}); // it was found: no not-found message
        EXPECT_EQ(status(c.form), "No Changes");
        EXPECT_EQ(database(), before);
    }
}

TEST_F(EditorsTest, TheAirportEditorsHelpMenus) {
    startWithDatabase();
    Form* editor = windows().show("form301");
    QAction* runways = editor->findChild<QAction*>("lwoifo");
    ASSERT_NE(runways, nullptr);
    EXPECT_EQ(runways->text(), "Help - &Airport Data Input");
    runways->trigger();
    ASSERT_TRUE(windows().isOpen("Form50"));
    EXPECT_EQ(windows().find("Form50")->windowTitle(), "Help Runway Data Input");
    EXPECT_TRUE(control<QLabel>("Form50", "Label1")->text().startsWith("The airport runway conditions need"));

    // The coordinate help, which the landing sites share, opened by name.
    QAction* latLong = editor->findChild<QAction*>("lalalalala");
    ASSERT_NE(latLong, nullptr);
    EXPECT_EQ(latLong->text(), "Help - &Lat/Long Input");
    ASSERT_TRUE(latLong->isEnabled());
    latLong->trigger();
    ASSERT_TRUE(windows().isOpen("Form49"));
    EXPECT_EQ(windows().find("Form49")->windowTitle(), "Latitude/Longitude Format for Input");
    EXPECT_EQ(messages->beeps, 0);
}

// After an edit, every window that reads the database finds the change at once, also
// when it was open before the edit.
TEST_F(EditorsTest, EveryReaderSeesAnEditWithoutARestart) {
    saveSettings(folder(), prepareSettings(testAircraft("13E"), homeAt(kBoise)));
    startWithDatabase();
    for (const char* reader : {"Form2", "Form5", "Form14", "Form201", "Form3", "Form6", "Form501", "Form7", "Form17"})
        windows().show(reader);

    // Changed, added and removed records of both databases.
    search("form301", "BOI");
    box("form301", 5)->setText("BOISE NEW TERMINAL");
    press("form301", "Command5");
    fill("form301", {"S78", "IDAHO", "EMMETT", "EMMETT MUNI", "43-50-59.0000N", "116-32-35.000W", "2350", "15E",
                     "1;11/29", "1;2700", "1;60", "1;ASPH"});
    press("form301", "Command4");
    search("form301", "U86");
    press("form301", "Command3");
    search("Form302", "DNJ");
    fill("Form302",
         {"EMT", "IDAHO", "EMMETT", "EMMETT", "43-51-00.0000N", "116-30-00.000W", "15E", "NDB", "385", "2300"});
    press("Form302", "Command3");
    search("Form302", "DNJ");
    press("Form302", "Command4");
    ASSERT_TRUE(messages->texts().isEmpty()) << messages->texts().join("; ").toStdString();

    // The airport lookup.
    auto lookUp = [&](const char* form, const char* key) {
        box(form, 1)->setText(key);
        press(form, "Command1");
    };
    lookUp("Form2", "BOI");
    EXPECT_EQ(box("Form2", 4)->text(), "BOISE NEW TERMINAL");
    lookUp("Form2", "S78");
    EXPECT_EQ(box("Form2", 4)->text(), "EMMETT MUNI");
    lookUp("Form2", "U86");
    EXPECT_EQ(box("Form2", 4)->text(), "Airport ID Not Found");
    // The navigation-aid lookup.
    lookUp("Form5", "EMT");
    EXPECT_EQ(box("Form5", 9)->text(), "NDB");
    lookUp("Form5", "DNJ");
    EXPECT_EQ(box("Form5", 4)->text(), "NO DATA FOUND FOR NAV ID");

    // The route plan reads the position files.
    auto arrival = [&](const char* key, const char* button) {
        box("Form14", 13)->setText(key);
        press("Form14", button);
        return box("Form14", 13)->text();
    };
    EXPECT_EQ(arrival("S78", "Command2"), "S78 (Apt)");
    EXPECT_EQ(box("Form14", 10)->text(), "43");
    EXPECT_EQ(box("Form14", 11)->text(), "50");
    EXPECT_EQ(arrival("U86", "Command2"), "* * *");
    EXPECT_EQ(arrival("EMT", "Command3"), "EMT (Nav Aid)");
    EXPECT_EQ(arrival("DNJ", "Command3"), "* * *");

    // So does the preferences' departure search.
    box("Form501", 14)->setText("S78");
    press("Form501", "Command3");
    EXPECT_EQ(box("Form501", 15)->text(), "43-50-59.0000N");

    // The planner finds the added airport and no longer the deleted one.
    box("Form201", 1)->setText("BOI");
    box("Form201", 2)->setText("S78");
    press("Form201", "Command1");
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("; ").toStdString();
    box("Form201", 2)->setText("U86");
    press("Form201", "Command1");
    EXPECT_EQ(messages->texts(), QStringList{"To Airport Identifier Not Found"});

    // The landing-site search around Boise: Emmett within 50 miles, Murphy no longer.
    messages->messages.clear();
    box("Form7", 1)->setText("BOI");
    box("Form7", 2)->setText("50");
    press("Form7", "Command1");
    ASSERT_TRUE(messages->texts().isEmpty()) << messages->texts().join("; ").toStdString();
    auto* sites = control<QListWidget>("Form48", "List1");
    const QStringList siteLines = listLines(sites);
    EXPECT_TRUE(siteLines.contains("(S78) - IDAHO - EMMETT")) << siteLines.join("\n").toStdString();
    EXPECT_TRUE(siteLines.contains("    BOISE NEW TERMINAL")) << siteLines.join("\n").toStdString();
    EXPECT_FALSE(siteLines.join("\n").contains("U86")) << siteLines.join("\n").toStdString();

    // The data map around Boise: the same, and the added beacon.
    box("Form17", 1)->setText("BOI");
    box("Form17", 2)->setText("50");
    control<QCheckBox>("Form17", "Check1")->setChecked(false);
    press("Form17", "Command1");
    ASSERT_TRUE(messages->texts().isEmpty()) << messages->texts().join("; ").toStdString();
    auto listed = [&](const char* form) { return listLines(control<QListWidget>(form, "List1")).join("\n"); };
    EXPECT_TRUE(listed("Form18").contains("EMMETT IDAHO (S78)")) << listed("Form18").toStdString();
    EXPECT_TRUE(listed("Form18").contains("  BOISE NEW TERMINAL")) << listed("Form18").toStdString();
    EXPECT_FALSE(listed("Form18").contains("U86")) << listed("Form18").toStdString();
    EXPECT_TRUE(listed("Form19").contains("(EMT)  City = EMMETT IDAHO")) << listed("Form19").toStdString();

    // The searches by state.
    auto stateLines = [&](const char* form) {
        auto* states = control<QListWidget>(form, "List2");
        const auto idaho = states->findItems("IDAHO", Qt::MatchExactly);
        EXPECT_EQ(idaho.size(), 1);
        if (idaho.isEmpty()) return QString();
        states->setCurrentItem(idaho.first());
        emit states->itemClicked(idaho.first());
        return listLines(control<QListWidget>(form, "List1")).join("\n");
    };
    const QString airports = stateLines("Form3");
    EXPECT_TRUE(airports.contains("EMMETT MUNI   (S78)")) << airports.toStdString();
    EXPECT_TRUE(airports.contains("BOISE NEW TERMINAL")) << airports.toStdString();
    EXPECT_FALSE(airports.contains("U86")) << airports.toStdString();
    const QString navAids = stateLines("Form6");
    EXPECT_TRUE(navAids.contains("EMMETT")) << navAids.toStdString();
    EXPECT_FALSE(navAids.contains("DONNELLY")) << navAids.toStdString();
}

} // namespace
} // namespace trelkin::testing

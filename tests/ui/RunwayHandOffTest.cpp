// Every list that hands a runway to the surface calculations, on the shipped Shawano,
// Wisconsin (EZS), whose longest runway is the 12,000 ft water lane "ALL/WAY": the lane
// names no direction, so the runway box is left empty, never a piece of its name, and
// neither calculation of the window then reports an error for what the lists put there.
#include "common/Settings.h"
#include "platform/PictureBox.h"
#include "support/PilotSettings.h"
#include "support/ProgramFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>
#include <string>

namespace trelkin::testing {
namespace {

constexpr HomeAirport kShawano{"EZS", "44-47-15.0504N", "088-33-37.732W", "Central Standard"};
constexpr const char* kSurface = "Form38";

class RunwayHandOffTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        for (const char* file : {"data.dat", "nav_1.dat", "state.dat"}) copyShippedFile(file);
        saveSettings(folder(), prepareSettings(testAircraft("4W"), homeAt(kShawano)));
        start();
    }

    QLabel* title() { return control<QLabel>(kSurface, "Label3"); }

    // The list's line that starts with `start` (leading blanks and all), or -1.
    static int rowStartingWith(const QListWidget* list, const QString& start) {
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->text().startsWith(start)) return row;
        return -1;
    }

    // The elevation line of the airport block that holds `row`: the nearest one above it.
    static int elevationLineAbove(const QListWidget* list, int row) {
        while (row >= 0 && !list->item(row)->text().contains("Elevation =")) --row;
        return row;
    }

    void searchAroundShawano() {
        windows().show("Form7");
        box("Form7", 1)->setText("EZS");
        box("Form7", 2)->setText("50"); // the plot's centre at (55, 55)
        press("Form7", "Command1");
    }
    void plotAroundShawano() {
        windows().show("Form17");
        box("Form17", 1)->setText("EZS");
        box("Form17", 2)->setText("50");
        press("Form17", "Command1");
    }
    // A planner run from Shawano to Green Bay, then the airport list of the enlargement of
    // its first miles, and Shawano's details from it.
    void planToGreenBay() {
        windows().show("Form201");
        box("Form201", 2)->setText("GRB");
        press("Form201", "Command1");
    }
    void showShawanoDetails() {
        planToGreenBay();
        emit control<PictureBox>("Form201", "Picture1")->mouseDown(1, 0, 10, 10);
        clickLineStartingWith(list("Form58"), "EZS ");
    }
};

TEST_F(RunwayHandOffTest, AWaterLaneLeavesTheRunwayBoxEmptyInEveryList) {
    struct Case {
        const char* form;            // the list's window
        std::function<void()> reach; // the pilot's way to the list
        const char* lane;            // how the lane's line starts
        bool laneLineHasElevation;   // else the pilot clicks the airport's elevation line first
        const char* title;
    };
    const Case cases[] = {
        {"Form2",
         [&] {
             windows().show("Form2");
             box("Form2", 1)->setText("EZS");
             press("Form2", "Command1");
         },
         "Rwy = ALL/WAY", true, "SHAWANO MUNICIPAL AIRPORT"},
        {"Form3",
         [&] {
             windows().show("Form3");
             clickLine(list("Form3", "List2"), rowStartingWith(list("Form3", "List2"), "WISCONSIN"));
         },
         "SHAWANO      RnWy", true, "SHAWANO"},
        {"Form48", [&] { searchAroundShawano(); }, "    Rwy = ALL/WAY", false, "Airport Surface Conditions"},
        {"Form60",
         [&] {
             searchAroundShawano();
             emit control<PictureBox>("Form7", "Picture2")->mouseDown(1, 0, 55, 55); // the centre
         },
         "    Rwy = ALL/WAY", false, "Airport Surface Conditions"},
        {"Form18", [&] { plotAroundShawano(); }, "  Rwy = ALL/WAY", false, "Airport Surface Conditions"},
        {"Form61",
         [&] {
             plotAroundShawano();
             emit control<PictureBox>("Form17", "Picture1")->mouseDown(1, 0, 55, 55); // the centre
         },
         "    Rwy = ALL/WAY", false, "Airport Surface Conditions"},
        {"Form202", [&] { planToGreenBay(); }, "  Rwy = ALL/WAY", false, "Airport Surface Conditions"},
        {"Form63", [&] { showShawanoDetails(); }, "  Rwy = ALL/WAY", false, "Airport Surface Conditions"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        // The surface calculations still show another airport's runway.
        box(kSurface, 1)->setText("2871");
        box(kSurface, 5)->setText("10");
        title()->setText("BOISE");
        windows().find(kSurface)->hide();

        c.reach();
        ASSERT_TRUE(windows().isOpen(c.form));
        QListWidget* lines = list(c.form);
        const int lane = rowStartingWith(lines, c.lane);
        ASSERT_GE(lane, 0) << listLines(lines).join("\n").toStdString();
        ASSERT_TRUE(lines->item(lane)->text().contains("ALL/WAY"));
        if (!c.laneLineHasElevation) clickLine(lines, elevationLineAbove(lines, lane));
        clickLine(lines, lane);

        EXPECT_TRUE(windows().find(kSurface)->isVisible());
        EXPECT_EQ(title()->text(), c.title);
        EXPECT_EQ(box(kSurface, 1)->text(), "813");
        EXPECT_EQ(box(kSurface, 5)->text(), "");
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("; ").toStdString();

        // No crosswind without a runway direction, and nothing reported; the density
        // altitude of the field is there to compute.
        box(kSurface, 8)->setText("5 kts; 5 mph");
        box(kSurface, 4)->setText("????");
        press(kSurface, "Command2");
        press(kSurface, "Command1");
        EXPECT_EQ(box(kSurface, 8)->text(), "???");
        EXPECT_EQ(box(kSurface, 5)->text(), "");
        EXPECT_EQ(box(kSurface, 4)->text(), " * 1005 * ");
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join("; ").toStdString();
        EXPECT_EQ(messages->beeps, 0);
        windows().close(c.form);
        settle();
    }
}

} // namespace
} // namespace trelkin::testing

/*
 * Checks the weight and balance window Form29 against aircraft profiles written to crft.dat before
 * it is shown. At load the form fills weight and arm boxes from the profile. Command1 and Command2
 * turn a fuel and an oil amount into weights. Command3 puts total moment over total weight in box
 * 17 and total weight in box 18, warning when the total is above the profile's gross weight. Tests
 * write the file, open or reshow the form, then check boxes, messages and beeps.
 */
#include "common/Settings.h"
#include "platform/Form.h"
#include "platform/Printing.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <filesystem>
#include <memory>

namespace trelkin::testing {
namespace {

constexpr const char* kAboveGross = "Aircraft Load Above Gross Weight";
constexpr const char* kZeroTotal = "Possible Input Error Total Weight is Zero or Negative";
constexpr const char* kInputError = "Unanticipated Error Please Check Input Values";
constexpr const char* kDataError = "Possible data error. Check for file crft.dat";

class WeightBalanceTest : public ProgramFixture {
protected:
    WeightBalanceTest() : ProgramFixture("Form29") {}
    // Each value distinct, so a box filled from the wrong item shows.
    static AircraftProfile profile() {
        AircraftProfile p;
        p.cruiseSpeed = "120";
        p.fuelFlowGph = "8";
        p.grossWeight = "2300";
        // Written as 1500.0 but expected as 1500 in box 1, so the value is reformatted on load.
        p.emptyWeight = "1500.0";
        p.armAircraft = "85";
        p.armPilotCopilot = "80.5";
        p.armPassengers12 = "118";
        p.armPassengers34 = "142";
        p.armFuel = "95";
        p.armOil = "-15";
        p.armBaggage = "160";
        p.totalFuel = "40";
        p.magneticVariation = "13E";
        return p;
    }
    // start() first, then its messages are dropped so only those of the form's own load are
    // counted, then the form is shown.
    void open() {
        start();
        messages->messages.clear();
        windows().show("Form29");
    }
    QStringList boxes(std::initializer_list<int> numbers) {
        QStringList texts;
        for (int n : numbers) texts << box(n)->text();
        return texts;
    }
};

TEST_F(WeightBalanceTest, OpensWithTheProfileWeightArmsAndFuel) {
    // The profile is on disk before open(); the tests that change it close and reshow the form to
    // have it read again.
    writeFile("crft.dat", profile().line());
    open();
    EXPECT_EQ(windows().get("Form29")->windowTitle(), "Weight and Balance");
    EXPECT_TRUE(messages->texts().isEmpty());
    // Aircraft, fuel, oil, pilot, passengers 1-2 and 3-4, baggage: weight then arm.
    EXPECT_EQ(boxes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}),
              QStringList({"1500", "85", "", "95", "", "-15", "", "80.5", "", "118", "", "142", "", "160"}));
    // Box 15 holds the fuel amount, 40, while the fuel weight in box 3 stays empty until
    // converted.
    EXPECT_EQ(box(15)->text(), "40");
    EXPECT_EQ(boxes({16, 17, 18}), QStringList({"", "", ""}));
}

TEST_F(WeightBalanceTest, ConvertersFillTheFuelAndOilWeights) {
    writeFile("crft.dat", profile().line());
    open();
    press("Command1");
    // 40 in box 15 becomes 240 and 8 in box 16 becomes 14, factors of 6 and 1.75.
    EXPECT_EQ(box(3)->text(), "240");
    box(16)->setText("8");
    press("Command2");
    EXPECT_EQ(box(5)->text(), "14");
    EXPECT_TRUE(messages->texts().isEmpty());

    const struct {
        const char* button;
        int amountBox;
        int weightBox;
        const char* message;
        const char* kept;
    } converters[] = {
        {"Command1", 15, 3, "Possible Input Error Check Fuel Amount", "240"},
        {"Command2", 16, 5, "Possible Input Error Check Oil Amount", "14"},
    };
    for (const auto& c : converters) {
        // An empty or non-numeric amount is refused with that converter's message and one beep;
        // the weight box keeps the last good conversion.
        for (const char* bad : {"", "forty"}) {
            SCOPED_TRACE(std::string(c.button) + " \"" + bad + "\"");
            clearMessages();
            box(c.amountBox)->setText(bad);
            press(c.button);
            EXPECT_EQ(messages->texts(), QStringList({c.message}));
            EXPECT_EQ(messages->beeps, 1);
            EXPECT_EQ(box(c.weightBox)->text(), c.kept);
        }
    }
}

TEST_F(WeightBalanceTest, CalculateComparesWithTheGrossWeightAndStillShowsTheResult) {
    AircraftProfile p = profile();
    p.grossWeight = "1900";
    writeFile("crft.dat", p.line());
    open();
    box(3)->setText("240");
    box(7)->setText("170");
    box(5)->setText(""); // the oil left empty counts nothing

    // 1910 pounds is over 1900: the warning first, then the results.
    press("Command3");
    EXPECT_EQ(messages->texts(), QStringList({kAboveGross}));
    EXPECT_TRUE(messages->messages[0].style.title.isEmpty());
    EXPECT_EQ(messages->beeps, 0);
    // Moments 1500 x 85 + 240 x 95 + 170 x 80.5 = 163985, and 163985 / 1910 = 85.856, shown as
    // 85.86.
    EXPECT_EQ(boxes({17, 18}), QStringList({"85.86", "1910"}));

    clearMessages();
    box(7)->setText("150");
    press("Command3");
    EXPECT_TRUE(messages->texts().isEmpty());
    // With 150: 162375 / 1890 = 85.91, and 1890 is within 1900, so there is no message.
    EXPECT_EQ(boxes({17, 18}), QStringList({"85.91", "1890"}));
}

TEST_F(WeightBalanceTest, AWeightWithoutAnArmStillCountsAgainstTheGrossWeight) {
    writeFile("crft.dat", profile().line()); // gross 2300
    open();
    press("Command1"); // 40 gallons of fuel: 240 lb
    box(7)->setText("340");
    box(13)->setText("300"); // baggage stowed where the sheet has no arm for it
    // Arm 0 keeps the baggage moment at zero while its weight still adds to the total.
    box(14)->setText("0");
    press("Command3");
    // 1500 + 240 + 340 + 300 = 2380 lb: over gross, though the baggage adds no moment.
    EXPECT_EQ(messages->texts(), QStringList({kAboveGross}));
    EXPECT_EQ(boxes({17, 18}), QStringList({"74.65", "2380"})); // 177670 / 2380

    clearMessages();
    box(14)->setText(""); // an empty arm counts 0 the same way
    press("Command3");
    EXPECT_EQ(messages->texts(), QStringList({kAboveGross}));
    EXPECT_EQ(boxes({17, 18}), QStringList({"74.65", "2380"}));
}

TEST_F(WeightBalanceTest, EmptyItemsOfTheProfileReadAsZeroAndTheRestStillLoads) {
    const struct {
        const char* what;
        std::string AircraftProfile::*item;
        const char* rearArm; // what the rear-seat arm box shows
        bool aboveGross;     // 1500 lb against the gross weight read
    } cases[] = {
        {"an empty rear-seat arm", &AircraftProfile::armPassengers34, "0", false},
        {"an empty gross weight", &AircraftProfile::grossWeight, "142", true},
        {"an empty fuel flow", &AircraftProfile::fuelFlowGph, "142", false},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AircraftProfile p = profile();
        // The pointer to member empties just the one item each case names.
        p.*c.item = "";
        writeFile("crft.dat", p.line());
        // Closed and shown again so the form reads the newly written file.
        windows().close("Form29");
        settle();
        clearMessages();
        windows().show("Form29");
        EXPECT_TRUE(messages->texts().isEmpty());
        EXPECT_EQ(boxes({1, 2, 4, 6, 8, 10, 12, 14, 15}),
                  QStringList({"1500", "85", "95", "-15", "80.5", "118", c.rearArm, "160", "40"}));

        // Calculate works; without a gross weight every load is above it.
        press("Command3");
        EXPECT_EQ(messages->texts(), c.aboveGross ? QStringList({kAboveGross}) : QStringList());
        // Only the aircraft's 1500 at arm 85 is loaded, so every case gives 85 and 1500.
        EXPECT_EQ(boxes({17, 18}), QStringList({"85", "1500"}));
    }
}

TEST_F(WeightBalanceTest, NoWeightShowsErrorInBothResults) {
    writeFile("crft.dat", profile().line());
    open();
    // With box 1 cleared and no other weight entered, the total is 0; both results read ERROR and
    // the message comes without a beep.
    box(1)->setText("");
    press("Command3");
    EXPECT_EQ(messages->texts(), QStringList({kZeroTotal}));
    EXPECT_EQ(messages->beeps, 0);
    EXPECT_EQ(boxes({17, 18}), QStringList({"ERROR", "ERROR"}));
}

TEST_F(WeightBalanceTest, ABoxThatIsNotANumberLeavesTheResults) {
    writeFile("crft.dat", profile().line());
    open();
    press("Command3");
    const QStringList before = boxes({17, 18});
    ASSERT_EQ(before, QStringList({"85", "1500"}));
    // Box 9 is a weight and box 14 an arm; each gets a non-number in turn and is put back
    // afterwards, so the second case sees only its own bad box.
    for (int n : {9, 14}) {
        SCOPED_TRACE(n);
        clearMessages();
        const QString kept = box(n)->text();
        box(n)->setText("lots");
        press("Command3");
        EXPECT_EQ(messages->texts(), QStringList({kInputError}));
        EXPECT_EQ(messages->beeps, 1);
        EXPECT_EQ(boxes({17, 18}), before);
        box(n)->setText(kept);
    }
}

TEST_F(WeightBalanceTest, WithoutAReadableProfileEveryLoadIsAboveGross) {
    const struct {
        const char* what;
        const char* content; // nullptr: no crft.dat
    } cases[] = {
        {"no crft.dat", nullptr},
        {"a short record", "\"120\",\"8\",\"2300\",\"1500\"\r\n"},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(folder() / "crft.dat");
        if (c.content) writeFile("crft.dat", c.content);
        windows().close("Form29");
        settle();
        clearMessages();
        windows().show("Form29");
        EXPECT_EQ(messages->texts(), QStringList({kDataError}));
        EXPECT_EQ(messages->beeps, 1);
        // The boxes the profile would fill stay empty.
        for (int n : {1, 2, 4, 15}) EXPECT_EQ(box(n)->text(), "") << n;

        clearMessages();
        box(1)->setText("10");
        box(2)->setText("1");
        // 10 lb at arm 1 gives a mean arm of 1 and a total of 10; with no gross weight read, the
        // warning still comes.
        press("Command3");
        EXPECT_EQ(messages->texts(), QStringList({kAboveGross}));
        EXPECT_EQ(boxes({17, 18}), QStringList({"1", "10"}));
    }
}

TEST_F(WeightBalanceTest, AnItemThatIsNotANumberStopsFillingButKeepsTheGrossWeight) {
    AircraftProfile p = profile();
    p.armFuel = "n/a"; // the fourth box filled
    writeFile("crft.dat", p.line());
    open();
    EXPECT_EQ(messages->texts(), QStringList({kDataError}));
    // Boxes 1, 2 and 15 are filled, while box 4, whose item is not a number, and box 6 stay empty.
    EXPECT_EQ(boxes({1, 2, 15, 4, 6}), QStringList({"1500", "85", "40", "", ""}));

    // The gross weight was read before the failure: 1500 is within it.
    clearMessages();
    press("Command3");
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(boxes({17, 18}), QStringList({"85", "1500"}));
}

TEST_F(WeightBalanceTest, HasOnlyItsPrintMenu) {
    writeFile("crft.dat", profile().line());
    open();
    Form* form = windows().get("Form29");
    QStringList names;
    for (QAction* action : form->menuBar()->actions()) names << action->objectName() + " " + action->text();
    // The print action is the window's only menu item.
    EXPECT_EQ(names, QStringList({"pfm29 &Print Form"}));
    // What printing does is checked with the other planning forms.
}

} // namespace
} // namespace trelkin::testing

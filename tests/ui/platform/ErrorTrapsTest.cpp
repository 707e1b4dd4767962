// Every message a window's error trap can show, and the test that shows it through the
// window. The tests below reach the messages no other test reached; the index after them
// names the test for every other one.
#include "platform/FileLists.h"
#include "support/PilotSettings.h"
#include "support/ProgramFixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <filesystem>
#include <string>

namespace trelkin::testing {
namespace {

class ErrorTrapsTest : public ProgramFixture {
protected:
    // Preferences as "Up Date Preferences" stores them, home at Boise.
    void savePreferences() { saveBoisePreferences(folder(), {}); }
    // A folder standing where a file goes: it can be neither read nor replaced.
    void blockFile(const std::string& name) {
        std::filesystem::remove(folder() / name);
        std::filesystem::create_directory(folder() / name);
    }
    // A click on a line the list must have.
    void clickLine(const char* form, const char* list, int row) {
        ASSERT_LT(row, control<QListWidget>(form, list)->count()) << form << " " << list;
        ProgramFixture::clickLine(form, list, row);
    }
};

// The regular routes: each file the window reads or writes, failing in turn.
TEST_F(ErrorTrapsTest, RegularRoutesTrapsOfTheLoadAndTheAdd) {
    savePreferences();
    writeFile("fltpln.dat", "\"Fm = A1  To = B2  Dx = 104  Tc = 90  Mv = 16E\"\r\n");
    std::filesystem::remove(folder() / "loc.dat");
    start();

    // The profile reads, the routes read, the home location does not.
    windows().show("Form43");
    EXPECT_EQ(messages->texts(), QStringList({"Possible data file error.  Check file crft.dat"}));
    EXPECT_EQ(messages->beeps, 1);
    EXPECT_EQ(control<QListWidget>("Form43", "List1")->count(), 1);

    // The routes file can no longer be replaced: the add fails and the list keeps its line.
    clearMessages();
    blockFile("fltpln.dat");
    press("Form43", "Command2");
    EXPECT_EQ(messages->texts(), QStringList({"Some Kind of Error Occured; Possibly File Related"}));
    EXPECT_EQ(messages->beeps, 1);
    EXPECT_EQ(control<QListWidget>("Form43", "List1")->count(), 1);

    // Opened again, the routes file cannot be read.
    windows().close("Form43");
    settle();
    clearMessages();
    windows().show("Form43");
    EXPECT_TRUE(messages->texts().contains("Some Kind of Error Occured; Possibly File Related"));
    EXPECT_EQ(control<QListWidget>("Form43", "List1")->count(), 0);
    EXPECT_TRUE(std::filesystem::is_directory(folder() / "fltpln.dat"));
}

// The route plan: a leg number that is not a number, and a navigation-aid line whose
// position does not read.
TEST_F(ErrorTrapsTest, RoutePlanTrapsOfTheFlightLogAndTheStationPick) {
    savePreferences();
    writeFile("nav_2.dat", "\"ABC\",\"forty north\",\"100-00-00.000W\",\"10E\"\r\n"
                           "\"ABC\",\"42-00-00.000N\",\"102-00-00.000W\",\"12E\"\r\n");
    start();
    windows().show("Form14");
    clearMessages();

    box("Form14", "Text19")->setText("first");
    press("Form14", "Command4");
    EXPECT_EQ(messages->texts(), QStringList({"An Error Occured"}));
    EXPECT_EQ(messages->beeps, 1);

    box("Form14", "Text13")->setText("ABC");
    press("Form14", "Command3");
    ASSERT_TRUE(windows().isOpen("Form47"));
    EXPECT_EQ(box("Form14", "Text15")->text(), "12E");
    clearMessages();
    clickLine("Form47", "List1", 0);
    EXPECT_EQ(messages->texts(), QStringList({"An Unanticipated Error Occured"}));
    EXPECT_EQ(messages->beeps, 1);
    // The line that failed wrote nothing: the station shown before stays.
    EXPECT_EQ(box("Form14", "Text15")->text(), "12E");
    EXPECT_EQ(box("Form14", "Text13")->text(), "ABC (Nav Aid)");
}

// A pressure altitude within a hair of 0 at 59 F (the boxes are read in single precision,
// so the elevation makes up for 29.921 inHg not being exact): the iteration's first two
// values are equal and it cannot take a step. Each density-altitude window says so.
TEST_F(ErrorTrapsTest, DensityAltitudeThatCannotBeRefined) {
    writeFile("c172.roc", "\"Al = 0  Roc = 700  As = 70\"\r\n\"Al = 5000  Roc = 500  As = 75\"\r\n");
    start();
    const char* kElevation = "-0.000473022460312";
    struct Case {
        const char* form;
        std::vector<std::pair<const char*, const char*>> boxes;
        const char* title;
    };
    const Case cases[] = {
        {"Form30", {{"Text1", kElevation}, {"Text2", "29.921"}, {"Text3", "59"}, {"Text4", "0"}}, "Trelkin+"},
        {"Form38", {{"Text1", kElevation}, {"Text2", "59"}, {"Text3", "29.921"}}, "Trelkin+"},
        {"Form45", {{"Text1", kElevation}, {"Text2", "59"}, {"Text3", "3000"}, {"Text5", "29.921"}}, ""},
    };
    for (const Case& c : cases) {
        windows().show(c.form);
        if (std::string(c.form) == "Form45") {
            auto* files = control<FileListBox>("Form45", "File1");
            const auto found = files->findItems("c172.roc", Qt::MatchExactly);
            ASSERT_FALSE(found.isEmpty());
            files->setCurrentItem(found.front());
            emit files->clicked();
        }
        for (auto [name, text] : c.boxes) box(c.form, name)->setText(text);
        clearMessages();
        press(c.form, "Command1");
        ASSERT_EQ(messages->texts(), QStringList({"Iterative Solution Refinement Did Not Converge"})) << c.form;
        EXPECT_EQ(messages->messages.front().style.title, c.title) << c.form;
        EXPECT_EQ(messages->beeps, 0) << c.form;
    }
}

// The city list: a line that cannot be taken apart (a name holding the list's own marks)
// is refused, and the boxes keep what they held.
TEST_F(ErrorTrapsTest, CityLineThatCannotBeTakenApart) {
    writeFile("state.dat", "\"ZZ\",\"NOWHERE\"\r\n");
    writeFile("ZZ.cty", "\"Population lat-long = +X/1* TOWN\",5,43.5,116.25\r\n\"REAL\",10,40.5,90.25\r\n");
    savePreferences();
    start();
    windows().show("Form37");
    clickLine("Form37", "List1", 0);
    clickLine("Form37", "List2", 1);
    ASSERT_EQ(box("Form37", "Text1")->text(), "REAL");
    clearMessages();
    clickLine("Form37", "List2", 0);
    EXPECT_EQ(messages->texts(), QStringList({"Possible Input Error In City Lat/Long List: Please Check Values"}));
    EXPECT_EQ(messages->beeps, 0);
    EXPECT_EQ(box("Form37", "Text1")->text(), "REAL");
}

// Index: every error-trap message of the windows built so far, by window, with the test
// that reaches it through the window ("ErrorTrapsTest" is this file).
//
// Form501 preferences
//   "Possible Input Error" (load) MainWindowTest.EveryEntryOpensItsWindowOnceItIsBuiltAndIsDisabledUntilThen "Possible
//   Input Error" (Up Date Preferences)  PreferencesTest.APositionThatDoesNotReadStoresNothingAndKeepsTheOldFiles
//   "Unanticipated Error; Check Airport Data File"
//   PreferencesTest.SearchFindsTheHomeAirportByItsWholeIdentifierInAnyCase "Possible Data Error Check Input File
//   aircrft.dat"    PreferencesTest.ACatalogueWithABlankLastLineFailsOnTheEntryItCountsLast "An Unanticipated Error
//   Occured" (catalogue click)    PreferencesTest.ClickingACatalogueLineCopiesItsValueInTheChosenUnits
// Form41 / Form42 aircraft data files
//   "Possible File Name Error or an Error on Preference Form ..."
//   AircraftDataFileTest.FailedSaveReportsAndClosesAndWritesNothingOutside "Possible Error in Data File Name"
//   AircraftDataFileTest.DeleteRemovesTheFileButLeavesItListed "Unanticipated Error with File Delete"
//   AircraftDataFileTest.DeleteRemovesTheFileButLeavesItListed
// Form43 regular routes
//   "Possible data file error.  Check file crft.dat" (profile)
//   MainWindowTest.EveryEntryOpensItsWindowOnceItIsBuiltAndIsDisabledUntilThen "Possible data file error.  Check file
//   crft.dat" (home)      ErrorTrapsTest.RegularRoutesTrapsOfTheLoadAndTheAdd "Possible File Error; Creating Flight
//   Plan Data File"        RegularRoutesTest.AMissingRoutesFileIsCreatedWithABlankRecord "Some Kind of
//   Error Occured; Possibly File Related" (load, add)  ErrorTrapsTest.RegularRoutesTrapsOfTheLoadAndTheAdd "Unexpected
//   error" (list click) RegularRoutesTest.ALineThatHoldsNoRouteChangesNothing "Error; Possible
//   No List Item Selected for Delete"            RegularRoutesTest.DeletingTheSelectedRouteRewritesTheFile
//   "Unanticipated Error Please Check Input Values" RegularRoutesTest.ACalculationThatFailsKeepsThePreviousResults "An
//   Error Occured" (to flight log) RegularRoutesTest.ALegGoesToTheFlightLogWithTheLastCalculation
//   "Possible Input Error Check <caption>" (a value that would not read back, add)
//                                        RegularRoutesTest.ARouteIsStoredOnlyWhenItsLineGivesBackEveryValue
// Form201 planner
//   "Unexpected error; Check crft.dat file" MainWindowTest.EveryEntryOpensItsWindowOnceItIsBuiltAndIsDisabledUntilThen
//   "Possible Input Error: Please Check Input Values", "Track Width Must Be Greater Than Zero",
//   "Ground Speed Zero or Less: Head Wind Exceeds Airspeed", "Total Fuel Must Exceed One Hour of Fuel Flow"
//                                                           PlannerTest.InputsThatStopTheCalculation
//   "To Airport Identifier Not Found", "From Airport Identifier Not Found"  PlannerTest.EndPointsThatAreNotFound
//   "Unexpected Error:  Check Input Data or Recalculate Parameters"
//                                                   PlannerTest.ScrollingBeforeACalculationNeverDrawsScratchFilesOfAnEarlierRun
// Form202 / Form203 path lists
//   "An Error Occured", "Possible List Selection Error"   PathListTest.ABrokenHandOffLineIsTrapped
// Form630 flight log
//   "A Printing Error Occured", "A Printier Error Occured"  FlightLogTest.PrintingFailuresShowTheirOwnMessages
//   "Some Kind of Error Occured; Possibly File Related"     FlightLogTest.AnAppendThatCannotWriteSaysSo
//   "Flight Log Limited to 20 Legs" FlightLogTest.TheLogHoldsTwentyLegsAndSaysSoWhenTheBoxAsksForMore
//   "Possible Input Error Check Leg <n> <column>" (append)
//                                        RegularRoutesTest.TheFlightLogAppendsNoLegThatWouldComeBackOtherwise
// Form14 / Form47 route plan
//   "Possible data file problem; check files form14.dat and crft.dat for problems"
//                                                      MainWindowTest.EveryEntryOpensItsWindowOnceItIsBuiltAndIsDisabledUntilThen
//   "Unanticipated Error Please Check Input Apt_2.Dat File ...", "... Nav_2 File ..."
//   RoutePlanTest.LookupFailuresShowTheirMessages "Unanticipated Error Please Check Input Lat/Lon Coordinate Values"
//   RoutePlanTest.AFailedCalculationKeepsThePreviousLegWhole "No List Item Selected"
//   RoutePlanTest.MenuCommandsTransferDeleteAndHelp "An Error Occured" (to flight log), "An Unanticipated Error
//   Occured" (Form47)
//                                                        ErrorTrapsTest.RoutePlanTrapsOfTheFlightLogAndTheStationPick
// Form100 wind correction
//   "Possible data file error.  Check file crft.dat"
//   MainWindowTest.EveryEntryOpensItsWindowOnceItIsBuiltAndIsDisabledUntilThen "Unanticipated Error Please Check Input
//   Values"    WindCorrectionTest.InputThatHasNoSolutionKeepsThePreviousResultsAndDrawsNothing "An Error Occured"
//   WindCorrectionTest.TheLegGoesToTheFlightLogWithItsBoxesAsShown
// Form20 / Form8 conversions
//   "Unanticipated Error Please Check Input Values" (time)  ConversionsTest.HoursAgainstHoursMinutesAndSeconds
//   "Possible Input Error; Check Time Zone Preferences "    ConversionsTest.Form20Menu
//   "Possible Input Error Check Input Bank Angle"      ConversionsTest.LoadFactorAndStallSpeedIncrease
//   "Possible Input Error Ceck Input Values"           ConversionsTest.RunwayCrosswindBeepsAndHasItsOwnMessage
//   "Possible input error check weight" / "length" / "gallons" / "quarts"  ConversionsTest.Form8ConvertsEachBoxBothWays
//   "Unanticipated Error, Please Check Input Values"
//   ConversionsTest.AFailedConverterStarsItsBoxAndFailsAgainUntilRetyped
// Form35 GMT clock:  "Possible Input Error; Check Time Zone Preferences "
//                             GmtClockTest.WithoutAHomeLocationItSaysSoAndRunsInMountainDaylightTime
// Form40 airspeeds
//   "Unanticipated Error Please Check Input Values"    AirspeedTest.InputThatDoesNotComputeKeepsTheOutput
//   "Possible data error.  Check data file crft.dat"   AirspeedTest.AProfileThatCannotBeReadIsReported
// Form30 density altitude
//   "Unanticipated Error Check Input Numbers"          DensityAltitudeTest.InputThatDoesNotComputeKeepsTheLastResult
//   "Iterative Solution Refinement Did Not Converge"   ErrorTrapsTest.DensityAltitudeThatCannotBeRefined
// Form38 surface calculations
//   "Unanticipated Error Check Input Numbers"          SurfaceCalculationsTest.DensityAltitude
//   "Possible Input Error Check Input Values" SurfaceCalculationsTest.CrosswindInputErrorsFillEveryBoxWithStars
//   "Iterative Solution Refinement Did Not Converge"   ErrorTrapsTest.DensityAltitudeThatCannotBeRefined
// Form64 / Form65 weather:  "Possible Input Error"    WeatherConversionsTest.InputThatDoesNotConvertKeepsTheLastResult
// Calculator:  "Can't divide by zero", "Square Root of Zero or Negative Number. ..."
//                                                      CalculatorTest.TheDivisionMessageIsTitledAndTheRootMessageIsNot
// Form44 / Form45 climb tables and time to altitude
//   "Am Unanticipated Error Occured"                   TimeToAltitudeTest.EditorBuildsSavesReopensAndDeletesTables
//   "An Unanticipated Error Occured" (open, save, delete)  TimeToAltitudeTest.EditorRefusals
//   "Possible Data File Error"                         TimeToAltitudeTest.DefaultsFileListAndTheTimeToClimb
//   "Average Density Altitude Outside of Data Range; Modfiy ROC Data Table", "Altitude Problem Check Values",
//   "An Error - Check Altitudes and Tabulated R.O.C Data"   TimeToAltitudeTest.CalculationOutcomes
//   "Iterative Solution Refinement Did Not Converge"   ErrorTrapsTest.DensityAltitudeThatCannotBeRefined
// Form29 weight and balance
//   "Possible data error. Check for file crft.dat"     WeightBalanceTest.WithoutAReadableProfileEveryLoadIsAboveGross
//   "Possible Input Error Check Fuel Amount", "... Oil Amount"  WeightBalanceTest.ConvertersFillTheFuelAndOilWeights
//   "Unanticipated Error Please Check Input Values"    WeightBalanceTest.ABoxThatIsNotANumberLeavesTheResults
//   "Aircraft Load Above Gross Weight"   WeightBalanceTest.CalculateComparesWithTheGrossWeightAndStillShowsTheResult
//   "Possible Input Error Total Weight is Zero or Negative"  WeightBalanceTest.NoWeightShowsErrorInBothResults
// Form23 enroute
//   "Unanticipated error; check crft.dat file"         EnrouteTest.WithoutAReadableProfileTheBoxesStayEmpty
//   "Possible Input Error Check Table Values"          EnrouteTest.AnInputErrorChangesNoResult
//   "Calculated Total Enroute Time is Zero Minutes"    EnrouteTest.OpensWithTheProfileFuelBurnAndEmptyLegs
// Form22 flight plan (and the printing of Form22, Form23, Form25 to Form29, Form36)
//   "An Error Occured; Possible related to Data File faa.flt"  FlightPlanTest.ASaveThatFailsShowsItsMessage
//   "An error occured; Possibly related to file faa.flt" FlightPlanTest.AnOpenThatFailsShowsItsMessageAndChangesNoBox
//   "Possible Printer Error"   PlanningFormsTest.EachFormPrintsItsImageAndAFailedPrintSaysSoWithoutABeep
// Form37 / Form39 / Form54 cities
//   "Possible Error: Please State.dat File"            CitiesTest.LoadWithoutProfileKeepsTheStatesAndCountsInMiles
//   "Possible Error: Please Check State.dat File", "Possible Data Input Error: Please Check City Data Files"
//                                                      CitiesTest.CityDataReportsItsFilesWithoutBeeping
//   "Possible Input Error In City Lat/Long List: Please Check Values"
//                                  CitiesTest.CityDataReportsItsFilesWithoutBeeping (Form39),
//                                  ErrorTrapsTest.CityLineThatCannotBeTakenApart (Form37)
//   "Unanticipated Error Please Check Input Lat/Lon Coordinate Values"
//                                                      CitiesTest.CalculateRightAfterAStateClickFailsAndKeepsTheLastResult
// Form3 / Form6 state searches
//   "Possible Error: Please State.dat File" StateSearchTest.AStateFileThatCannotBeReadKeepsTheStatesBeforeTheFault
//   "Unexpected Error Check Airport Data File", "Unexpected error Please Check Input Data"
//                             StateSearchTest.ADatabaseFileThatCannotBeReadSaysSoAndKeepsTheLinesBeforeTheFault
// Form2 / Form5 / Form55 lookups
//   "Possible Data Input Error; Check Data File"       LookupTest.LoadWithoutTheHomeLocationSaysSo
//   "Unanticipated Error Please Check Input File Data.Dat"  LookupTest.LookupFailuresShowTheirMessage
//   "Unanticipated Error Check Nav_1.dat Data File"
//                             LookupTest.ANavAidFileThatCannotBeReadSaysSoAndKeepsTheMatchesBeforeTheFault
//   "Possible List Selection Error" (every list handing a line to Form38)  LookupTest.TheSharedHandOffOfResultLines
// Form7 / Form48 / Form60 landing sites (each message with its test: LandingSitesTest's file header)
//   "Possible Error: Please State.dat File"            LandingSitesTest.LoadFailuresKeepTheBoxDefaults
//   "Possible Data Input Error: Please Check City Data Files",
//   "Possible Input Error In City Lat/Long List: Please Check Values",
//   "Possible Input Error: Please Check Input Values"  LandingSitesTest.EveryTrapShowsItsMessage
//   "Identifier Not Found"                  LandingSitesTest.AnIdentifierNotFoundLeavesAnEmptyPlotThatListsNothing
//   "Possible List Selection Error"         LandingSitesTest.ResultLinesOpenTheSurfaceCalculations
// Form620 / Form601 FAA reductions
//   "An Unanticipated Error Occured" (reduction)
//   FaaReductionWindowTest.AFailedReductionReportsAndLeavesThePreviousFiles
// form301 / Form302 record editors (their checks and not-found messages too): the index at
//   the head of tests/ui/navdb/EditorsTest.cpp; the Form57 pick is silent
//   (EditorsTest.SearchesFillTheBoxesAndTheNavAidPickerListsEveryMatch)
// Form800 US macro map
//   "An Error Occured during Loading"                  MacroMapTest.WithoutAProfileTheMapStillOpensInStatuteMiles
//   the map background and the legs beep without a message  MacroMapTest.AnOutlineThatCannotBeDrawnBeepsWithoutAMessage
// Form700 operating costs: the index at the head of tests/ui/planningforms/OperatingCostsTest.cpp
// Form17 data map, Form18 / Form19 / Form61 / Form62 its lists: the index at the head of
//   tests/ui/navdb/DataMapTest.cpp
//
// Traps no input can reach: their bodies only copy a text between two controls or lay
// out the window, and nothing in them can fail. They stay as the window's last guard.
//   Form42 "An Unanticipated Error Occured" (file list click)
//   Form620 / Form601 "An Unanticipated Error Occured" (file list click)
//   Form44 "An Unexpected Error Occured" (adding a line to the table)
//   Form37 "Possible Text error; Check Values" (transfer of the three boxes)
//   Form630 "An Error Occured during Loading" (column layout)
//   Form2 "Possible Selection Error" (its list holds runway lines only, each with its "=")
//   Form19 (no report) and Form62 (a beep only): the clicked line into the map's strip

} // namespace
} // namespace trelkin::testing

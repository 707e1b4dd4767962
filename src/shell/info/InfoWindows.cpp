/*
 * Builds the information windows, each from one `InfoLayout` record. `InfoWindow` puts the topic's
 * picture in the upper left corner and a bold red title to its right. `addText` adds bold text
 * labels in the column beside the picture. `InfoTextWindow` adds one centred label and fills it
 * from a fixed string in load. Form12 instead adds four left-aligned labels, one per paragraph.
 * The window classes differ only in their layout record, their label names and their text.
 */
#include "shell/info/InfoWindows.h"

#include "platform/Controls.h"

#include <QLabel>

namespace trelkin {

namespace {

// The picture stands in the upper left corner; the title runs across the whole window
// above the text, which stands to the right of the picture.
constexpr int kMargin = 90;
// Worked layout: the picture is 480 twips square at 90 twips from the corner, and the text column
// begins 90 twips to its right, at 90 + 480 + 90 = 660.
constexpr int kPictureSize = 480;
constexpr int kTextLeft = kMargin + kPictureSize + 90;

// The texts live here as constants and reach their labels only in load, so a constructed but
// unloaded window shows empty labels.
constexpr const char* kIntroduction =
    "Trelkin+ was written to simplify the planning of flights into the high-altitude backcountry airstrips of the "
    "Idaho and Wyoming mountains, home of its makers, and into other mountain strips of the western United States.  "
    "Most of the visual calculation windows of the Trelkin+ package show aerial photographs of mountain regions.";

constexpr const char* kUnitConversions =
    "This subfunction converts from degrees C to degrees F, nautical miles to statute miles, pressure from inches of "
    "Hg to millibars, and decimal hours to hours, minutes and seconds.  The routine also converts these four units in "
    "reverse.  A large number of other useful aviation conversions are also provided";

constexpr const char* kFlightComputer =
    "The basic Trelkin flight computer has been modeled using the standard atmospheric equations and vector "
    "analyses.  The Trelkin function has been provided with:(1) a wind triangle for navigation, (2), an indicated and "
    "true airspeed conversion, and (3) density altitude.";
constexpr const char* kWindTriangle =
    "(1) Wind Triangle:  This subfunction calculates the magnetic heading and ground speed given the true course, "
    "wind direction and velocity, and magnetic variation. ";
constexpr const char* kAirspeeds =
    "(2) Airspeeds:  This subfunction converts true airspeed to indicated airspeed or vice versa.";
constexpr const char* kDensityAltitude =
    "(3) Density Altitude:  The density altitude is provided by this subfunction. ";

constexpr const char* kNavigationalData =
    "The navigational data base includes public use airports and navigational aids listed by the FAA.  It holds the "
    "facility data that a pilot needs to prepare a flight: identifiers, locations, elevations, magnetic variations, "
    "frequencies and runways.  The data base can be searched for all airports within a given distance of an airport, "
    "and the search returns the true course and distance to each one together with its runway lengths, headings and "
    "conditions.  Updated data bases can be built by downloading the current FAA airport and navigational aid data "
    "and rewriting it in the format of the files data.dat, apt_2.dat, nav_1.dat, and nav_2.dat found in the Trelkin+ "
    "folder.  There is no limit on the size of these data files.  The data base editor modifies the records of "
    "airports and navigational aids; all data must be typed in capital letters and in the same format as the FAA "
    "data.";

constexpr const char* kDataBaseSearches =
    "The data base can be searched to locate identifiers by state.  In addition the data base contains a listing of "
    "U.S. cities.  The search function permits one to locate airports near the listed cities.";

constexpr const char* kDataMap =
    "A data base map has been provided to assist in locating navigational aids and airports.  The data base map "
    "provides data on both airports and navigational aids and their general location from a specified airport "
    "identifier.  By checking the options one can limit data plotting to the state, listing only airports, or "
    "listing only navigational aids, or one can select no limits.";

constexpr const char* kPlanningForms =
    "Four types of flight planning forms have been provided.  These forms are a slightly modified FAA flight plan "
    "form, a form that contains enroute data, three weather (Wx) recording forms and a weight and balance form.  "
    "Each flight plan form can be printed and are sized so they can fit on a typical pilot kneeboard.  In addition to "
    "these four form types, a form also has been provided to keep track of aircraft operating costs.";

constexpr const char* kCrossCountry =
    "Any easy to use cross country flight track plotter has been developed for use with the Trelkin+ programs.  Given "
    "a departure and a destination airport and the width of a corridor, the plotter lists the navigational aids and "
    "airports that lie along the flight track to the destination airport.  The plotter is connected to the FAA data "
    "base that comes with Trelkin+, so no other data are needed.  All of the points found are plotted along the "
    "track, and the route can be scrolled from end to end so that the pilot can choose the best waypoints for the "
    "flight.  The routine does not choose the waypoints itself, since a manual selection made by the pilot is always "
    "best.";

// `kCentred` is used for the single-text windows, and `kLeft` for Form12's paragraphs.
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignTop;

} // namespace

InfoWindow::InfoWindow(const InfoLayout& layout)
    : Form(layout.name, layout.caption, layout.widthTwips, layout.heightTwips, FormStyle{.background = Qt::white}) {
    // The image box is made empty first, so the picture can then be painted at the box's actual
    // pixel size.
    auto* picture = makeImage(client(), "Image1", {}, kMargin, kMargin, kPictureSize, kPictureSize);
    picture->setPicture(artwork::infoPicture(picture->size(), layout.topic));
    // The title shares the text column's width: the client width less 660 and less the 90-twip
    // right margin. For a 5000-twip client it is 4250 twips wide.
    auto* heading = makeLabel(client(), layout.titleName, layout.title, kTextLeft, 60,
                              clientWidthTwips() - kTextLeft - kMargin, 300);
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setLettering(heading, "MS Sans Serif", 9.6, LetterWeight::Bold);
    setTextColor(heading, QColor(255, 0, 0));
}

QLabel* InfoWindow::addText(const QString& name, Qt::Alignment alignment, int top, int height) {
    // A height of 0 runs the label down to 60 twips above the client's bottom edge. For a
    // 1500-twip client and the default top of 360, it is 1500 − 360 − 60 = 1080 twips high.
    if (height == 0) height = clientHeightTwips() - top - 60;
    // Same left edge and width as the title, so the text sits squarely under it.
    auto* label = makeLabel(client(), name, "", kTextLeft, top, clientWidthTwips() - kTextLeft - kMargin, height);
    label->setAlignment(alignment);
    setLettering(label, "MS Sans Serif", 7.8, LetterWeight::Bold);
    return label;
}

// The text label is made only after the `InfoWindow` base exists, at the default top with height
// 0, so it fills the column to the bottom margin.
InfoTextWindow::InfoTextWindow(const InfoLayout& layout, const QString& textName, const char* text)
    : InfoWindow(layout), textLabel_(addText(textName, kCentred)), text_(text) {}

// Only a pointer to the constant text is kept. Load sets the label from it, so reloading always
// restores the same text.
void InfoTextWindow::load() { textLabel_->setText(text_); }

// Here the title label is named "Label2" and the text "Label1", the reverse of the other
// single-text windows.
Form4::Form4()
    : InfoTextWindow({"Form4", "Introduction", 5940, 1812, "Label2", "Introduction", artwork::InfoTopic::Introduction},
                     "Label1", kIntroduction) {}

Form10::Form10()
    : InfoTextWindow(
          {"Form10", "Unit Conversions", 5772, 1788, "Label1", "Unit Conversions", artwork::InfoTopic::Conversions},
          "Label2", kUnitConversions) {}

// Form12's four labels are stacked by hand: the summary at 360 to 960, the wind triangle at 1000
// to 1400, airspeeds at 1440 to 1680, and density altitude at 1710 to 1950. They are built in the
// order the members are declared, which the initializer list follows.
Form12::Form12()
    : InfoWindow({"Form12", "Trelkin Functions", 8208, 2412, "Label1", "Trelkin Functions",
                  artwork::InfoTopic::FlightComputer}),
      summary_(addText("Label5", kLeft, kTextTop, 600)), windTriangle_(addText("Label2", kLeft, 1000, 400)),
      airspeeds_(addText("Label3", kLeft, 1440, 240)), densityAltitude_(addText("Label4", kLeft, 1710, 240)) {}
// The paragraphs go in the same top-to-bottom order as the labels were laid out.
void Form12::load() {
    summary_->setText(kFlightComputer);
    windTriangle_->setText(kWindTriangle);
    airspeeds_->setText(kAirspeeds);
    densityAltitude_->setText(kDensityAltitude);
}

// The largest of the single-text windows, sized for the longest text.
Form15::Form15()
    : InfoTextWindow({"Form15", "Navigational Data", 7236, 2892, "Label1", "Navigational Data",
                      artwork::InfoTopic::NavigationData},
                     "Label2", kNavigationalData) {}

Form16::Form16()
    : InfoTextWindow(
          {"Form16", "Data Base Searches", 5976, 1644, "Label1", "Data Base Searches", artwork::InfoTopic::Searches},
          "Label2", kDataBaseSearches) {}

Form21::Form21()
    : InfoTextWindow({"Form21", "Data Map", 5652, 2040, "Label1", "Data Map", artwork::InfoTopic::DataMap}, "Label2",
                     kDataMap) {}

Form24::Form24()
    : InfoTextWindow({"Form24", "Flight Planning Forms", 5808, 2088, "Label1", "Flight Planning Forms",
                      artwork::InfoTopic::PlanningForms},
                     "Label2", kPlanningForms) {}

// The caption reads "Cross Country", but the title line says "Cross Country Flight Track".
Form31::Form31()
    : InfoTextWindow({"Form31", "Cross Country", 6360, 2868, "Label1", "Cross Country Flight Track",
                      artwork::InfoTopic::CrossCountry},
                     "Label2", kCrossCountry) {}

} // namespace trelkin

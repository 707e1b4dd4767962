#include "navdb/cities/Form39.h"

#include "crosscountry/routeplan/RoutePlanHandoff.h"
#include "navdb/cities/CityList.h"
#include "platform/Controls.h"
#include "platform/Palette.h"
#include "platform/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>

namespace trelkin {

namespace {

constexpr const char* kLoadMessage = "Possible Error: Please Check State.dat File";

} // namespace

// As in the distances between cities, the lists are wide enough for the longest state name
// and the longest line of the shipped city files.
Form39::Form39() : Form("Form39", "City Data", 10950, 5400) {
    QWidget* c = client();
    const int width = clientWidthTwips();

    makeLabel(c, "Label1", "STATE LIST", 120, 120, 2700, 255);
    stateList_ = makeListBox(c, "List1", 120, 390, 2700, 3300);
    connect(stateList_, &QListWidget::itemClicked, this, &Form39::List1_Click);
    makeLabel(c, "Label2", "STATE CITY DATA", 2940, 120, width - 3060, 255);
    cityList_ = makeListBox(c, "List2", 2940, 390, width - 3060, 3300);
    connect(cityList_, &QListWidget::itemClicked, this, &Form39::List2_Click);

    statusStrip_ = new StatusStrip(c, "Picture1", 120, 3810, width - 240, 255);
    statusStrip_->setForeColor(paletteColor(12));
    statusStrip_->setDrawWidth(3);

    auto* note = makeLabel(c, "Label3",
                           "NOTE:  First click on the State found in the State List.  To transfer the city data to "
                           "the Route Form click on the city of interest.",
                           120, 4170, width - 240, 510);
    note->setWordWrap(true);
}

void Form39::load() {
    guarded([&] { cities::addStateLines(stateList_); },
            [](const std::exception&) { Services::messages().show(kLoadMessage); });
}

void Form39::List1_Click() {
    WaitCursor hourglass;
    silently([&] {
        QListWidgetItem* item = stateList_->currentItem();
        if (!item) return;
        cities::listStateCities(cities::splitStateLine(stdtext(item->text())), cityList_, statusStrip_,
                                [](int) { return QString("Finished Data Input"); });
    });
}

void Form39::List2_Click() {
    guarded(
        [&] {
            QListWidgetItem* item = cityList_->currentItem();
            if (!item) return;
            // The whole line is taken apart before the route plan is touched, so a line
            // that cannot be used never leaves a new name beside the old position.
            const cities::CityChoice city = cities::splitCityLine(stdtext(item->text()));
            // City files hold no variation; the route plan shows its heading as unknown.
            routeplan::setArrival(
                {city.cityName, "???", cities::arrivalBoxes(city.latitude), cities::arrivalBoxes(city.longitude)});
        },
        [](const std::exception&) { Services::messages().show(cities::kCityLineMessage); });
}

} // namespace trelkin

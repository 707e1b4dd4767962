#pragma once
// How other windows read and write the preferences page ("Form501"): its twenty boxes and
// its distance units, as an aircraft data file (*.adf) holds them. The aircraft data file
// dialogs save the page into a file and put a file back onto it; neither touches the
// settings files, so what they put there is stored only by the page's own "Up Date
// Preferences".
//
// Header-only: it reaches the page through the window registry alone, creating it unseen
// when it is not open.
#include "common/AircraftDataFile.h"
#include "common/DistanceUnits.h"
#include "platform/QtText.h"
#include "platform/WindowRegistry.h"

#include <QLineEdit>
#include <QRadioButton>

#include <cstddef>

namespace trelkin::preferences {

inline constexpr const char* kPreferencesForm = "Form501";

// The page's boxes, "Text1" to "Text20" in this order: the aircraft profile's thirteen
// texts in the order crft.dat holds them, then the home location.
enum PreferenceBox {
    kCruiseSpeedBox,
    kFuelFlowBox,
    kGrossWeightBox,
    kEmptyWeightBox,
    kAircraftArmBox,
    kPilotArmBox,
    kFrontPassengersArmBox,
    kRearPassengersArmBox,
    kFuelArmBox,
    kOilArmBox,
    kBaggageArmBox,
    kTotalFuelBox,
    kMagneticVariationBox,
    kDepartureBox,
    kLatitudeBox,
    kLongitudeBox,
    kWindSpeedBox,
    kWindDirectionBox,
    kTimeZoneBox,
    kAircraftIdBox,
    kPreferenceBoxCount
};
static_assert(kPreferenceBoxCount == AircraftDataFile::textCount, "an aircraft data file holds every box");

inline QString preferenceBoxName(PreferenceBox box) { return QString("Text%1").arg(static_cast<int>(box) + 1); }

// The units options: "Statute Miles" and "Nautical Miles".
inline constexpr const char* kStatuteOption = "Option1";
inline constexpr const char* kNauticalOption = "Option2";

inline QLineEdit* preferencePageBox(PreferenceBox box) {
    return windows().control<QLineEdit>(kPreferencesForm, preferenceBoxName(box));
}

inline QRadioButton* preferencePageOption(const char* name) {
    return windows().control<QRadioButton>(kPreferencesForm, name);
}

// What the page shows. Units other than statute are stored when "Statute Miles" is not
// chosen.
inline AircraftDataFile preferencePage() {
    AircraftDataFile record;
    for (int box = 0; box < kPreferenceBoxCount; ++box)
        record.texts[static_cast<std::size_t>(box)] = stdtext(preferencePageBox(PreferenceBox(box)));
    record.distanceUnits = preferencePageOption(kStatuteOption)->isChecked() ? 0 : 1;
    return record;
}

// Puts a record onto the page: every box, then the units option (choosing one clears the
// other).
inline void showOnPreferencePage(const AircraftDataFile& record) {
    for (int box = 0; box < kPreferenceBoxCount; ++box)
        preferencePageBox(PreferenceBox(box))->setText(qtext(record.texts[static_cast<std::size_t>(box)]));
    preferencePageOption(isNautical(distanceUnitOf(record.distanceUnits)) ? kNauticalOption : kStatuteOption)
        ->setChecked(true);
}

} // namespace trelkin::preferences

#pragma once
// The saved flight plan, faa.flt: one record of the twenty box texts of the flight plan
// form, in the order of the boxes, each a quoted text exactly as typed.
//
// Several boxes take more than one line. A quoted text is read up to its closing quote,
// line ends included, so a line break inside a box is kept: it is written as the file's
// own CR LF and comes back as a plain line feed, the way the boxes hold it. A double
// quote would end its text early, so it is saved as a single quote.
#include "common/ItemLine.h"

#include <array>
#include <string>
#include <string_view>

namespace trelkin::flightplan {

inline constexpr const char* kFlightPlanFile = "faa.flt";

// The items in the order of the record, as the form numbers them.
enum Item {
    kAircraftIdentification,
    kAircraftType, // with its special equipment suffix
    kTrueAirspeed,
    kDeparturePoint,
    kProposedDeparture,
    kActualDeparture,
    kCruisingAltitude,
    kRoute,
    kDestination,
    kHoursEnroute,
    kMinutesEnroute,
    kRemarks,
    kFuelHours,
    kFuelMinutes,
    kAlternateAirports,
    kPilot, // name, address, telephone and home base
    kNumberAboard,
    kAircraftColour,
    kDestinationContact,
    kClosingFss, // the station to close the plan with on arrival
};
constexpr int kItems = kClosingFss + 1;
using FlightPlanTexts = std::array<std::string, kItems>;

// The record with its line end.
std::string flightPlanLine(const FlightPlanTexts& texts);

// The twenty texts of a saved plan. Throws Failure when the file holds fewer than twenty
// items; items after the twentieth are ignored.
FlightPlanTexts readFlightPlan(std::string content);

} // namespace trelkin::flightplan

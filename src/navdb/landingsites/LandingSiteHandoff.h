#pragma once
// How the landing-site windows write into one another: the search ("Form7") fills its
// result list "Local Airports" ("Form48") and, for a click on its plot, "Local Airport
// Data" ("Form60"); a line clicked in either list shows in the search's status strips.
//
// Header-only: it reaches these windows through the window registry alone.
#include "platform/Controls.h"
#include "platform/StatusStrip.h"
#include "platform/WindowRegistry.h"

#include <QListWidget>

#include <string>
#include <vector>

namespace trelkin::landingsites {

inline constexpr const char* kLandingSiteSearchForm = "Form7";
inline constexpr const char* kLocalAirportsForm = "Form48";
inline constexpr const char* kLocalAirportDataForm = "Form60";

// Shows one of the two result windows and gives its list for the search to fill.
inline QListWidget* showLocalList(const char* form) {
    windows().show(form);
    return windows().control<QListWidget>(form, "List1");
}

// Shows "Local Airport Data" and adds `lines` below the ones it already holds.
inline void addToLocalAirportData(const std::vector<std::string>& lines) {
    addLines(showLocalList(kLocalAirportDataForm), lines);
}

// A clicked result line in the search's main strip, its other strip cleared.
inline void showOnLandingSiteSearch(const QString& line) {
    windows().control<StatusStrip>(kLandingSiteSearchForm, "Picture1")->showLine(line);
    windows().control<StatusStrip>(kLandingSiteSearchForm, "Picture3")->cls();
}

} // namespace trelkin::landingsites

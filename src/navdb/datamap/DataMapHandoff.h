#pragma once
// How the data map's windows write into one another: the map ("Form17") fills its four
// lists ("Form18" airports, "Form19" navigation aids, "Form61" and "Form62" the points
// picked on the map), and a line clicked in any of those lists shows in the map's
// bottom strip.
//
// Header-only: it reaches the map and its lists through the window registry alone.
#include "platform/StatusStrip.h"
#include "platform/WindowRegistry.h"

#include <QListWidget>

namespace trelkin::datamap {

inline constexpr const char* kDataMapForm = "Form17";
inline constexpr const char* kAirportsForm = "Form18";
inline constexpr const char* kNavAidsForm = "Form19";
inline constexpr const char* kLocalAirportsForm = "Form61";
inline constexpr const char* kLocalNavAidsForm = "Form62";

// The result list of one of the map's list windows, which is created unseen when it is
// not open.
inline QListWidget* dataMapList(const char* form) { return windows().control<QListWidget>(form, "List1"); }

// Shows one of the map's list windows and gives its list for the map to fill.
inline QListWidget* showDataMapList(const char* form) {
    windows().show(form);
    return dataMapList(form);
}

// `line` in the map's bottom strip.
inline void showOnDataMap(const QString& line) {
    windows().control<StatusStrip>(kDataMapForm, "Picture2")->showLine(line);
}

} // namespace trelkin::datamap

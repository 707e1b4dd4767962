/*
 * Compares state names trimmed and without regard to case, for state-limited searches and lists by
 * state.
 */
#include "common/StateName.h"

#include "common/NumberText.h"

namespace trelkin {

bool sameStateName(std::string_view a, std::string_view b) { return toUpper(trim(a)) == toUpper(trim(b)); }

bool withinStateLimit(std::string_view recordState, std::string_view limit) {
    return trim(limit).empty() || sameStateName(recordState, limit);
}

bool inPickedState(std::string_view recordState, std::string_view picked) {
    // The untrimmed record name must appear inside the picked name, so "KANSAS " fails against
    // "KANSAS" even though the trimmed names are equal.
    return !recordState.empty() && sameStateName(recordState, picked) &&
           toUpper(picked).find(toUpper(recordState)) != std::string::npos;
}

} // namespace trelkin

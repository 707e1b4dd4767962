#pragma once
// The "State Limited" searches keep only the records of one state. A record belongs to
// the state when its state name is that state's whole name: KANSAS never takes ARKANSAS
// and VIRGINIA never takes WEST VIRGINIA, although each name is part of the other.
#include <string_view>

namespace trelkin {

// The same state: equal letter for letter once the blanks around each are gone, without
// regard to case.
bool sameStateName(std::string_view a, std::string_view b);

// A search limited to `limit` keeps the record. A limit that is empty (or only blanks)
// limits nothing.
bool withinStateLimit(std::string_view recordState, std::string_view limit);

// A list by state shows the records of the state picked from the list. The picked name
// always limits, even when it is blank, and a record's name must stand in it as written:
// blanks around the picked name do not count, blanks around the record's name do (a
// record of "KANSAS " is not in "KANSAS"). A record without a state is in no state.
bool inPickedState(std::string_view recordState, std::string_view picked);

} // namespace trelkin

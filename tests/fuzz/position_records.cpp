// apt_2.dat, nav_2.dat and the planner's apt.trk and nav.trk: position records.
#include "FuzzSupport.h"

#include "common/NavDatabase.h"

TRELKIN_FUZZ_RECORDS(trelkin::PositionRecord)

// tandrok.tmp and tdr2.tmp: the airports a landing-site search or the data map found.
#include "FuzzSupport.h"

#include "navdb/landingsites/LandingSites.h"

TRELKIN_FUZZ_RECORDS(trelkin::landingsites::LocalAirportRecord)

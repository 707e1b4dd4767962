// Aircraft data files (*.adf): a whole preferences page in one record.
#include "FuzzSupport.h"

#include "common/AircraftDataFile.h"

TRELKIN_FUZZ_RECORDS(trelkin::AircraftDataFile)

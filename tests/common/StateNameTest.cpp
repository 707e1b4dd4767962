#include "common/StateName.h"

#include <gtest/gtest.h>

namespace trelkin {
namespace {

TEST(StateNameTest, AStateLimitTakesTheWholeNameOnly) {
    struct Case {
        const char* record;
        const char* limit;
        bool kept;
    };
    const Case cases[] = {
        {"KANSAS", "KANSAS", true},
        {"ARKANSAS", "KANSAS", false}, // the limit's name is part of the record's
        {"KANSAS", "ARKANSAS", false},
        {"WEST VIRGINIA", "VIRGINIA", false},
        {"VIRGINIA", "WEST VIRGINIA", false},
        {"Kansas", "kANSAS", true},     // without regard to case
        {" KANSAS ", "KANSAS  ", true}, // blanks around either name
        {"NEW MEXICO", "NEW  MEXICO", false},
        {"", "KANSAS", false}, // a record without a state is in no state
        {"KANSAS", "", true},  // an empty limit limits nothing
        {"", "   ", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withinStateLimit(c.record, c.limit), c.kept)
            << '"' << c.record << "\" limited to \"" << c.limit << '"';
    EXPECT_FALSE(sameStateName("KANSAS", ""));
    EXPECT_TRUE(sameStateName("", " "));
}

} // namespace
} // namespace trelkin

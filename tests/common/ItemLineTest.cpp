#include "common/ItemLine.h"

#include <gtest/gtest.h>

namespace trelkin {
TEST(ItemLine, Placeholder) { EXPECT_EQ(RecordWriter().text("A").line(), "\"A\"\r\n"); }
}

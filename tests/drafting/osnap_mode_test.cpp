// The object-snap switch.
#include "drafting/osnap_mode.h"
#include "platform/ed/sysvar.h"
#include "tests/common/app_test.h"

namespace {

using OsnapModeTest = AppTest;

// Checks that setting the snap mode returns the previous value, so that passing it back in
// restores OSMODE.
TEST_F(OsnapModeTest, TheSnapSwitchGivesTheOldBitsBack) {
    int old = SetOsnapMode(1);
    EXPECT_EQ(1, SetOsnapMode(old));
    EXPECT_EQ(old, ed::sysvarInt("OSMODE", -1));
}

}  // namespace

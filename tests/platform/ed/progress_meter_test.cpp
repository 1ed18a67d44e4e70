// The progress meter at a terminal: its line shares the screen with the transcript, so text written
// while it shows, and the meter's closing, end its line; nothing runs on after a percentage.
#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include "platform/ed/print.h"
#include "tests/common/pty_session.h"

namespace {

// A command that shows the meter, prints while it runs (as commands sent on the way do), and closes it.
int meterWithOutput() {
    acedSetStatusBarProgressMeter("drawing", 1, 10);
    acedSetStatusBarProgressMeterPos(8);
    acutPrintf("\nCommand: _zoom\n");
    acedSetStatusBarProgressMeterPos(10);
    acedRestoreStatusBar();
    acutPrintf("Command: ");
    std::fflush(stdout);
    return 0;
}

TEST(ProgressMeterTest, MeterLineIsEndedBeforeTheTranscriptGoesOn) {
    PtySession pty(meterWithOutput);
    ASSERT_TRUE(pty.started());
    ASSERT_EQ(pty.finish(), 0);
    const std::string& out = pty.output;
    SCOPED_TRACE(out);
    EXPECT_NE(out.find("77%"), std::string::npos);
    EXPECT_NE(out.find("100%"), std::string::npos);
    EXPECT_EQ(out.find("%Command"), std::string::npos);
    // Each transcript line starts a line of the screen of its own.
    for (size_t at = out.find("Command"); at != std::string::npos; at = out.find("Command", at + 1)) {
        ASSERT_GT(at, 0u);
        EXPECT_EQ(out[at - 1], '\n');
    }
}

}  // namespace

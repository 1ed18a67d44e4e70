// The fourth layer for the menu window's tests: the application as it starts, with the frame
// installed (the tool-bar manager made) and no answers in the input stream; command lines handed to
// the host's main window are read back as typed ahead.
#pragma once
#include <string>
#include <vector>
#include "tests/common/app_test.h"

class FrameTest : public AppTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The command lines handed to the host's main window since the last call, as typed (each answer
    // the command line would read, code page 936).
    std::vector<std::string> SentLines() { return TypedAhead(); }
};

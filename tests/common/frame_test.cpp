// The frame installed for a test, as the host installs it when it loads the module.
#include "tests/common/frame_test.h"

#include "frame/frame_install.h"
#include "platform/input/stream.h"

void FrameTest::SetUp() {
    AppTest::SetUp();
    input::Stream::instance().close();
    frame::install();
}

void FrameTest::TearDown() {
    frame::uninstall();
    AppTest::TearDown();
}

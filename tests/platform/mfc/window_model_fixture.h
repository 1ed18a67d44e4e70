// What every window-model test starts from: an empty settings home of its own, no answers in the
// input stream, a caught transcript and an empty message-box log (the test support's first layer),
// and the test dialogs' resources loaded.
#pragma once
#include <filesystem>
#include <string>
#include "platform/input/stream.h"
#include "platform/mfc/afxwin.h"
#include "platform/text/encoding.h"
#include "tests/common/home_test.h"

class WindowModelTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        input::Stream::instance().close();
        home_ = Home();
        std::filesystem::create_directories(home_);
        static bool loaded = mfc::loadResourceScript(TRAVENNA_SOURCE_DIR "/tests/platform/mfc/resources/test_dialogs.rc");
        ASSERT_TRUE(loaded);
    }
    // Script lines are given in code page 936 and handed over as a UTF-8 script file holds them.
    void answers(const std::string& cp936) { Answers(cp936); }
    // Narrow literals are code page 936; files, scripts and the transcript are UTF-8.
    static std::string utf8(const std::string& cp936) { return text::toUtf8(cp936); }

    std::string home_;
};

// What every window-model test starts from: an empty settings home of its own, no answers in the
// input stream, a captured transcript and an empty message-box log.
#pragma once
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include "platform/input/stream.h"
#include "platform/mfc/afxwin.h"
#include "platform/text/encoding.h"
#include "platform/win/settings_home.h"

class WindowModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/travenna-mfc-XXXXXX";
        home_ = mkdtemp(pattern);
        win::setSettingsHome(home_);
        input::Stream::instance().close();
        input::setTranscriptSink([this](std::string_view utf8) { transcript_ += utf8; });
        win::messageBoxLog().clear();
        static bool loaded = mfc::loadResourceScript(TRAVENNA_SOURCE_DIR "/tests/platform/mfc/resources/test_dialogs.rc");
        ASSERT_TRUE(loaded);
    }
    void TearDown() override {
        input::setTranscriptSink(nullptr);
        input::Stream::instance().close();
        win::setSettingsHome("");
        std::filesystem::remove_all(home_);
    }
    // Script lines are given in code page 936 and handed over as a UTF-8 script file holds them.
    void answers(const std::string& cp936) { input::Stream::instance().setText(text::toUtf8(cp936)); }
    // Narrow literals are code page 936; files, scripts and the transcript are UTF-8.
    static std::string utf8(const std::string& cp936) { return text::toUtf8(cp936); }

    std::string home_;
    std::string transcript_;  // UTF-8
};

// Each test gets an empty settings home of its own.
#pragma once
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include "platform/input/stream.h"
#include "platform/text/encoding.h"
#include "platform/win/settings_home.h"

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/travenna-win-XXXXXX";
        home_ = mkdtemp(pattern);
        win::setSettingsHome(home_);
        input::Stream::instance().close();
        input::setTranscriptSink([this](std::string_view utf8) { transcript_ += utf8; });
    }
    void TearDown() override {
        input::setTranscriptSink(nullptr);
        input::Stream::instance().close();
        win::setSettingsHome("");
        std::filesystem::remove_all(home_);
    }
    std::string read(const std::string& relative) const {
        std::ifstream f(home_ + "/" + relative, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // Narrow literals are code page 936; files, scripts and the transcript are UTF-8.
    static std::string utf8(const std::string& cp936) { return text::toUtf8(cp936); }
    std::string home_;
    std::string transcript_;
};

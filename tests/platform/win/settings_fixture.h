// Each test gets an empty settings home of its own (made, as the test's folder is), no answers and
// a caught transcript: the test support's first layer.
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include "platform/input/stream.h"
#include "platform/text/encoding.h"
#include "tests/common/home_test.h"

class SettingsTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        input::Stream::instance().close();
        home_ = Home();
        std::filesystem::create_directories(home_);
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
};

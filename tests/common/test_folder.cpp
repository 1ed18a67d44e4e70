// Temporary folders named for the running test.
#include "tests/common/test_folder.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// "travenna-<suite>-<test>-": letters and digits of the names only (parameterised tests carry '/').
std::string Prefix() {
    std::string name = "travenna";
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
        for (const char* part : {info->test_suite_name(), info->name()}) {
            name += '-';
            for (const char* c = part; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        }
    }
    return name + '-';
}

}  // namespace

TestFolder::TestFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / (Prefix() + "XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder at " + pattern);
    path_ = pattern;
}

TestFolder::~TestFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

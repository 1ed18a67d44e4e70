// Every input a fuzz target keeps (its seeds and every input that ever failed) replays here as an
// ordinary test, so a fixed fault stays fixed. FUZZ_TARGET names the folder under fuzz/.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include "fuzz/fuzz_target.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> keptInputs() {
    std::vector<std::string> paths;
    for (const char* kind : {"seeds", "failures"}) {
        fs::path dir = fs::path(TRAVENNA_SOURCE_DIR) / "fuzz" / FUZZ_TARGET / kind;
        if (!fs::is_directory(dir)) continue;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.is_regular_file() && e.path().filename().string()[0] != '.') paths.push_back(e.path().string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::string testName(const std::string& path) {
    fs::path p(path);
    std::string name = std::string(FUZZ_TARGET) + "_" + p.parent_path().filename().string() + "_" + p.filename().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

class KeptInput : public ::testing::TestWithParam<std::string> {};

TEST_P(KeptInput, IsHandledSoundly) {
    std::ifstream f(GetParam(), std::ios::binary);
    ASSERT_TRUE(f) << GetParam();
    std::stringstream ss;
    ss << f.rdbuf();
    EXPECT_EQ(fuzz::checkInput(ss.str()), "") << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Fuzz, KeptInput, ::testing::ValuesIn(keptInputs()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return testName(i.param); });

}  // namespace

// The bar-shape scratch file: bars written in the record layout and read back as written (the grade
// field holding the grade or the kind), six decimals in the "C" form whatever the locale; a file
// ending early; each run's file its own, removed once done; a folder that refuses the file.
#include "caprebar/bar_shape_file.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ge/point.h"
#include "rebar/bar_sheet.h"
#include "tests/common/test_folder.h"

namespace {

// A folder of the test program's own, removed when it ends.
std::string Folder(const char* name) {
    static const TestFolder folder;
    return folder.path(name);
}

std::string Contents(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

RebarBar Straight(int number, int grade, double length, long count) {
    return GradedBar(number, grade, 12, count, length, {AcGePoint3d(5, -10.25, 0), AcGePoint3d(5 + length, -10.25, 0)});
}

// The file's contents once the bars have passed through it, and the bars read back.
struct Passed {
    std::string contents;
    std::vector<RebarBar> read;
};
Passed PassThrough(const ScratchFileKind& kind, const std::vector<RebarBar>& bars) {
    Passed passed;
    BarShapeFile file(kind);
    EXPECT_TRUE(file.Create(Folder("passed")));
    EXPECT_TRUE(file.PassThrough(bars, passed.read));
    passed.contents = Contents(file.Path());
    return passed;
}

TEST(BarShapeFile, BarsAreWrittenAndReadBackAsWritten) {
    RebarBar hooked = Straight(1, 1, 100, 3);
    hooked.startHookAngle = hooked.endHookAngle = 180;
    const std::vector<RebarBar> bars = {hooked, Straight(2, 2, 250.1254, 0)};
    // The cap beams' file holds the grade, the single-column cap beam's the kind: read back, both are
    // the bar's grade and kind.
    const struct {
        ScratchFileKind kind;
        const char* first;
        const char* second;
    } files[] = {
        {kCapBeamScratchFile, "1 1 ", "2 2 "},
        {kSingleColumnScratchFile, "1 0 ", "2 1 "},
    };
    for (const auto& k : files) {
        SCOPED_TRACE(k.kind.name);
        const Passed passed = PassThrough(k.kind, bars);
        EXPECT_EQ(passed.contents,
                  std::string(k.first) + "12.000000 100.000000 180.000000 180.000000 3 2\n5.000000 -10.250000\n"
                  "105.000000 -10.250000\n" + k.second +
                  "12.000000 250.125400 0.000000 0.000000 0 2\n5.000000 -10.250000\n255.125400 -10.250000\n");
        ASSERT_EQ(passed.read.size(), 2u);
        const RebarBar& a = passed.read[0];
        const RebarBar& b = passed.read[1];
        EXPECT_EQ(a.number, "1");
        EXPECT_EQ(a.grade, 1);
        EXPECT_EQ(a.kind, RebarKind::Plain);
        EXPECT_EQ(a.diameter, 12);
        EXPECT_EQ(a.startHookAngle, 180);
        EXPECT_EQ(a.endHookAngle, 180);
        EXPECT_EQ(a.count, 3);
        EXPECT_EQ(b.number, "2");
        EXPECT_EQ(b.grade, 2);
        EXPECT_EQ(b.kind, RebarKind::Ribbed);
        EXPECT_EQ(b.lengths[0], 250.1254);
        EXPECT_EQ(b.lengths[2], 250.1254);
        EXPECT_EQ(b.count, 0);
        ASSERT_EQ(b.points.size(), 2u);
        EXPECT_EQ(b.points[1].y, -10.25);
    }
    // What the file holds is what the details take: six decimals.
    RebarBar fine = Straight(1, 2, 1.0 / 3, 1);
    fine.points[1].x = 2.0 / 3;
    const Passed passed = PassThrough(kCapBeamScratchFile, {fine});
    ASSERT_EQ(passed.read.size(), 1u);
    EXPECT_EQ(passed.read[0].lengths[0], 0.333333);
    EXPECT_EQ(passed.read[0].points[1].x, 0.666667);
}

TEST(BarShapeFile, NumbersKeepTheirPointInAnyLocale) {
    // A locale that writes a decimal comma must not reach the file.
    const char* comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const Passed passed = PassThrough(kCapBeamScratchFile, {Straight(1, 1, 12.5, 1)});
    std::setlocale(LC_NUMERIC, "C");
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma here";
    ASSERT_EQ(passed.read.size(), 1u);
    EXPECT_EQ(passed.read[0].lengths[0], 12.5);
}

TEST(BarShapeFile, NoBarAndAnEarlyEnd) {
    EXPECT_TRUE(PassThrough(kCapBeamScratchFile, {}).read.empty());

    // A file that ends inside a vertex list hands the bar on with the vertices it has; a header cut
    // short ends the reading.
    const struct {
        const char* what;
        const char* text;
        std::vector<std::size_t> vertices;  // of each bar read
    } cases[] = {
        {"ends inside a vertex list", "1 2 25.000000 300.000000 0.000000 0.000000 4 3\n0 0\n10 0\n", {2}},
        {"a header cut short", "1 2 25 300 0 0 4 2\n0 0\n10 0\n2 2 25.000000\n", {2}},
        {"a header of no number", "1 2 25 300 0 0 4 2\n0 0\n10 0\n2 2 x 300 0 0 4 2\n0 0\n10 0\n", {2}},
        {"empty", "", {}},
    };
    std::filesystem::create_directories(Folder(""));
    const std::string path = Folder("ends.log");
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        { std::ofstream(path) << k.text; }
        std::FILE* cut = std::fopen(path.c_str(), "r");
        ASSERT_NE(cut, nullptr);
        std::vector<std::size_t> vertices;
        ReadBarShapes(cut, GradeField::Grade, [&](const RebarBar& bar) {
            EXPECT_EQ(bar.count, 4);
            vertices.push_back(bar.points.size());
            return true;
        });
        std::fclose(cut);
        EXPECT_EQ(vertices, k.vertices);
    }
}

// Two runs sharing one home each make a file of their own; a file is gone once closed, and the next
// run takes the first name again.
TEST(BarShapeFile, EachRunHasAFileOfItsOwn) {
    const std::string home = Folder("home");
    std::filesystem::remove_all(home);
    BarShapeFile first(kCapBeamScratchFile), second(kCapBeamScratchFile);
    ASSERT_TRUE(first.Create(home));
    ASSERT_TRUE(second.Create(home));
    EXPECT_EQ(first.Path(), home + "/CapBeam.log");
    EXPECT_EQ(second.Path(), home + "/CapBeam.2.log");
    std::vector<RebarBar> a, b;
    ASSERT_TRUE(first.PassThrough({Straight(1, 1, 100, 1)}, a));
    ASSERT_TRUE(second.PassThrough({Straight(1, 2, 200, 2), Straight(2, 2, 300, 3)}, b));
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].lengths[0], 100);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].lengths[0], 200);
    first.Close();
    EXPECT_FALSE(std::filesystem::exists(home + "/CapBeam.log"));
    EXPECT_TRUE(std::filesystem::exists(home + "/CapBeam.2.log"));
    {
        BarShapeFile third(kCapBeamScratchFile);
        ASSERT_TRUE(third.Create(home));
        EXPECT_EQ(third.Path(), home + "/CapBeam.log");
    }
    second.Close();
    EXPECT_TRUE(std::filesystem::is_empty(home));
}

TEST(BarShapeFile, AFolderThatRefusesTheFile) {
    // The home is a file: no folder can be made there.
    const std::string blocked = Folder("blocked");
    std::filesystem::create_directories(Folder(""));
    { std::ofstream(blocked) << "not a folder"; }
    BarShapeFile file(kCapBeamScratchFile);
    EXPECT_FALSE(file.Create(blocked));
    EXPECT_EQ(file.Path(), blocked + "/CapBeam.log");
    std::vector<RebarBar> read;
    EXPECT_FALSE(file.PassThrough({Straight(1, 1, 100, 1)}, read));
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(Contents(blocked), "not a folder");
}

}  // namespace

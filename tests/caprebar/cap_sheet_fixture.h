// What the cap-beam rebar sheet tests share: the tags every view of a cap-beam sheet carries, the bar
// dots of a section, the shapes the views added, the files of a folder, and the rows of the demo changed so that no drawing can
// take them.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "draw/graph_tags.h"
#include "rebar/bar.h"
#include "tests/rebarsheet/member_rebar_fixture.h"

// The field a refusal's advice "请将X改为V" (or "…，或将X改为V") asks a value of and that value, in the
// program's own text (the field's label as the row declares it); an empty label where it asks none.
struct AskedValue {
    std::string label;
    double value = 0;
};
inline AskedValue AskedValueOf(const std::string& said) {
    const std::string to = "改为";
    std::size_t at = std::string::npos, size = 0;
    for (const std::string ask : {"请将", "或将"})
        if (const std::size_t found = said.rfind(ask); found != std::string::npos && (at == std::string::npos || found > at))
            at = found, size = ask.size();
    const std::size_t until = at == std::string::npos ? std::string::npos : said.find(to, at);
    if (until == std::string::npos) return {};
    return {said.substr(at + size, until - at - size), std::atof(said.c_str() + until + to.size())};
}

// A view's expected tag: its kind and its alignment code (0: not aligned).
struct ExpectedTag {
    const char* group;
    int kind, code;
};
// The elevation "LM" is tagged as one, and every view aligned is aligned to it.
inline void ExpectTagsAlignedToElevation(std::initializer_list<ExpectedTag> tags) {
    const SheetTag lm = TagOf("LM");
    EXPECT_EQ(lm.kind, KindElevation);
    for (const ExpectedTag& t : tags) {
        SCOPED_TRACE(t.group);
        const SheetTag tag = TagOf(t.group);
        EXPECT_EQ(tag.kind, t.kind);
        EXPECT_EQ(tag.code, t.code);
        if (t.code) {
            EXPECT_EQ(tag.alignedTo, lm.graphId);
        }
    }
}

// A bar seen end-on in a section: a closed ring of half circles (three vertices, the last on the
// first), drawn as wide as the bar.
struct BarDot {
    AcGePoint3d centre;
    double radius;  // to the outside of the drawn ring
};
inline std::vector<BarDot> BarDots(const std::vector<Seen>& seen) {
    std::vector<BarDot> dots;
    for (const Seen& s : seen)
        if (s.kind == "polyline" && s.layer == "钢筋" && s.closed && s.points.size() == 3 && s.bulges.size() == 3 &&
            std::fabs(std::fabs(s.bulges[0]) - 1) < 1e-9)
            dots.push_back({s.points[0] + 0.5 * (s.points[1] - s.points[0]),
                            s.points[0].distanceTo(s.points[1]) / 2 + s.width / 2});
    return dots;
}
// Every bar dot of a section lies inside the outermost stirrup legs (the x of their centre lines),
// a leg's half `stirrup` from it at least.
inline void ExpectDotsInsideTheLegs(const std::vector<Seen>& seen, double left, double right, double stirrup) {
    const std::vector<BarDot> dots = BarDots(seen);
    EXPECT_FALSE(dots.empty());
    for (const BarDot& d : dots) {
        EXPECT_GE(d.centre.x - d.radius, left + stirrup / 2 - 1e-6) << d.centre.x << ", " << d.centre.y;
        EXPECT_LE(d.centre.x + d.radius, right - stirrup / 2 + 1e-6) << d.centre.x << ", " << d.centre.y;
    }
}

// What the views added from the bar `from` on: each bar's vertex count, " hooked" when its start has
// a U-hook, " none" when it counts no bar, in order.
inline std::vector<std::string> Shapes(const std::vector<RebarBar>& bars, std::size_t from) {
    std::vector<std::string> out;
    for (std::size_t i = from; i < bars.size(); ++i) {
        char text[48];
        std::snprintf(text, sizeof text, "%zu%s%s", bars[i].points.size(), bars[i].startHookAngle == 180 ? " hooked" : "",
                      bars[i].count == 0 ? " none" : "");
        out.push_back(text);
    }
    return out;
}

// The files under a folder, by their paths from it.
inline std::set<std::string> FilesIn(const std::string& folder) {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.insert(std::filesystem::relative(entry.path(), folder).string());
    return files;
}

class CapSheetTest : public MemberRebarTest {
protected:
    // The sheet of the demo's cap of this test's kind.
    virtual void Run() = 0;
    struct RefusedChange {
        const char* set;     // the change of the demo row
        const char* column;  // the column the message names
    };
    // Each change alone is refused with one "数据错误" box naming the cap and the column, before
    // anything is drawn.
    void ExpectRefusedBeforeAnythingIsDrawn(const char* table, const char* cap,
                                            std::initializer_list<RefusedChange> changes) {
        for (const RefusedChange& c : changes) {
            SCOPED_TRACE(c.set);
            OpenDemo(std::string("UPDATE ") + table + " SET " + c.set + ";\n");
            const std::size_t before = MessageBoxes().size();
            Run();
            ASSERT_EQ(MessageBoxes().size(), before + 1);
            EXPECT_NE(MessageBoxes().back().find("数据错误"), std::string::npos);
            EXPECT_NE(MessageBoxes().back().find(cap), std::string::npos);
            EXPECT_NE(MessageBoxes().back().find(c.column), std::string::npos);
            EXPECT_TRUE(ModelSpace().empty());
        }
    }
};

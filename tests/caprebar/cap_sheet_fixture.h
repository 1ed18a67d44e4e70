// What the cap-beam rebar sheet tests share: the tags every view of a cap-beam sheet carries, and the
// rows of the demo changed so that no drawing can take them.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "draw/graph_tags.h"
#include "tests/subrebar/member_rebar_fixture.h"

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

class CapSheetTest : public MemberRebarTest {
protected:
    // The sheet of the demo's cap of this test's kind.
    virtual void Run() = 0;
    struct RefusedChange {
        const char* set;     // the change of the demo row
        const char* column;  // the column the message names
    };
    // Each change alone is refused with one "数据错误" box naming the cap and the column, before
    // anything is drawn or the scratch file is written.
    void ExpectRefusedBeforeTheFile(const char* table, const char* cap, const std::string& scratch,
                                    std::initializer_list<RefusedChange> changes) {
        for (const RefusedChange& c : changes) {
            SCOPED_TRACE(c.set);
            std::filesystem::remove(scratch);
            OpenDemo(std::string("UPDATE ") + table + " SET " + c.set + ";\n");
            const std::size_t before = MessageBoxes().size();
            Run();
            ASSERT_EQ(MessageBoxes().size(), before + 1);
            EXPECT_NE(MessageBoxes().back().find("数据错误"), std::string::npos);
            EXPECT_NE(MessageBoxes().back().find(cap), std::string::npos);
            EXPECT_NE(MessageBoxes().back().find(c.column), std::string::npos);
            EXPECT_TRUE(ModelSpace().empty());
            EXPECT_FALSE(std::filesystem::exists(scratch));
        }
    }
};

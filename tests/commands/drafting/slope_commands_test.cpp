// Slope, PPM and PLM as a person runs them: the prompts in order, the answers that end them, the
// refused spacing, the retried ground pick, and the picked curves closed again on every way out.
#include <string>
#include "draw/entity_creators.h"
#include "draw/named_groups.h"
#include "commands/drafting/slope_commands.h"
#include "platform/db/entity.h"
#include "tests/drafting/symbol_fixture.h"

namespace {

// Three horizontal curves are drawn before each test: upper_ at y = 100, lower_ at y = 0 and
// ground_ at y = -400. The tests pick them by coordinates, so moving one means changing the
// answers and the expected numbers with it.
class SlopeCommands : public SymbolTest {
protected:
    void SetUp() override {
        SymbolTest::SetUp();
        upper_ = AddLinePolyline({-50, 100, 0}, {150, 100, 0}, nullptr, 0);
        lower_ = AddLinePolyline({-50, 0, 0}, {150, 0, 0}, nullptr, 0);
        ground_ = AddLinePolyline({-2000, -400, 0}, {2000, -400, 0}, nullptr, 0);
    }
    // What the command drew: everything but the curves of the set-up.
    Drawn Lines() const {
        Drawn d = ModelSpaceEntities();
        // Relies on the set-up curves being the first three polylines in model space: they must be
        // added before anything else, and no test may erase them.
        d.polylines.erase(d.polylines.begin(), d.polylines.begin() + 3);
        return d;
    }
    // Erases what the commands drew, for the next case.
    void EraseDrawn() {
        for (AcDbObjectId id : ModelSpace()) {
            if (id == upper_ || id == lower_ || id == ground_) continue;
            AcDbEntity* e = nullptr;
            if (acdbOpenObject(e, id, AcDb::kForWrite) != Acad::eOk) continue;
            // Erasing does not end the open state; the close after it is still needed.
            e->erase();
            e->close();
        }
    }
    // A curve a command picked is closed again: it opens for write.
    void ExpectClosed(AcDbObjectId id) {
        AcDbEntity* e = nullptr;
        // Opening for write fails while the object is still held open, even for reading, so a
        // curve that a command left open is caught here.
        EXPECT_EQ(Acad::eOk, acdbOpenObject(e, id, AcDb::kForWrite)) << "the picked curve is closed again";
        if (e) e->close();
    }
    // The transcript from here on: each case of a table reads only its own.
    void Mark() { mark_ = Transcript().size(); }
    // The mark must not lie beyond the end of the transcript, or substr throws. A test that uses
    // Mark therefore must not clear the transcript before reading from it.
    std::string Since() const { return Transcript().substr(mark_); }
    bool Shown(const char* text) const { return Since().find(text) != std::string::npos; }
    // The prompts appear in this order since the mark, and the one after them does not.
    void ExpectPrompts(const std::vector<std::string>& asked, const char* notAsked) {
        std::string t = Since();
        size_t at = 0;
        for (const std::string& p : asked) {
            size_t found = t.find(p, at);
            EXPECT_NE(std::string::npos, found) << "asked: " << p;
            // The next search starts behind this match, which is what enforces the order. A prompt
            // that is not found leaves the position alone, so the ones after it are still looked
            // for.
            if (found != std::string::npos) at = found + p.size();
        }
        // The search covers everything since the mark, not just the part behind the last prompt.
        // Null skips the check.
        if (notAsked) {
            EXPECT_EQ(std::string::npos, t.find(notAsked)) << "not asked: " << notAsked;
        }
    }
    AcDbObjectId upper_, lower_, ground_;
    size_t mark_ = 0;
};

TEST_F(SlopeCommands, SlopeAsksCurvesDirectionStretchAndSpacing) {
    // A full answer gives the base line, the bottom line, the direction (an empty line for the
    // default, or two points), the start, the end and the spacing. From x = 0 to 100 at spacing 30
    // the lines stand at 0, 30, 60 and 90, hence 4. The first covers 60 of the 100 between the
    // curves: from 100 to 40 downwards, or from 0 to 60 upwards.
    struct Case {
        const char* what;
        const char* answers;
        size_t lines;
        double firstFromY, firstToY;  // the first line, at x = 0
        const char* lastPrompt;
        const char* notAsked;
    } cases[] = {
        {"the default direction: down from the upper line", "@pick 0,100\n@pick 0,0\n\n0,50\n100,50\n30\n", 4, 100,
         40, "示坡线间距:", nullptr},
        {"the base picked below: still from the upper line down", "@pick 0,0\n@pick 0,100\n\n0,50\n100,50\n30\n", 4,
         100, 40, "示坡线间距:", nullptr},
        {"two points pointing up", "@pick 0,100\n@pick 0,0\n0,0\n0,10\n0,50\n100,50\n30\n", 4, 0, 60, "示坡线间距:",
         nullptr},
        {"two equal direction points: downwards", "@pick 0,100\n@pick 0,0\n5,5\n5,5\n0,50\n100,50\n30\n", 4, 100, 40,
         "示坡线间距:", nullptr},
        {"cancel at the base line", "@cancel\n", 0, 0, 0, "请选择示坡线基线:", "请选择示坡线底线:"},
        {"a pick on nothing ends it", "@pick 500,500\n", 0, 0, 0, "请选择示坡线基线:", "请选择示坡线底线:"},
        {"cancel at the bottom line", "@pick 0,100\n@cancel\n", 0, 0, 0, "请选择示坡线底线:",
         "请给出两点表示示坡线的方向。第1点:"},
        {"Enter at the end point", "@pick 0,100\n@pick 0,0\n\n0,50\n\n", 0, 0, 0, "请定位示坡线终点:",
         "示坡线间距:"},
        {"Enter at the spacing", "@pick 0,100\n@pick 0,0\n\n0,50\n100,50\n\n", 0, 0, 0, "示坡线间距:", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, Lines() would also count what the earlier cases drew.
        EraseDrawn();
        Mark();
        Answers(c.answers);
        Slope();
        std::vector<std::string> asked = {"请选择示坡线基线:"};
        // A case that stops at the first prompt lists it once. Listing it twice would make
        // ExpectPrompts look for a second occurrence behind the first.
        if (asked[0] != c.lastPrompt) asked.push_back(c.lastPrompt);
        ExpectPrompts(asked, c.notAsked);
        Drawn d = Lines();
        ASSERT_EQ(c.lines, d.polylines.size());
        if (c.lines) {
            EXPECT_NEAR(c.firstFromY, d.polylines[0].vertices[0].y, 1e-9);
            EXPECT_NEAR(c.firstToY, d.polylines[0].vertices[1].y, 1e-9);
            EXPECT_EQ("其它", d.polylines[0].layer) << "on the current layer";
        }
        ExpectClosed(upper_);
        ExpectClosed(lower_);
        EXPECT_TRUE(TypedAhead().empty());
    }
}

TEST_F(SlopeCommands, SlopeRefusesEachSpacingNotAboveZero) {
    // The 0 and the -5 are each refused and the spacing is asked again until the 30 is taken. The
    // usual 4 lines show that the refused values left nothing drawn.
    Answers("@pick 0,100\n@pick 0,0\n\n0,50\n100,50\n0\n-5\n30\n");
    Slope();
    std::string t = Transcript();
    size_t first = t.find("示坡线间距须大于0。");
    ASSERT_NE(std::string::npos, first);
    EXPECT_NE(std::string::npos, t.find("示坡线间距须大于0。", first + 1)) << "each refused spacing says so";
    EXPECT_EQ(4u, Lines().polylines.size());
}

TEST_F(SlopeCommands, PPMDrawsTheConePlanFromThreePoints) {
    Answers("0,0\n100,0\n0,50\n");
    PPM();
    EXPECT_TRUE(Printed("绘制1/4椭圆锥坡平面"));
    Drawn d = Lines();
    ASSERT_EQ(8u, d.polylines.size());
    EXPECT_EQ(61u, d.polylines[0].vertices.size());
    EXPECT_EQ("其它", d.polylines[0].layer);

    // The answers stop at the third, the second and the first point in turn. Nothing is erased
    // between the runs, so the count stays at the 8 polylines of the full plan above.
    for (const char* answers : {"0,0\n100,0\n\n", "0,0\n@cancel\n", "\n"}) {
        SCOPED_TRACE(answers);
        Answers(answers);
        PPM();
        EXPECT_EQ(8u, Lines().polylines.size()) << "a point not given ends it";
    }
}

TEST_F(SlopeCommands, PLMAsksApexDirectionGroundAndRatio) {
    // The x of the direction point decides on which side of the apex the fan opens. In the second
    // case it shares x = 100 with the apex, so there is no side to choose and the command ends
    // before asking for the ground line. A complete run draws 7 lines.
    struct Case {
        const char* what;
        const char* answers;
        size_t lines;
        const char* printed;
        const char* notPrinted;
    } cases[] = {
        {"the fan", "100,600\n200,500\n@pick 0,-400\n1.5\n", 7, nullptr, "选择失败"},
        {"a direction point level with the apex", "100,600\n100,0\n", 0, "无效的方向指示点。", "选择地面线:"},
        {"a pick on nothing is asked again", "100,600\n200,500\n@pick 5000,5000\n@pick 0,-400\n1.5\n", 7,
         "选择失败", nullptr},
        {"Enter at the ground line ends it", "100,600\n200,500\n\n", 0, nullptr, "锥坡坡度m(1:m):"},
        {"Esc at the ground line ends it", "100,600\n200,500\n@cancel\n", 0, nullptr, "锥坡坡度m(1:m):"},
        {"no ratio: nothing drawn", "100,600\n200,500\n@pick 0,-400\n\n", 0, nullptr, nullptr},
        {"no direction point", "100,600\n@cancel\n", 0, nullptr, "选择地面线:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EraseDrawn();
        Mark();
        Answers(c.answers);
        PLM();
        EXPECT_TRUE(Shown("绘制锥坡立面"));
        if (c.printed) {
            EXPECT_TRUE(Shown(c.printed)) << Since();
        }
        if (c.notPrinted) {
            EXPECT_FALSE(Shown(c.notPrinted)) << Since();
        }
        EXPECT_EQ(c.lines, Lines().polylines.size());
        ExpectClosed(ground_);
        EXPECT_TRUE(TypedAhead().empty());
    }
}

TEST_F(SlopeCommands, PLMFanOpensTowardsTheDirectionPoint) {
    // The ground is 1000 below the apex: the 1 : 1.5 outline meets it 1500 away.
    Answers("100,600\n200,500\n@pick 0,-400\n1.5\n");
    PLM();
    Answers("100,600\n0,500\n@pick 0,-400\n1.5\n");
    PLM();
    Drawn d = Lines();
    // The first fan is left in place, so polylines 0 to 6 belong to the first run and 7 to 13 to
    // the second.
    ASSERT_EQ(14u, d.polylines.size());
    // The second vertex is the foot of a ray on the ground. With the apex at x = 100 the outline
    // lands at 100 + 1500 = 1600 or at 100 - 1500 = -1400, and both fans begin with their smallest
    // x.
    EXPECT_NEAR(100, d.polylines[0].vertices[1].x, 1e-9) << "towards +x the vertical comes first";
    EXPECT_NEAR(1600, d.polylines[6].vertices[1].x, 1e-9);
    EXPECT_NEAR(-1400, d.polylines[7].vertices[1].x, 1e-9) << "towards -x the outline comes first";
    EXPECT_NEAR(100, d.polylines[13].vertices[1].x, 1e-9);
    for (const auto& p : d.polylines) EXPECT_EQ("其它", p.layer);
}

TEST_F(SlopeCommands, PLMReportsARayThatMissesTheGround) {
    // The lower line, 600 below the apex, ends at x = 150: the vertical meets it, the next ray (at
    // x = 250) does not.
    Answers("100,600\n200,500\n@pick 50,0\n1.5\n");
    // The outline would land 600 x 1.5 = 900 away. Seven rays leave six gaps of 150 on the ground,
    // which puts the second ray at 100 + 150 = 250.
    PLM();
    EXPECT_TRUE(Printed("锥坡不能完全与地面线相交,请适当延伸地面线!"));
    // The ray drawn before the miss stays in the drawing.
    EXPECT_EQ(1u, Lines().polylines.size());
    ExpectClosed(lower_);
}

}  // namespace

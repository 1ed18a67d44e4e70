// The end of a box-girder rebar drawing: the slab marks' counts, the merging of bars that agree
// within 2 cm, the order and the final numbers with the labels rewritten, and the material table.
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "boxrebar/box_rebar_schedule.h"
#include "boxrebar/rebar_registration.h"
#include "boxrebar/slab_marks.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/model_space.h"
#include "draw/opened_object.h"
#include "platform/db/database.h"
#include "draw/named_groups.h"
#include "draw/rebar_store.h"
#include "platform/db/mtext.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "project/drawing_parameters.h"
#include "rebar/rebar_store_bars.h"
#include "rebar/rebar_store_clearing.h"
#include "tests/boxrebar/box_rebar_fixture.h"
#include "tests/common/captured_output.h"
#include "tests/common/opened_object.h"

namespace {

TEST(SlabMarks, CountsOfTheFamiliesByPlace) {
    struct Case {
        const char* what;
        SlabMark family;
        SlabMarkPlace place;
        const char* mark;
    } cases[] = {
        {"first cell's lower bar", SlabMark::CellLowerTransverse, {0, 2, 2, false, true}, "7a"},
        {"second cell's lower bar, later section", SlabMark::CellLowerTransverse, {1, 2, 2, false, false}, "7i"},
        {"haunches of cell 1", SlabMark::CellRightHaunch, {1, 2, 0, false, true}, "8d"},
        {"haunch of cell 1, later section", SlabMark::CellLeftHaunch, {1, 2, 0, false, false}, "8q"},
        {"joint 0 of three boxes, one span", SlabMark::JointLowerTransverse, {0, 3, 0, true, true}, "7p"},
        {"joint 1", SlabMark::JointLowerTransverse, {1, 3, 0, true, true}, "7q"},
        {"joint 0, later section", SlabMark::JointLowerTransverse, {0, 3, 0, true, false}, "7r"},
        {"joint 1, later section", SlabMark::JointLowerTransverse, {1, 3, 0, true, false}, "7t"},
        {"joint 1's right haunch, three spans", SlabMark::JointRightHaunch, {1, 2, 2, true, true}, "8bd"},
        {"cell 1's lower dots of three boxes", SlabMark::CellLowerLongitudinal, {1, 3, 0, true, true}, "4d"},
        {"cell 1's lower dots of one box", SlabMark::CellLowerLongitudinal, {1, 3, 0, false, true}, "4b"},
        {"through lower bar, three cells", SlabMark::ThroughLowerLongitudinal, {0, 3, 0, false, true}, "4c"},
        {"through lower bar, three boxes: n - 1 further", SlabMark::ThroughLowerLongitudinal, {0, 3, 0, true, true},
         "4e"},
        {"span 2's lower bar, one cell", SlabMark::SpanLowerLongitudinal, {2, 1, 0, false, true}, "4c"},
        {"span 1's haunch bars", SlabMark::SpanRightHaunch, {1, 1, 0, false, true}, "9d"},
        {"span 1's web-change bars", SlabMark::SpanLeftWebChangeTransverse, {1, 1, 0, false, true}, "7h"},
        {"span 0's right web-change bars", SlabMark::SpanRightWebChangeTransverse, {0, 1, 0, false, true}, "7e"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.mark, TopSlabMark(c.family, c.place));
    }
    EXPECT_EQ("a", MarkSuffix(0));
    EXPECT_EQ("aa", MarkSuffix(26));
}

class DetailNumbering : public BoxRebarTest {
protected:
    void SetUp() override {
        BoxRebarTest::SetUp();
        CreateLayer("Travenna", "Continuous", 5);
        CreateLayer("钢筋", "Continuous", 1);
        CreateLayer("注释", "Continuous", 3);
        CreateLayer("表格", "Continuous", 3);
        CreateLayer("标题", "Continuous", 3);
        drawer_ = std::make_unique<CBoxGirderRebarDrawer>(nullptr, 1, 1, 1, g_DrawingParameters);
    }
    // A bar of the store drawn as the polyline through the points, with its label in the callouts.
    AcDbObjectId Bar(const char* number, std::vector<AcGePoint3d> points, long count, double length, int diameter = 12,
                     double spread = 0) {
        const AcDbObjectId line = AddPolylineRange(points.data(), static_cast<int>(points.size()), nullptr, 0, 1);
        RebarBar bar;
        bar.number = number;
        bar.diameter = diameter;
        bar.kind = RebarKind::Ribbed;
        bar.grade = 2;
        bar.count = count;
        bar.shape = -1;
        bar.lengths = {length, length + spread, length - spread};
        RegisterRebarDetail(number, bar, line, line, line, false);
        drawnMarks.rebar.append(AddText(AcGePoint3d(0, 0, 0), number, "Standard", nullptr, 3, -1, -1, -1));
        return line;
    }
    AcDbObjectId Straight(const char* number, long count, double length, int diameter = 12) {
        return Bar(number, {{0, 0, 0}, {length, 0, 0}}, count, length, diameter);
    }
    std::map<std::string, RebarBar> Stored() const {
        std::map<std::string, RebarBar> out;
        for (const RebarBar& b : ReadAllRebarBars()) out[b.number] = b;
        return out;
    }
    static std::vector<std::string> Texts(const AcDbObjectIdArray& ids) {
        std::vector<std::string> out;
        for (int i = 0; i < ids.length(); ++i)
            if (Opened<AcDbText> t(ids[i]); t) out.push_back(t->textString());
        return out;
    }
    // The shape of the record's detail reference A.
    std::vector<AcGePoint3d> ShapeOf(const char* number) const {
        char *a = nullptr, *b = nullptr, *c = nullptr;
        std::vector<AcGePoint3d> out;
        if (!ReadRebarDetailReference(number, &a, &b, &c)) return out;
        AcDbObjectId id;
        WorkingDatabase()->getAcDbObjectId(id, false, AcDbHandle(a));
        std::free(a), std::free(b), std::free(c);
        if (Opened<AcDbPolyline> p(id); p)
            for (unsigned i = 0; i < p->numVerts(); ++i) {
                AcGePoint3d q;
                p->getPointAt(i, q);
                out.push_back(q);
            }
        return out;
    }
    // A fresh store and drawing object of the same mode for the next case.
    void ClearModelSpaceAndStore() {
        ClearRebarStore();
        drawer_ = std::make_unique<CBoxGirderRebarDrawer>(nullptr, 1, 1, drawer_->Mode, g_DrawingParameters);
        drawnMarks = {};
    }
    std::string Transcript() const { return transcript_.cp936(); }
    std::unique_ptr<CBoxGirderRebarDrawer> drawer_;
    DrawnMarks drawnMarks;  // the callouts' and the skeleton details' labels the numbering rewrites
    TranscriptCapture transcript_;
};

TEST_F(DetailNumbering, BarsOfOneFamilyWithin2cmBecomeOneRecord) {
    Straight("3a", 4, 100.0);
    Straight("3b", 2, 101.5);
    drawer_->NumberAndPlaceRebarDetails(drawnMarks);
    const auto stored = Stored();
    ASSERT_EQ(1u, stored.size());
    const RebarBar& bar = stored.at("1");
    EXPECT_EQ(6, bar.count);
    EXPECT_DOUBLE_EQ(100.5, bar.lengths[0]);
    // The first bar's line stretched about its middle to the weighted mean of the two lines.
    const std::vector<AcGePoint3d> shape = ShapeOf("1");
    ASSERT_EQ(2u, shape.size());
    EXPECT_NEAR(-0.25, shape[0].x, 1e-9);
    EXPECT_NEAR(100.25, shape[1].x, 1e-9);
    EXPECT_EQ((std::vector<std::string>{"1", "1"}), Texts(drawnMarks.rebar));
}

TEST_F(DetailNumbering, PartnersByFamilyDiameterAndStrictBound) {
    struct Case {
        const char* what;
        const char* p;
        const char* q;
        double qLength;
        int qDiameter;
        std::size_t records;
    } cases[] = {
        {"2.0 cm apart: the bound is strict", "3a", "3b", 102.0, 12, 2},
        {"another diameter", "3a", "3b", 100.0, 16, 2},
        {"21b holds 1a's family digit", "1a", "21b", 100.0, 12, 1},
        {"a letter mark is not of a digit family, nor a digit mark of a letter one", "1a", "A1", 101.0, 12, 2},
        {"letter families", "A1", "A2", 101.0, 12, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearModelSpaceAndStore();
        Straight(c.p, 1, 100.0);
        Straight(c.q, 1, c.qLength, c.qDiameter);
        drawer_->NumberAndPlaceRebarDetails(drawnMarks);
        EXPECT_EQ(c.records, Stored().size());
    }
}

// The same bar drawn by two families (the bottom slab's lower and upper transverse bars, one length)
// is scheduled once, under one number, its counts together; bars that differ in anything a cutter or
// bender sees stay apart.
TEST_F(DetailNumbering, OneBarOfTwoFamiliesIsOneRecord) {
    Straight("3a", 599, 596.0);
    Straight("4a", 549, 596.0);
    Straight("7a", 10, 250.0);
    drawer_->NumberAndPlaceRebarDetails(drawnMarks);
    const auto stored = Stored();
    ASSERT_EQ(2u, stored.size());
    EXPECT_EQ(1148, stored.at("1").count);
    EXPECT_EQ((std::array<double, 3>{596.0, 596.0, 596.0}), stored.at("1").lengths);
    EXPECT_EQ((std::vector<std::string>{"1", "1", "2"}), Texts(drawnMarks.rebar));

    const struct {
        const char* what;
        std::vector<AcGePoint3d> q;
        double qLength;
        int qDiameter;
    } apart[] = {
        {"0.1 cm longer", {{0, 0, 0}, {100.1, 0, 0}}, 100.1, 12},
        {"another diameter", {{0, 0, 0}, {100, 0, 0}}, 100.0, 16},
        {"bent the same length", {{0, 0, 0}, {60, 0, 0}, {60, 40, 0}}, 100.0, 12},
    };
    for (const auto& c : apart) {
        SCOPED_TRACE(c.what);
        ClearModelSpaceAndStore();
        Bar("3a", {{0, 0, 0}, {100, 0, 0}}, 1, 100.0);
        Bar("4a", c.q, 1, c.qLength, c.qDiameter);
        drawer_->NumberAndPlaceRebarDetails(drawnMarks);
        EXPECT_EQ(2u, Stored().size());
    }
    // An L turned or mirrored is the same bar; legs alike bent at another angle are not.
    ClearModelSpaceAndStore();
    Bar("3a", {{0, 0, 0}, {60, 0, 0}, {60, 40, 0}}, 1, 100.0);
    Bar("4a", {{0, 0, 0}, {0, 60, 0}, {-40, 60, 0}}, 1, 100.0);
    Bar("5a", {{0, 0, 0}, {60, 0, 0}, {60, -40, 0}}, 1, 100.0);
    Bar("6a", {{0, 0, 0}, {60, 0, 0}, {60 + 40 * 0.6, 40 * 0.8, 0}}, 1, 100.0);
    drawer_->NumberAndPlaceRebarDetails(drawnMarks);
    const auto bent = Stored();
    ASSERT_EQ(2u, bent.size());
    EXPECT_EQ(3, bent.at("1").count);
}

TEST_F(DetailNumbering, ThreeBarsInOneSweepAndTheirLabels) {
    Straight("5a", 1, 100.0);
    Straight("5b", 1, 101.0);
    Straight("5c", 1, 100.5);
    drawer_->NumberAndPlaceRebarDetails(drawnMarks);
    const auto stored = Stored();
    ASSERT_EQ(1u, stored.size());
    EXPECT_EQ(3, stored.at("1").count);
    EXPECT_EQ((std::vector<std::string>{"1", "1", "1"}), Texts(drawnMarks.rebar));
}

TEST_F(DetailNumbering, ShapesOfDifferentVertexCountsStayApartAndABentPairMeetsByLegs) {
    Straight("6a", 1, 100.0);
    Bar("6b", {{0, 0, 0}, {60, 0, 0}, {60, 40, 0}}, 1, 100.0);
    drawer_->NumberAndPlaceRebarDetails(drawnMarks);
    EXPECT_EQ(2u, Stored().size());

    ClearModelSpaceAndStore();
    Bar("8a", {{0, 0, 0}, {60, 0, 0}, {60, 40, 0}}, 1, 100.0);
    Bar("8b", {{0, 0, 0}, {62, 0, 0}, {62, 39, 0}}, 1, 101.0);
    drawer_->NumberAndPlaceRebarDetails(drawnMarks);
    const std::vector<AcGePoint3d> shape = ShapeOf("1");
    ASSERT_EQ(3u, shape.size());
    // The first leg grows backwards to the mean 61, the second upwards to 39.5; the bend stays.
    EXPECT_NEAR(-1.0, shape[0].x, 1e-9);
    EXPECT_NEAR(60.0, shape[1].x, 1e-9);
    EXPECT_NEAR(39.5, shape[2].y, 1e-9);
}

// Stirrups of the left and the right web are mirror images: merged, the record keeps one bar's shape
// (the longer's), its length the mean, its longest and shortest outlines the longest and the shortest
// bar's, each running leg for leg as the shape does (one drawn the other way round is turned), so
// that every leg's range is that leg's.
TEST_F(DetailNumbering, AMergedBentBarKeepsOneShapeAndTheExtremeBarsOutlinesLegForLeg) {
    const auto outline = [](const std::string& handle) {
        AcDbObjectId id;
        WorkingDatabase()->getAcDbObjectId(id, false, AcDbHandle(handle.c_str()));
        std::vector<double> legs;
        if (Opened<AcDbPolyline> p(id); p)
            for (unsigned i = 0; i + 1 < p->numVerts(); ++i) {
                AcGePoint3d a, b;
                p->getPointAt(i, a), p->getPointAt(i + 1, b);
                legs.push_back(a.distanceTo(b));
            }
        return legs;
    };
    const std::vector<double> legs = {40, 100, 40, 90};
    struct Case {
        const char* what;
        std::vector<AcGePoint3d> shorter;
    };
    const Case cases[] = {
        {"the left web's stirrup, mirrored", {{0, 0, 0}, {40, 0, 0}, {40, -100, 0}, {0, -100, 0}, {0, -10, 0}}},
        {"drawn the other way round", {{0, -10, 0}, {0, -100, 0}, {40, -100, 0}, {40, 0, 0}, {0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearModelSpaceAndStore();
        Bar("2a", c.shorter, 1, 100.0, 12, 0.8);
        Bar("2b", {{0, 0, 0}, {-40, 0, 0}, {-40, -100, 0}, {0, -100, 0}, {0, -10, 0}}, 1, 101.0);
        drawer_->NumberAndPlaceRebarDetails(drawnMarks);
        ASSERT_EQ(1u, Stored().size());
        const RebarBar merged = Stored().at("1");
        EXPECT_DOUBLE_EQ(merged.lengths[0], 100.5);
        EXPECT_DOUBLE_EQ(merged.lengths[1], 101);
        EXPECT_DOUBLE_EQ(merged.lengths[2], 99.2);
        char *a = nullptr, *b = nullptr, *cc = nullptr;
        ASSERT_TRUE(ReadRebarDetailReference("1", &a, &b, &cc));
        const std::string A = a ? a : "", B = b ? b : "", C = cc ? cc : "";
        std::free(a), std::free(b), std::free(cc);
        // The longer bar's shape (the right web's) and its own outline as the longest; the shorter
        // bar's as the shortest, its legs in the shape's order.
        EXPECT_LT(ShapeOf("1")[1].x, 0);
        EXPECT_EQ(A, B);
        EXPECT_NE(A, C);
        EXPECT_EQ(outline(C), legs);
    }
}

TEST_F(DetailNumbering, LettersFirstThenDigitsInByteOrderWithNForTheSlabLetters) {
    struct Case {
        int mode;
        std::vector<std::string> callouts, webDetails;
    } cases[] = {
        {1, {"N1", "N2", "3", "4"}, {"N1", "N2", "3", "4"}},
        {3, {"1", "2", "3", "4"}, {"N1", "N2", "3", "4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ClearModelSpaceAndStore();
        drawer_ = std::make_unique<CBoxGirderRebarDrawer>(nullptr, 1, 1, c.mode, g_DrawingParameters);
        // Far apart in length: none merges.
        Straight("A2", 1, 100.0);
        Straight("B1", 1, 200.0);
        Straight("10a", 1, 300.0);
        Straight("2a", 1, 400.0);
        // The web details' own labels, in the same order.
        AcDbObjectIdArray web;
        for (const char* n : {"A2", "B1", "10a", "2a"})
            web.append(AddText(AcGePoint3d(0, 0, 0), n, "Standard", nullptr, 3, -1, -1, -1));
        drawnMarks.webDetails = web;
        drawer_->NumberAndPlaceRebarDetails(drawnMarks);
        const auto stored = Stored();
        EXPECT_EQ(100.0, stored.at("1").lengths[0]);  // A2
        EXPECT_EQ(200.0, stored.at("2").lengths[0]);  // B1
        EXPECT_EQ(300.0, stored.at("3").lengths[0]);  // 10a
        EXPECT_EQ(400.0, stored.at("4").lengths[0]);  // 2a
        EXPECT_EQ(c.callouts, Texts(drawnMarks.rebar));
        EXPECT_EQ(c.webDetails, Texts(drawnMarks.webDetails));
    }
}

TEST_F(DetailNumbering, AnUnreadableShapeSkipsItsPairAndTheStepGoesOn) {
    const AcDbObjectId gone = Straight("3a", 1, 100.0);
    Straight("3b", 1, 100.5);
    Straight("5a", 1, 300.0);
    Straight("5b", 1, 300.5);
    {
        OpenedObject<AcDbPolyline> p(gone, AcDb::kForWrite);
        p->erase();
    }
    drawer_->NumberAndPlaceRebarDetails(drawnMarks);
    EXPECT_NE(std::string::npos, Transcript().find("3a号与3b号钢筋的参考钢筋不存在"));
    // 3a and 3b stay apart, 5a and 5b merge, and all are numbered.
    const auto stored = Stored();
    EXPECT_EQ(3u, stored.size());
    EXPECT_EQ(2, stored.at("3").count);
}

TEST_F(DetailNumbering, AnEmptyStoreStillDrawsTheNotes) {
    drawer_->NumberAndPlaceRebarDetails(drawnMarks);
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(GroupEntityIds("Table2").length(), 0);
    EXPECT_GT(GroupEntityIds("Corvane_Note").length(), 0);
    // The notes say how the schedule's lengths and the covers are meant.
    std::string notes;
    for (AcDbObjectId id : GroupEntityIds("Corvane_Note"))
        if (Opened<AcDbMText> text(id); text) notes += text->contents();
    EXPECT_NE(std::string::npos, notes.find("钢筋单根长为下料长度，已扣弯曲调整值")) << notes;
    EXPECT_NE(std::string::npos, notes.find("保护层厚度为纵向钢筋中心至混凝土表面的距离")) << notes;
    EXPECT_NE(std::string::npos, Transcript().find("当前图形中共包含0个钢筋大样."));
}

// Note 6 says where each sheet's transverse bars end: a bar run out to a face 2 cm inside it, the top
// slab's hooks at the cantilever tips outside the edge's longitudinal bars (about 3 cm from the
// tip: at 2 cm their cover would be some 1 cm), the bottom slab's haunch bars in the lower mat and
// an anchorage into the web.
TEST(BoxRebarNotes, TheTransverseBarsEndWhereTheNoteSays) {
    struct Case {
        int mode;
        std::vector<const char*> said;
    } cases[] = {
        {1, {"伸至混凝土表面者，端头中心距表面2cm", "上层横向钢筋两端弯钩及下层悬臂横向钢筋外端位于悬臂端部纵向钢筋外侧"}},
        {2, {"伸至混凝土表面者，端头中心距表面2cm", "梗腋钢筋下端支于底板下层横向钢筋上，上端伸入腹板一个锚固长度"}},
        {3, {"伸至混凝土表面者，端头中心距表面2cm"}},
    };
    for (const Case& c : cases) {
        const std::string note = TransverseBarEndsNote(c.mode);
        for (const char* s : c.said) EXPECT_NE(note.find(s), std::string::npos) << c.mode << ": " << s;
        EXPECT_EQ(note.find("横向钢筋端头中心距混凝土表面2cm"), std::string::npos) << c.mode;
    }
}

TEST_F(DetailNumbering, DetailsScheduleAndMaterialTableOfTheNumberedBars) {
    Straight("7a", 10, 250.0);
    Straight("9a", 2, 120.0, 16);
    drawer_->NumberAndPlaceRebarDetails(drawnMarks);
    EXPECT_GT(GroupEntityIds("STEEL_1_STYLEOBJECT").length(), 0);
    EXPECT_GT(GroupEntityIds("STEEL_2_STYLEOBJECT").length(), 0);
    EXPECT_GT(GroupEntityIds("STEEL_TABLE").length(), 0);
    const std::vector<std::string> table = GroupTexts("Table2");
    for (const char* text : {"材料数量表", "材料", "数量", "&12(Kg)", "22.2", "&16(Kg)", "3.8"})
        EXPECT_NE(table.end(), std::find(table.begin(), table.end(), text)) << text;
}

TEST_F(DetailNumbering, ScheduleTakesANumberOutsideItsRangeAndSkipsAMissingShape) {
    // A lone record numbered 3 is drawn all the same; a record whose shape was erased is told and
    // skipped, the others drawn.
    Straight("3", 10, 250.0);
    const AcDbObjectId gone = Straight("1", 1, 100.0, 16);
    {
        OpenedObject<AcDbPolyline> p(gone, AcDb::kForWrite);
        p->erase();
    }
    CreateLayer("标注", "Continuous", 1);
    SetCurrentLayer("标注");
    drawer_->DrawBoxRebarSchedule();
    EXPECT_GT(GroupEntityIds("STEEL_3_STYLEOBJECT").length(), 0);
    EXPECT_EQ(GroupEntityIds("STEEL_1_STYLEOBJECT").length(), 0);
    EXPECT_NE(std::string::npos, Transcript().find("1号钢筋大样的参考钢筋不存在"));
    const std::vector<std::string> table = GroupTexts("Table2");
    EXPECT_NE(table.end(), std::find(table.begin(), table.end(), "22.2"));
    EXPECT_EQ("标注", CurrentLayer());
}

// The material table adds up the schedule as it is printed: each diameter mark's weights as the
// schedule rows print them, in the order the schedule first lists the mark (three bars of 12 mm, 5 to
// 5.4 cm long, print 0.0 kg each and add up to 0.0, not the 0.1 their unrounded weights make).
TEST_F(DetailNumbering, TheMaterialTableAddsUpTheScheduleAsPrinted) {
    Straight("1a", 1, 100.0, 16);
    Straight("2a", 1, 5.0, 12);
    Straight("3a", 1, 5.2, 12);
    Straight("4a", 1, 5.4, 12);
    Straight("5a", 2, 101.0, 16);
    drawer_->NumberAndPlaceRebarDetails(drawnMarks);
    const std::vector<std::string> table = GroupTexts("Table2");
    auto at = [&](const char* text) { return std::find(table.begin(), table.end(), text) - table.begin(); };
    ASSERT_NE(table.end(), std::find(table.begin(), table.end(), "&12(Kg)"));
    EXPECT_LT(at("&16(Kg)"), at("&12(Kg)"));
    // 1.6 and 3.2 kg for the 16 mm bars as printed; the 12 mm bars' 0.0 three times.
    EXPECT_NE(table.end(), std::find(table.begin(), table.end(), "4.8"));
    EXPECT_NE(table.end(), std::find(table.begin(), table.end(), "0.0"));
}

}  // namespace

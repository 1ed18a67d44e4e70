// The T-beam tendon-positioning bars: the plan transition's offsets, the samples every 100 cm from
// mid-span, the rows of sections and their allowances, and YYLDWJ on the demo's middle beam and on
// a beam too short for its anchors.
#include "tendons/tbeam_tendon_bars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "draw/annotation_text.h"
#include "draw/graph_tags.h"
#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "tests/common/opened_object.h"
#include "draw/sheet_blocks.h"
#include "platform/db/symbol_tables.h"
#include "platform/db/object.h"
#include "platform/db/text.h"
#include "project/project_database.h"
#include "tendons/tendons_state.h"
#include "tests/common/rebar_drawing_test.h"

namespace {

constexpr double kBarsDegree = 0.017453292519944444;

TBeamTendonRow Tendon(double mid, double end, double straight, double radius) {
    TBeamTendonRow row;
    row.Number = 2;
    row.AnchorHeight = 70;
    row.MidHeight = 15;
    row.BendAngle = 8 * kBarsDegree;
    row.BendRadius = 2000;
    row.WorkingLength = 70;
    row.MidOffset = mid;
    row.EndOffset = end;
    row.PlanStraight = straight;
    row.PlanRadius = radius;
    row.DuctDiameter = 55;
    return row;
}

TEST(TendonPlanTransition, OffsetsAlongTheHalfBeam) {
    const double arc = std::sqrt(3000 * 12 - 36.0);  // each arc takes half of the 12 cm move
    const struct {
        const char* what;
        TBeamTendonRow row;
        double fromMidSpan, offset;
    } cases[] = {
        {"straight from mid-span", Tendon(-12, 0, 400, 3000), 0, -12},
        {"at X", Tendon(-12, 0, 400, 3000), 400, -12},
        {"100 into the first arc", Tendon(-12, 0, 400, 3000), 500, -12 + (3000 - std::sqrt(3000.0 * 3000 - 100 * 100))},
        {"between the arcs", Tendon(-12, 0, 400, 3000), 400 + arc, -6},
        {"mid-arc toward the other side", Tendon(12, 0, 400, 3000), 400 + arc, 6},
        {"50 before the second arc ends", Tendon(-12, 0, 400, 3000), 400 + 2 * arc - 50,
         -(3000 - std::sqrt(3000.0 * 3000 - 50 * 50))},
        {"past it", Tendon(-12, 0, 400, 3000), 400 + 2 * arc + 1, 0},
        {"no plan bend", Tendon(-12, 0, 400, 0), 900, -12},
        {"a radius below h/2: before X", Tendon(-12, 0, 400, 5), 400, -12},
        {"a radius below h/2: after X", Tendon(-12, 0, 400, 5), 401, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(TendonLateralOffset(c.row, c.fromMidSpan), c.offset, 1e-9) << c.what;
    EXPECT_TRUE(HasPlanArcs(Tendon(-12, 0, 400, 6)));
    EXPECT_TRUE(HasPlanArcs(Tendon(-12, 0, 400, 0)));
    EXPECT_FALSE(HasPlanArcs(Tendon(-12, 0, 400, 5.99)));
}

TEST(TendonSamples, EveryHundredFromMidSpanToTheAnchor) {
    TBeamTendonRow row = Tendon(-12, 0, 400, 3000);
    const std::vector<TendonSectionPoint> samples = SampleTendon(row, 1996);
    ASSERT_EQ(samples.size(), 10u);  // 998, 898, ..., 98
    EXPECT_DOUBLE_EQ(samples.front().x, 998);
    EXPECT_NEAR(samples.front().y, 15, 1e-9);
    EXPECT_NEAR(samples.front().a, -12, 1e-9);
    EXPECT_DOUBLE_EQ(samples.back().x, 98);
    EXPECT_NEAR(samples.back().a, 0, 1e-9);
    // On the leg, 98 cm from the end: 70 cm at the end falling by tan 8°.
    EXPECT_NEAR(samples.back().y, 70 - 98 * std::tan(8 * kBarsDegree), 1e-6);
    row.AnchorDistance = 1000;  // beyond mid-span: no section
    EXPECT_TRUE(SampleTendon(row, 1996).empty());
}

TEST(TendonSections, SixToARowEachRowAboveItsHighestDuct) {
    auto samples = [](int n, std::vector<double> ys) {
        std::vector<TendonSectionPoint> s;
        for (int k = 0; k < n; ++k) s.push_back({0, ys[k], 0});
        return s;
    };
    const double ht = 3;
    // Seven sections of the first tendon; the second has five: none at the rows' last sections.
    const std::vector<std::vector<TendonSectionPoint>> tendons = {
        samples(7, {10, 10, 10, 10, 10, 40, 60}),
        samples(5, {90, 90, 90, 90, 90}),
    };
    const std::vector<SectionPlace> places = PlaceTendonSections(tendons, ht);
    ASSERT_EQ(places.size(), 7u);
    for (int k = 0; k < 6; ++k) {
        EXPECT_DOUBLE_EQ(places[k].cx, k * 30);
        EXPECT_DOUBLE_EQ(places[k].cy, -40);  // m0: the highest duct at section 6
        EXPECT_DOUBLE_EQ(places[k].m, 40);
    }
    EXPECT_DOUBLE_EQ(places[6].cx, 0);
    EXPECT_DOUBLE_EQ(places[6].cy, -(20 * ht + 40 + 60));
    // Ducts below the base line give no allowance below 0.
    EXPECT_DOUBLE_EQ(PlaceTendonSections({samples(1, {-5})}, ht)[0].m, 0);
    EXPECT_TRUE(PlaceTendonSections({}, ht).empty());
}

class TBeamTendonBarSheetTest : public RebarDrawingTest {
protected:
    void Run() {
        Answers("@dialog 1098:select=\"T20中梁\" OK\n");
        DrawTBeamTendonBarSheet(CommandContext());
    }
    // The numbers written in a section's block at their places.
    static std::map<std::string, AcGePoint3d> Labels(const std::string& block) {
        std::map<std::string, AcGePoint3d> labels;
        Opened<AcDbBlockTableRecord> b(WorkingDatabase()->recordId(WorkingDatabase()->blockTableId(), block.c_str()));
        if (!b) return labels;
        for (AcDbObjectId id : b->entityIds())
            if (Opened<AcDbText> t(id); t && std::string(t->textString()).find("截面") == std::string::npos)
                labels[t->textString()] = t->alignmentPoint();
        return labels;
    }
    static int KindOf(const std::string& group, int* ordinal) {
        AcDbObjectId id;
        if (FindSheetReference(group.c_str(), &id) != 1) return 0;
        AcDbObject* object = nullptr;
        if (acdbOpenAcDbObject(object, id, AcDb::kForRead) != Acad::eOk) return 0;
        int kind = 0, graphId = 0;
        GetGraphData(object, &kind, &graphId, ordinal);
        object->close();
        return kind;
    }
};

TEST_F(TBeamTendonBarSheetTest, TheDemoMiddleBeamsSections) {
    OpenDemoProject();
    Run();
    const std::vector<std::string> names = GroupNames();
    for (int k = 1; k <= 10; ++k) {
        const std::string group = "N" + std::to_string(k);
        ASSERT_NE(std::find(names.begin(), names.end(), group), names.end()) << group;
        int ordinal = 0;
        EXPECT_EQ(KindOf(group, &ordinal), KindRebarDetail) << group;
        EXPECT_EQ(ordinal, k);
    }
    EXPECT_EQ(std::find(names.begin(), names.end(), "N11"), names.end());
    // 1-1 at mid-span: N1 on the axis (no plan bend), N2 12 cm left, N3 12 cm right, at their stretches.
    const std::map<std::string, AcGePoint3d> midSpan = Labels("N1");
    ASSERT_EQ(midSpan.size(), 3u);
    const double base = midSpan.at("1").y - 30;
    EXPECT_NEAR(midSpan.at("1").x, 0, 1e-9);
    EXPECT_NEAR(midSpan.at("2").x, -12, 1e-9);
    EXPECT_NEAR(midSpan.at("2").y - base, 15, 1e-9);
    EXPECT_NEAR(midSpan.at("3").x, 12, 1e-9);
    // 10-10, 98 cm from the end: all three back on the axis.
    const std::map<std::string, AcGePoint3d> end = Labels("N10");
    ASSERT_EQ(end.size(), 3u);
    const double u = 10 * AnnotationTextHeight(g_DrawingParameters);
    for (const auto& [label, at] : end) EXPECT_NEAR(at.x, 3 * u, 1e-9) << label;
    EXPECT_FALSE(IsNamedGroupEmpty("Breadth"));

    // A second run goes on counting.
    Run();
    int ordinal = 0;
    EXPECT_EQ(KindOf("N1", &ordinal), KindRebarDetail);
    EXPECT_EQ(ordinal, 11);
}

// A middle beam "T20中梁" 1996 long with the given tendon rows.
std::string BeamWithTendons(const std::string& rows) {
    return "INSERT INTO [T梁布置信息表] VALUES (1, 5, 240.0, 2.0, 'T20中梁', 'T20边梁');\n"
           "INSERT INTO [中梁尺寸信息表] VALUES ('T20中梁', 1996.0, 35.0, 90.0, 150.0, 100.0, 5, 35.0, 18.0, 16.0,"
           " 160.0, 150.0, 16.0, 18.0, 25.0, 40.0, 120.0, 120.0, 40.0, 30.0, 20.0, 20.0, 15.0, 15.0, 10.0, 10.0,"
           " 25.0, 10.0, 50.0, 18.0, 25.0, 10.0, 60.0, 20.0);\n"
           "CREATE TABLE [T20中梁钢束信息表] ([a] INTEGER, [b] DOUBLE, [c] DOUBLE, [d] INTEGER, [e] DOUBLE,"
           " [f] DOUBLE, [g] DOUBLE, [h] DOUBLE, [i] DOUBLE, [j] DOUBLE, [k] DOUBLE, [l] DOUBLE, [m] DOUBLE,"
           " [n] DOUBLE, [o] DOUBLE, [p] DOUBLE, [q] DOUBLE, [r] DOUBLE, [s] DOUBLE);\n"
           "INSERT INTO [T20中梁钢束信息表] VALUES " + rows + ";\n";
}

TEST_F(TBeamTendonBarSheetTest, ATendonAnchoredNearerMidSpanHasNoDuctInTheLastSections) {
    // Row 2 (number 7) is anchored 500 cm from the end: samples at 998 ... 598 only. It stays over row
    // 1's stretch (at 15 it had run down through row 1's duct).
    OpenProjectOf(BeamWithTendons(
        "(1, 15.2, 140, 5, 1.101, 1395, 195000, 0.25, 110, 0, 30, 0, 0, 10, 30, 70, 0, 0, 55),"
        " (7, 15.2, 140, 5, 1.101, 1395, 195000, 0.25, 60, 0, 45, 0, 500, 5, 10, 70, 0, 0, 55)"));
    Run();
    for (int k = 1; k <= 10; ++k) {
        const std::map<std::string, AcGePoint3d> labels = Labels("N" + std::to_string(k));
        EXPECT_EQ(labels.count("1"), 1u) << k;
        EXPECT_EQ(labels.count("2"), k <= 5 ? 1u : 0u) << k;  // labelled by its row, not its number
        EXPECT_EQ(labels.count("7"), 0u) << k;
    }
}

TEST_F(TBeamTendonBarSheetTest, AnchorsBeyondMidSpanGiveNoSectionButASheet) {
    OpenProjectOf(BeamWithTendons(
        "(1, 15.2, 140, 5, 1.101, 1395, 195000, 0.25, 110, 0, 30, 0, 1200, 10, 30, 70, 0, 0, 55)"));
    Run();
    for (const std::string& name : GroupNames()) EXPECT_NE(name.rfind("N", 0), 0u) << name;
    EXPECT_FALSE(IsNamedGroupEmpty("Breadth"));
}

// A sheet that cannot be drawn says why: the tendon table missing, the beam's length no length (null,
// 0, a text); nothing is drawn.
TEST_F(TBeamTendonBarSheetTest, AMissingTableOrABeamOfNoLengthIsSaid) {
    const std::string rows = "(1, 15.2, 140, 5, 1.101, 1395, 195000, 0.25, 110, 0, 30, 0, 0, 10, 30, 70, 0, 0, 55)";
    const struct {
        const char* what;
        std::string sql;
        const char* said;
    } cases[] = {
        {"no tendon table", "DROP TABLE [T20中梁钢束信息表];", "数据库中没有T20中梁钢束信息表。"},
        {"a null length", "UPDATE [中梁尺寸信息表] SET [TBeamLength] = NULL;", "TBeamLength不是数值"},
        {"a length of text", "UPDATE [中梁尺寸信息表] SET [TBeamLength] = 'nan';", "TBeamLength不是数值"},
        {"a length of 0", "UPDATE [中梁尺寸信息表] SET [TBeamLength] = 0;", "T20中梁的TBeamLength（0）不是可用的梁长。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenProjectOf(BeamWithTendons(rows) + c.sql + "\n");
        ClearTranscript();
        Run();
        EXPECT_TRUE(Printed(c.said)) << TranscriptUtf8();
        EXPECT_TRUE(IsNamedGroupEmpty("Breadth"));
    }
}

}  // namespace

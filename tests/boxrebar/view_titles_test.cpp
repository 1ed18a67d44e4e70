// The dimension rings and titles of the box-girder views, on outlines made up for them: the
// section's margins by the drawing's mode and its further boxes, the elevation's span chain and
// its overall length, the plan's pairs of points, with h = 6 and titles 5 high.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include "draw/dimension_text_placement.h"
#include "drafting/annotation_symbols.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/text_styles.h"
#include "platform/db/circle.h"
#include "platform/db/dimension.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "platform/ge/extents.h"
#include "project/drawing_parameters.h"
#include "tests/boxrebar/box_rebar_fixture.h"

namespace {

constexpr double h = 6, hT = 5;

struct Dims {
    std::vector<AcGePoint3d> first, second, line;
};

class ViewTitles : public BoxRebarTest {
protected:
    void SetUp() override {
        BoxRebarTest::SetUp();
        OpenGirder(TestGirder{});
        CreateTrueTypeTextStyle("h6", "宋体", h, 0.8, 0.0);
        CreateTrueTypeTextStyle("t5", "宋体", hT, 0.8, 0.0);
        g_DrawingParameters.NoteTextStyle = "h6";
        g_DrawingParameters.TitleTextStyle = "t5";
        drawer = std::make_unique<CBoxGirderRebarDrawer>(g_ProjectDatabase, 1, 3, 0, g_DrawingParameters);
        record.CenterHeight = record.EndHeightL = record.EndHeightR = 210;
        for (BoxSectionDims& s : record.Section) {
            s.SuspendHeight2 = s.SuspendHeight3 = s.SuspendHeight4 = 20;
            s.SuspendWidth1 = 250, s.SuspendWidth2 = 50;
        }
    }
    // A clockwise section of one box, or of three with the further boxes' six points each.
    static BoxPointList Section(int boxes) {
        BoxPointList p = {{0, 200, 0}, {600, 210, 0}, {1200, 200, 0}, {1200, 180, 0},
                          {950, 150, 0}, {900, 120, 0}, {880, 0, 0}, {800, 0, 0}};
        for (int k = 1; k < boxes; ++k) {
            const double x = 800 - 200 * k;
            for (AcGePoint3d q : {AcGePoint3d(x + 90, 100, 0), AcGePoint3d(x + 70, 130, 0), AcGePoint3d(x + 30, 130, 0),
                                  AcGePoint3d(x + 10, 100, 0), AcGePoint3d(x - 5, 0, 0), AcGePoint3d(x - 20, 0, 0)})
                p.push_back(q);
        }
        for (AcGePoint3d q : {AcGePoint3d(300, 120, 0), AcGePoint3d(250, 150, 0), AcGePoint3d(0, 180, 0), AcGePoint3d(0, 200, 0)})
            p.push_back(q);
        return p;
    }
    Dims DimensionsOf(const char* group) {
        Dims d;
        for (AcDbObjectId id : GroupEntityIds(group))
            if (OpenedObject<AcDbAlignedDimension> dim(id, AcDb::kForRead); dim) {
                d.first.push_back(dim->xLine1Point());
                d.second.push_back(dim->xLine2Point());
                d.line.push_back(dim->dimLinePoint());
            }
        return d;
    }
    bool TitleAt(const char* group, std::string* text, AcGePoint3d* at) {
        for (AcDbObjectId id : GroupEntityIds(group))
            if (OpenedObject<AcDbText> t(id, AcDb::kForRead); t && std::string(t->layer()) == "标题") {
                *text = t->textString();
                *at = t->alignmentPoint();
                return true;
            }
        return false;
    }
    std::unique_ptr<CBoxGirderRebarDrawer> drawer;
    BoxSectionRecord record;
};

TEST_F(ViewTitles, SectionFrameByModeAndTheFurtherBoxes) {
    struct Case {
        int mode;
        double top, bottom;
    } cases[] = {{0, 3, 3}, {1, 7, 3}, {2, 3, 7.5}, {9, 7, 7}};
    SectionFaces section{Section(1), {}, {}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        drawer->Mode = c.mode;
        EraseNamedGroup("S");
        drawer->DrawSectionTitle(record, 2, 0, section, "S");
        std::string title;
        AcGePoint3d at;
        ASSERT_TRUE(TitleAt("S", &title, &at));
        EXPECT_EQ("第2跨跨中横断面", title);
        EXPECT_NEAR(210 + c.top * h + 3 * hT, at.y, 1e-6);
        const Dims d = DimensionsOf("S");
        const double lowest = std::min_element(d.line.begin(), d.line.end(), [](auto a, auto b) { return a.y < b.y; })->y;
        EXPECT_NEAR(0 - c.bottom * h, lowest, 1e-6) << "the bottom chains' lines run along the frame";
        // The bottom row, the webs' slopes in it, adds up to the deck.
        double bottomRow = 0;
        for (std::size_t k = 0; k < d.line.size(); ++k)
            if (std::fabs(d.line[k].y - lowest) < 1e-6 && std::fabs(d.first[k].y - d.second[k].y) < 1e-6)
                bottomRow += std::fabs(d.second[k].x - d.first[k].x);
        EXPECT_NEAR(bottomRow, 1200, 1e-6);
    }
    drawer->Mode = 0;
    EraseNamedGroup("S");
    drawer->DrawSectionTitle(record, 2, -1, section, "S");
    const size_t one = DimensionsOf("S").line.size();
    section.outline = Section(3);
    ASSERT_EQ(24u, section.outline.size());
    EraseNamedGroup("S3");
    drawer->DrawSectionTitle(record, 2, 1, section, "S3");
    EXPECT_EQ(16u, one);
    EXPECT_EQ(one + 2 * 10, DimensionsOf("S3").line.size()) << "k = 0 and 1 add ten each";
    std::string title;
    AcGePoint3d at;
    ASSERT_TRUE(TitleAt("S3", &title, &at));
    EXPECT_EQ("第2跨右支点横断面", title);
    EXPECT_EQ("0", CurrentLayer());
}

// A cantilever's depths each on a line of their own: where its outer part has no width its end's
// depth stands at the tip, where its inner part has none at the root, and the girder's depth beside
// the middle moves off a root's line; no two vertical dimensions of the section lie over each other
// on one line.
TEST_F(ViewTitles, ACantileversDepthsStandOnLinesOfTheirOwn) {
    const struct {
        const char* what;
        double outer, inner;  // SuspendWidth1, SuspendWidth2
        std::size_t dimensions;  // the part of no width has no width dimensioned either
        double leftRoot = 300;   // x of the left root (the girder's depth is drawn at 840 - 2 × 6)
    } cases[] = {{"both parts", 250, 50, 16},
                 {"no outer part", 0, 300, 12},
                 {"no inner part", 300, 0, 12},
                 {"a root on the depth's line", 250, 50, 16, 828}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The depths as the outline of Section(1) stands them under its deck (about 205 high there).
        for (BoxSectionDims& s : record.Section)
            s.SuspendWidth1 = c.outer, s.SuspendWidth2 = c.inner, s.SuspendHeight2 = 55, s.SuspendHeight3 = 85;
        // The outline with the outer end at the tip's or the root's x.
        BoxPointList p = Section(1);
        const double end = 1200 - c.outer;
        p[4].x = end, p[p.size() - 3].x = 1200 - end;
        p[p.size() - 4].x = c.leftRoot;
        SectionFaces section{p, {}, {}};
        drawer->Mode = 0;
        EraseNamedGroup("S");
        drawer->DrawSectionTitle(record, 2, 0, section, "S");
        const Dims d = DimensionsOf("S");
        EXPECT_EQ(d.line.size(), c.dimensions);
        for (std::size_t i = 0; i < d.line.size(); ++i)
            for (std::size_t j = i + 1; j < d.line.size(); ++j) {
                const auto vertical = [&](std::size_t k) { return std::fabs(d.first[k].y - d.second[k].y) > 1e-6; };
                if (!vertical(i) || !vertical(j) || std::fabs(d.line[i].x - d.line[j].x) > 1e-6) continue;
                const double lowI = std::min(d.first[i].y, d.second[i].y), highI = std::max(d.first[i].y, d.second[i].y);
                const double lowJ = std::min(d.first[j].y, d.second[j].y), highJ = std::max(d.first[j].y, d.second[j].y);
                EXPECT_FALSE(lowI < highJ - 1e-6 && lowJ < highI - 1e-6)
                    << "two depths over each other at x " << d.line[i].x;
            }
    }
}

TEST_F(ViewTitles, ElevationSpanChainAndOverallLength) {
    // Two points of one x give no top dimension between them.
    const BoxPointList outer = {{0, 0, 0}, {0, 200, 0}, {1000, 200, 0}, {1000, 0, 0}};
    for (size_t spans : {size_t(1), size_t(2)}) {
        SCOPED_TRACE(spans);
        drawer->Spans.assign(spans, BoxSectionRecord{});
        for (BoxSectionRecord& s : drawer->Spans) s.BoxLength = 1000.0 / spans;
        EraseNamedGroup("E");
        drawer->DrawElevationTitle(outer, {}, "E");
        const Dims d = DimensionsOf("E");
        int top = 0, chain = 0, overall = 0;
        const double yT = 200 + 6.5 * h - 4 * h, yB = 0 - 6.5 * h + 4 * h;
        for (size_t i = 0; i < d.line.size(); ++i) {
            if (std::abs(d.first[i].y - (yT - 2 * h)) < 1e-9) ++top;
            if (std::abs(d.line[i].y - yB) < 1e-9 && d.first[i].y == yB + 2 * h) ++chain;
            if (std::abs(d.line[i].y - (yB - 2 * h)) < 1e-9) ++overall;
        }
        EXPECT_EQ(1, top);
        EXPECT_EQ(static_cast<int>(spans), chain);
        EXPECT_EQ(spans > 1 ? 1 : 0, overall);
        std::string title;
        AcGePoint3d at;
        ASSERT_TRUE(TitleAt("E", &title, &at));
        EXPECT_EQ("立面图", title);
    }
}

TEST_F(ViewTitles, PlanPairsOffsetAwayFromThePlan) {
    AcDbPolyline line;
    for (unsigned i = 0; i < 10; ++i) line.addVertexAt(i, AcGePoint2d(100.0 * i, 0));
    drawer->Spans.assign(1, BoxSectionRecord{});
    drawer->Spans[0].Section[0].TopWidth = 1200;
    drawer->DrawPlanTitle(&line, {{0, 0, 0}}, {{500, 0, 0}, {600, 0, 0}}, 0, "P", 1);
    const Dims d = DimensionsOf("P");
    // The one-point list gives nothing; the horizontal pair is offset toward larger x.
    ASSERT_EQ(1u, d.line.size());
    EXPECT_NEAR(500 + 2 * h, d.first[0].x, 1e-9);
    EXPECT_NEAR(600 + 2 * h, d.second[0].x, 1e-9);
    EXPECT_NEAR(500 + 7 * h, d.line[0].x, 1e-9);
    // A pair of equal points is skipped, a vertical pair offset to either side.
    drawer->DrawPlanTitle(&line, {{0, 0, 0}, {0, 0, 0}, {0, 100, 0}}, {{900, 0, 0}, {900, 100, 0}}, 0, "Q", 0);
    const Dims q = DimensionsOf("Q");
    ASSERT_EQ(2u, q.line.size());
    EXPECT_NEAR(-2 * h, q.first[0].x, 1e-9);
    EXPECT_NEAR(900 + 2 * h, q.first[1].x, 1e-9);
    std::string title;
    AcGePoint3d at;
    ASSERT_TRUE(TitleAt("P", &title, &at));
    EXPECT_EQ("平面图", title);
    EXPECT_FALSE(TitleAt("Q", &title, &at)) << "no title without the title flag";
}

// A plan's width at its end whose pieces are shorter than their texts, with the bars' marks led out
// where the chain would stand: each text on a side of the line of its own, the line out past the
// marks.
TEST_F(ViewTitles, PlanWidthTextsStandClearOfEachOtherAndOfTheMarks) {
    AcDbPolyline line;
    for (unsigned i = 0; i < 10; ++i) line.addVertexAt(i, AcGePoint2d(100.0 * i, 0));
    drawer->Spans.assign(1, BoxSectionRecord{});
    drawer->Spans[0].Section[0].TopWidth = 1200;
    struct Case {
        const char* what;
        bool markThere;  // a number circle where the chain's line would stand
    } cases[] = {{"nothing in the way: the line 7 h out", false}, {"a mark in the way: the line further out", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EraseNamedGroup("W");
        if (c.markThere) DrawNumberCircle(drawer->Style, AcGePoint3d(-7 * h, 1, 0), "5", "W", "注释");
        drawer->DrawPlanTitle(&line, {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}, {}, 0, "W", 0);
        const Dims d = DimensionsOf("W");
        ASSERT_EQ(2u, d.line.size());
        if (c.markThere) {
            EXPECT_LT(d.line[0].x, -7 * h - 1e-9);
        } else {
            EXPECT_NEAR(-7 * h, d.line[0].x, 1e-9);
        }
        std::vector<TextBox> widths, mark;
        for (AcDbObjectId id : GroupEntityIds("W")) {
            OpenedObject<AcDbEntity> e(id, AcDb::kForRead);
            if (!e) continue;
            AcDbExtents x;
            if (const auto* dim = AcDbDimension::cast(e.get())) {
                for (const auto& part : dim->buildGeometry())
                    if (AcDbText::cast(part.get()) && part->getGeomExtents(x) == Acad::eOk)
                        widths.push_back({x.minPoint().x, x.minPoint().y, x.maxPoint().x, x.maxPoint().y});
            } else if (const auto* t = AcDbText::cast(e.get());
                       (AcDbCircle::cast(e.get()) || (t && std::string(t->textString()) == "5")) &&
                       e->getGeomExtents(x) == Acad::eOk) {
                mark.push_back({x.minPoint().x, x.minPoint().y, x.maxPoint().x, x.maxPoint().y});
            }
        }
        ASSERT_EQ(2u, widths.size());
        ASSERT_EQ(c.markThere ? 2u : 0u, mark.size());
        EXPECT_FALSE(TextBoxesMeet(widths[0], widths[1], 0)) << "the widths' texts";
        for (const TextBox& w : widths)
            for (const TextBox& m : mark) EXPECT_FALSE(TextBoxesMeet(w, m, 0));
    }
}

}  // namespace

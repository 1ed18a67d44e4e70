// The tendon detail: its line (fillets, extensions), heights every 100 cm, bend marks on the arcs,
// the leader note with the length and the number, and what it refuses.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw/annotation_text.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/text_styles.h"
#include "project/drawing_parameters.h"
#include "platform/db/dimension.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "tendons/tendon_detail.h"
#include "tests/common/rebar_drawing_test.h"

namespace {

using Points = std::vector<AcGePoint3d>;

AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0); }

class TendonDetailTest : public RebarDrawingTest {
protected:
    // Draws into "T"; the current layer is the same before and after.
    double Draw(const Points& points, const std::vector<double>& radii, double extension = 70, int annotate = 1,
                AcGePoint3d base = P(0, 0)) {
        SetCurrentLayer("0");
        const double length = DrawTendonDetail(static_cast<int>(points.size()), points.data(), radii.data(), base, 7,
                                               extension, 15.2, "T", annotate, 0.5, g_DrawingParameters);
        EXPECT_EQ(CurrentLayerName(), "0");
        return length;
    }
    static std::string CurrentLayerName() {
        char* name = nullptr;
        GetCurrentLayer(&name);
        std::string out = name ? name : "";
        std::free(name);
        return out;
    }
    // The tendon line: the group's polyline on layer 钢筋.
    static std::vector<std::pair<AcGePoint2d, double>> Line() {
        std::vector<std::pair<AcGePoint2d, double>> vertices;
        for (AcDbObjectId id : GroupEntityIds("T"))
            if (OpenedObject<AcDbPolyline> pl(id, AcDb::kForRead); pl && std::string(pl->layer()) == "钢筋")
                for (unsigned i = 0; i < pl->numVerts(); ++i) {
                    AcGePoint2d p;
                    pl->getPointAt(i, p);
                    vertices.emplace_back(p, pl->getBulgeAt(i));
                }
        return vertices;
    }
    static int Count(const std::vector<std::string>& texts, const std::string& part) {
        int n = 0;
        for (const std::string& t : texts) n += t.find(part) != std::string::npos;
        return n;
    }
};

TEST(TendonPolygon, FilletsTurnFromTheIncomingToTheOutgoingLeg) {
    // Legs of slopes 0 and 0.1 with R 2000: δ = atan 0.1, T = |tan(δ/2)| R, bulge tan(δ/4).
    const Points legs = {P(0, 0), P(1000, 0), P(2000, 100)};
    const double radii[] = {0, 2000, 0};
    const TendonPolygon polygon = FilletTendonPolygon(3, legs.data(), radii);
    ASSERT_EQ(polygon.points.size(), 4u);
    const double delta = std::atan(0.1);
    EXPECT_NEAR(delta, 0.09967, 1e-5);
    EXPECT_NEAR(1000 - polygon.points[1].x, 99.75, 0.01);
    EXPECT_NEAR(polygon.bulges[1], 0.02492, 1e-5);
    EXPECT_NEAR(polygon.points[2].distanceTo(legs[1]), 99.75, 0.01);
    EXPECT_NEAR((polygon.points[2].y - 100) / (polygon.points[2].x - 2000), 0.1, 1e-9);  // on the outgoing leg
    EXPECT_EQ(polygon.bulges[2], 0);

    struct Case {
        const char* what;
        Points points;
        std::vector<double> radii;
        std::size_t vertices;
    };
    const Case sharp[] = {
        {"two points: no fillet", {P(0, 0), P(100, 10)}, {0, 0}, 2},
        {"radius 0: a sharp corner", {P(0, 0), P(100, 10), P(200, 0)}, {0, 0, 0}, 3},
        {"a leg of no length: sharp, no NaN", {P(0, 0), P(0, 0), P(200, 0)}, {0, 500, 0}, 3},
    };
    for (const Case& c : sharp) {
        SCOPED_TRACE(c.what);
        const TendonPolygon p = FilletTendonPolygon(static_cast<int>(c.points.size()), c.points.data(), c.radii.data());
        ASSERT_EQ(p.points.size(), c.vertices);
        for (std::size_t i = 0; i < p.points.size(); ++i) {
            EXPECT_EQ(p.points[i], c.points[i]);
            EXPECT_EQ(p.bulges[i], 0);
        }
    }
}

TEST_F(TendonDetailTest, TheLineRunsThroughItsPointsWithFilletsAndAnExtensionAtEachEnd) {
    struct Case {
        const char* what;
        Points points;
        std::vector<double> radii;
        std::size_t vertices;  // extensions, points, two per fillet
        int bendMarks;
        const char* radiusMark;  // every mark names the arc's radius
    };
    const Case cases[] = {
        {"two points", {P(0, 100), P(1000, 100)}, {0, 0}, 4, 0, ""},
        {"a filleted bend", {P(0, 100), P(500, 20), P(1000, 100)}, {0, 2000, 0}, 6, 1, "R=2000.0"},
        {"a sharp bend between two fillets",
         {P(0, 100), P(300, 20), P(600, 120), P(900, 20), P(1200, 100)},
         {0, 1500, 0, 1500, 0},
         9,
         2,
         "R=1500.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EraseNamedGroup("T");
        Draw(c.points, c.radii);
        const auto line = Line();
        ASSERT_EQ(line.size(), c.vertices);
        // The extensions continue the end legs by 70.
        const AcGePoint2d p0 = c.points.front().convert2d(), p1 = c.points[1].convert2d();
        EXPECT_NEAR(line.front().first.distanceTo(p0), 70, 1e-9);
        EXPECT_NEAR((p0 - line.front().first).angle(), (p1 - p0).angle(), 1e-9);
        EXPECT_NEAR(line.back().first.distanceTo(c.points.back().convert2d()), 70, 1e-9);
        const std::vector<std::string> texts = GroupTexts("T");
        EXPECT_EQ(Count(texts, "弯起点"), c.bendMarks);
        EXPECT_EQ(Count(texts, "弯止点"), c.bendMarks);
        if (c.bendMarks) {
            EXPECT_EQ(Count(texts, c.radiusMark), 2 * c.bendMarks);
        }
    }
}

TEST_F(TendonDetailTest, BendMarksStandClearOfEachOther) {
    // Marks point from a bend's end toward its centre, their texts along them: the two ends of a
    // short, flat bend, or a bend ending a few centimetres before the next bend of the same hand
    // begins, would write their texts side by side on one spot.
    const double h = AnnotationTextHeight(g_DrawingParameters), s = 0.3 * h / 2000;
    struct Case {
        const char* what;
        Points points;
        std::vector<double> radii;
    };
    const Case cases[] = {
        {"a bend shorter than its text is high", {P(0, 100), P(600, 100 - 600 * s), P(2000, 100)}, {0, 2000, 0}},
        {"two bends of one hand 17 cm apart",
         {P(0, 0), P(1000, 0), P(2000, 100), P(3000, 300), P(5000, 300)},
         {0, 10000, 10000, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EraseNamedGroup("T");
        Draw(c.points, c.radii);
        std::vector<AcGePoint3d> marks;
        for (AcDbObjectId id : GroupEntityIds("T"))
            if (OpenedObject<AcDbText> t(id, AcDb::kForRead); t && std::string(t->textString()).find("弯") != std::string::npos)
                marks.push_back(t->alignmentPoint());
        ASSERT_GE(marks.size(), 2u);
        for (std::size_t i = 0; i < marks.size(); ++i)
            for (std::size_t j = i + 1; j < marks.size(); ++j) EXPECT_GT(marks[i].distanceTo(marks[j]), 2 * h) << i << " " << j;
    }
}

TEST_F(TendonDetailTest, TheNoteLeavesTheLineWhereItsLeaderCrossesNoBendMark) {
    // A sag bend under the middle whose right end is 3 h from it: the mark there rises across the
    // note's leader (60° up from the middle) unless the note moves along the line.
    const double h = AnnotationTextHeight(g_DrawingParameters);
    EraseNamedGroup("T");
    Draw({P(0, 180), P(500, 100), P(1000, 180)}, {0, 470, 0});
    std::vector<std::vector<AcGePoint2d>> leaders, marks;
    for (AcDbObjectId id : GroupEntityIds("T"))
        if (OpenedObject<AcDbPolyline> pl(id, AcDb::kForRead); pl && std::string(pl->layer()) == "注释") {
            std::vector<AcGePoint2d> points(pl->numVerts());
            for (unsigned i = 0; i < pl->numVerts(); ++i) pl->getPointAt(i, points[i]);
            if (points.size() == 3) leaders.push_back(points);
            if (points.size() == 2 && std::abs(points[0].distanceTo(points[1]) - 9 * h) < 1e-6) marks.push_back(points);
        }
    ASSERT_EQ(leaders.size(), 1u);
    ASSERT_EQ(marks.size(), 2u);
    const AcGePoint2d a = leaders[0][0], b = leaders[0][1];
    auto side = [](AcGePoint2d p, AcGePoint2d q, AcGePoint2d r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    for (const auto& m : marks) EXPECT_FALSE(side(a, b, m[0]) * side(a, b, m[1]) < 0 && side(m[0], m[1], a) * side(m[0], m[1], b) < 0)
        << "the leader crosses the mark at " << m[0].x;
}

TEST_F(TendonDetailTest, TheNotesTextsStandClearOfBendMarksStandingAllAlongTheMiddle) {
    // A three-span girder's tendon, nearly flat and bent every few metres: its marks rise 9 h at each
    // end of every bend, so that no leader of 9 h from within a quarter of the length each way
    // misses them all. The note's shoulder and texts still keep clear of every mark's text.
    const double h = AnnotationTextHeight(g_DrawingParameters), k = h / 240;
    EraseNamedGroup("T");
    Draw({P(0, 100 * k), P(1200 * k, 0), P(3000 * k, 110 * k), P(4500 * k, 0), P(6000 * k, 110 * k), P(7800 * k, 0),
          P(9000 * k, 100 * k)},
         {0, 2000 * k, 2000 * k, 2000 * k, 2000 * k, 2000 * k, 0});
    std::vector<AcDbExtents> marks, note;
    for (AcDbObjectId id : GroupEntityIds("T"))
        if (OpenedObject<AcDbText> t(id, AcDb::kForRead); t) {
            const std::string text = t->textString();
            AcDbExtents x;
            ASSERT_EQ(t->getGeomExtents(x), Acad::eOk);
            if (text.find("弯") != std::string::npos) marks.push_back(x);
            else if (text.rfind("^j", 0) == 0 || (text.find('.') != std::string::npos && std::fabs(t->rotation()) < 1e-9 &&
                                                    std::stod(text) > 9000 * k))
                note.push_back(x);
        }
    ASSERT_GE(marks.size(), 8u);
    ASSERT_EQ(note.size(), 2u);
    for (const AcDbExtents& n : note)
        for (const AcDbExtents& m : marks) {
            const bool meet = n.minPoint().x < m.maxPoint().x && m.minPoint().x < n.maxPoint().x &&
                              n.minPoint().y < m.maxPoint().y && m.minPoint().y < n.maxPoint().y;
            EXPECT_FALSE(meet) << "a note text at " << n.minPoint().x << " meets a mark at " << m.minPoint().x;
        }
}

TEST_F(TendonDetailTest, HeightsEveryHundredCentimetresFromTheMiddleAndAtBothEnds) {
    // A straight tendon 1000 cm long, 30 above the base: stations 100, ... 900 from the middle
    // outwards and the two end points (the stations 0 and 1000 are the end points themselves).
    const double length = Draw({P(0, 130), P(1000, 130)}, {0, 0}, 0, 1, P(0, 100));
    EXPECT_NEAR(length, 1000, 1e-9);  // no extension: the length between the end points
    const std::vector<std::string> texts = GroupTexts("T");
    EXPECT_EQ(Count(texts, "30.0"), 9 + 2);
    EXPECT_EQ(Count(texts, "^j15.20"), 1);
    EXPECT_EQ(Count(texts, "1000.0"), 1);
    EXPECT_EQ(Count(texts, "7"), 1);  // the number in its circle
}

TEST_F(TendonDetailTest, HeightsNeverStandOnEachOtherAndWhatCannotStandGoesToTheTable) {
    struct Case {
        const char* what;
        double h;  // the notes text height
        Points points;
        std::vector<double> radii;
        int heights;     // written on the detail
        std::size_t rows;  // handed over for the table
    };
    const Case cases[] = {
        // 1.5 h = 150 > 100: the heights every 100 cm cannot stand side by side; the detail keeps
        // its two end points and hands over all eleven stations 0, 100, ... 1000.
        {"text too tall for 100 cm", 100, {P(0, 130), P(1000, 130)}, {0, 0}, 2, 11},
        // A sag bend (ends at about x 181 and 419, lowest point at about 293): its marks rise from the
        // line, so the bend ends' heights stand under it; the stations 200 and 400 leave their
        // heights to the bend ends beside them: the two ends, the bend's ends and lowest point and
        // the seven other stations, nothing for a table.
        {"under rising bend marks", 20, {P(0, 130), P(300, 120), P(1000, 130)}, {0, 5000, 0}, 2 + 3 + 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EraseNamedGroup("T");
        CreateTrueTypeTextStyle("注释高", "宋体", c.h, 0.8, 0);
        g_DrawingParameters.NoteTextStyle = "注释高";
        std::vector<TendonHeightRow> rows = {{1, 2}};  // emptied by the detail
        SetCurrentLayer("0");
        DrawTendonDetail(static_cast<int>(c.points.size()), c.points.data(), c.radii.data(), P(0, 100), 7, 0, 15.2,
                         "T", 1, 0.5, g_DrawingParameters, {0, false, &rows});
        std::vector<AcDbExtents> heights, others;
        for (AcDbObjectId id : GroupEntityIds("T"))
            if (OpenedObject<AcDbText> t(id, AcDb::kForRead); t) {
                AcDbExtents x;
                ASSERT_EQ(t->getGeomExtents(x), Acad::eOk);
                (std::abs(t->rotation() - 1.570796326795) < 1e-9 ? heights : others).push_back(x);
            }
        EXPECT_EQ(static_cast<int>(heights.size()), c.heights);
        auto meet = [](const AcDbExtents& a, const AcDbExtents& b) {
            return a.minPoint().x < b.maxPoint().x && b.minPoint().x < a.maxPoint().x &&
                   a.minPoint().y < b.maxPoint().y && b.minPoint().y < a.maxPoint().y;
        };
        for (std::size_t i = 0; i < heights.size(); ++i) {
            for (std::size_t j = i + 1; j < heights.size(); ++j) EXPECT_FALSE(meet(heights[i], heights[j])) << i << " " << j;
            for (const AcDbExtents& o : others) EXPECT_FALSE(meet(heights[i], o)) << "height " << i;
        }
        ASSERT_EQ(rows.size(), c.rows);
        for (std::size_t k = 0; k < rows.size(); ++k) {
            EXPECT_NEAR(rows[k].x, 100.0 * static_cast<double>(k), 1e-9);
            EXPECT_NEAR(rows[k].height, 30, 1e-9);
        }
    }
}

// The demo girder's first tendon, three spans of 30 m at 1:480 (notes text 240 cm high): nothing but
// its ends stands on the detail at that scale, so every station goes to the table: every 100 cm from
// the middle, both ends of each bend and the lowest or highest point of each, with the heights of the
// profile worked here from its control points; between two rows the straight line stays within 1 cm.
TEST_F(TendonDetailTest, TheTableGivesEveryHundredCentimetresBendEndsAndExtremesWithinOneCentimetre) {
    CreateTrueTypeTextStyle("注释高", "宋体", 240, 0.8, 0);
    g_DrawingParameters.NoteTextStyle = "注释高";
    const Points points = {P(0, 90), P(1200, 30), P(3000, 155), P(4500, 30), P(6000, 155), P(7800, 30), P(8992, 90)};
    const std::vector<double> radii = {0, 2000, 2000, 2000, 2000, 2000, 0};
    // The profile: straight legs, each corner replaced by the arc of its radius tangent to both legs.
    struct Arc {
        double from, to, cx, cy, r, sag;
    };
    std::vector<Arc> arcs;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const double a1 = std::atan2(points[i].y - points[i - 1].y, points[i].x - points[i - 1].x);
        const double a2 = std::atan2(points[i + 1].y - points[i].y, points[i + 1].x - points[i].x);
        const double t = std::tan(std::fabs(a2 - a1) / 2) * radii[i], sag = a2 > a1 ? 1 : -1;
        const double x1 = points[i].x - t * std::cos(a1), y1 = points[i].y - t * std::sin(a1);
        arcs.push_back({x1, points[i].x + t * std::cos(a2), x1 - sag * radii[i] * std::sin(a1),
                        y1 + sag * radii[i] * std::cos(a1), radii[i], sag});
    }
    auto profile = [&](double x) {
        for (const Arc& a : arcs)
            if (x >= a.from && x <= a.to) return a.cy - a.sag * std::sqrt(a.r * a.r - (x - a.cx) * (x - a.cx));
        for (std::size_t i = 1; i < points.size(); ++i)
            if (x <= points[i].x) {
                const AcGePoint3d &p = points[i - 1], &q = points[i];
                return p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x);
            }
        return points.back().y;
    };
    std::vector<double> expected = {0, 8992};
    for (double x = 4496; x > 0; x -= 100) expected.push_back(x);
    for (double x = 4596; x < 8992; x += 100) expected.push_back(x);
    for (const Arc& a : arcs) {
        expected.push_back(a.from);
        expected.push_back(a.to);
        expected.push_back(a.cx);
    }
    std::vector<TendonHeightRow> rows;
    SetCurrentLayer("0");
    DrawTendonDetail(7, points.data(), radii.data(), P(0, 0), 1, 70, 15.2, "T", 1, 0.5, g_DrawingParameters,
                     {0, true, &rows});
    ASSERT_EQ(rows.size(), expected.size());
    for (double x : expected)
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const TendonHeightRow& r) { return std::fabs(r.x - x) < 1e-6; }))
            << x;
    for (const TendonHeightRow& r : rows) EXPECT_NEAR(r.height, profile(r.x), 1e-6) << r.x;
    // The lowest and highest points the rows give: 33.5 at 1181 and 149.2 at 3000 (to the mm).
    EXPECT_NEAR(profile(arcs[0].cx), 33.5, 0.05);
    EXPECT_NEAR(arcs[0].cx, 1181, 0.5);
    EXPECT_NEAR(profile(arcs[1].cx), 149.2, 0.05);
    for (std::size_t k = 1; k < rows.size(); ++k) {
        ASSERT_GT(rows[k].x, rows[k - 1].x);
        EXPECT_LE(rows[k].x - rows[k - 1].x, 100 + 1e-9);
        for (double x = rows[k - 1].x; x < rows[k].x; x += 1) {
            const double between =
                rows[k - 1].height + (rows[k].height - rows[k - 1].height) * (x - rows[k - 1].x) / (rows[k].x - rows[k - 1].x);
            EXPECT_NEAR(between, profile(x), 1.0) << x;
        }
    }
    // On the detail: the two end points' heights, and the chain under it runs from end to end.
    std::vector<std::string> heights;
    for (AcDbObjectId id : GroupEntityIds("T"))
        if (OpenedObject<AcDbText> t(id, AcDb::kForRead); t && std::abs(t->rotation() - 1.570796326795) < 1e-9)
            heights.push_back(t->textString());
    EXPECT_EQ(std::count(heights.begin(), heights.end(), "90.0"), 2);
    double chain = 0;
    for (AcDbObjectId id : GroupEntityIds("T"))
        if (OpenedObject<AcDbRotatedDimension> r(id, AcDb::kForRead); r)
            chain += std::fabs(r->xLine2Point().x - r->xLine1Point().x);
    EXPECT_NEAR(chain, 8992, 1e-6);
}

TEST_F(TendonDetailTest, TheLengthIncludesBothExtensionsWhenTheNoteIsDrawn) {
    const Points points = {P(0, 100), P(500, 20), P(1000, 100)};
    const double withExtensions = Draw(points, {0, 2000, 0}, 70);
    EraseNamedGroup("T");
    const double without = Draw(points, {0, 2000, 0}, 0);
    EXPECT_NEAR(withExtensions - without, 140, 1e-6);
    // The fillet is shorter than the corner it replaces.
    EXPECT_LT(without, 2 * std::hypot(500.0, 80.0));
    EXPECT_GT(without, 1000);
}

// A drawing that knows the tendon's length (a box girder's spatial length) has the note give it,
// and the heights' stations stand in a chain under the detail, end to end.
TEST_F(TendonDetailTest, TheLengthTheDrawingKnowsAndTheHeightsStations) {
    SetCurrentLayer("0");
    const Points points = {P(0, 130), P(1000, 130)};
    const std::vector<double> radii = {0, 0};
    const double length = DrawTendonDetail(2, points.data(), radii.data(), P(0, 100), 7, 0, 15.2, "T", 1, 0.5,
                                           g_DrawingParameters, {1234.5, true});
    EXPECT_NEAR(length, 1234.5, 1e-9);
    const std::vector<std::string> texts = GroupTexts("T");
    EXPECT_EQ(Count(texts, "1234.5"), 1);
    EXPECT_EQ(Count(texts, "1000.0"), 0);
    // Heights at 0, 100, … 1000: ten pieces of 100 under the line.
    std::vector<std::pair<double, double>> pieces;
    for (AcDbObjectId id : GroupEntityIds("T"))
        if (OpenedObject<AcDbRotatedDimension> r(id, AcDb::kForRead); r) {
            pieces.emplace_back(std::min(r->xLine1Point().x, r->xLine2Point().x),
                                std::max(r->xLine1Point().x, r->xLine2Point().x));
            EXPECT_LT(r->dimLinePoint().y, 100);
        }
    std::sort(pieces.begin(), pieces.end());
    ASSERT_EQ(pieces.size(), 10u);
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        EXPECT_NEAR(pieces[k].first, 100.0 * static_cast<double>(k), 1e-9);
        EXPECT_NEAR(pieces[k].second, 100.0 * static_cast<double>(k + 1), 1e-9);
    }
}

TEST_F(TendonDetailTest, AVertexUnderTheMiddleStillCarriesTheNote) {
    // The vertical through the line's middle passes the sharp corner: one meeting point.
    const double length = Draw({P(0, 100), P(500, 20), P(1000, 100)}, {0, 0, 0}, 0);
    EXPECT_NEAR(length, 2 * std::hypot(500.0, 80.0), 1e-6);
    EXPECT_EQ(Count(GroupTexts("T"), "^j15.20"), 1);
}

TEST_F(TendonDetailTest, WithoutAnnotationOnlyTheLineAndNoLength) {
    EXPECT_EQ(Draw({P(0, 100), P(500, 20), P(1000, 100)}, {0, 2000, 0}, 70, 0), 0);
    EXPECT_EQ(GroupEntityIds("T").length(), 1);
}

TEST_F(TendonDetailTest, AProfileThatIsNoTendonIsSaidAndNothingDrawn) {
    struct Case {
        const char* what;
        Points points;
    };
    const Case cases[] = {
        {"one point", {P(0, 0)}},
        {"all at one place", {P(5, 5), P(5, 5), P(5, 5)}},
        {"turning back", {P(0, 0), P(500, 10), P(400, 20)}},
        {"vertical leg", {P(0, 0), P(0, 100)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessageBoxes();
        const std::size_t before = MessageBoxes().size();
        EXPECT_EQ(Draw(c.points, std::vector<double>(c.points.size(), 0.0)), 0);
        const std::vector<std::string> boxes = MessageBoxes();
        ASSERT_EQ(boxes.size(), before + 1);
        EXPECT_EQ(boxes.back(), "该编号大样信息无效!");
        EXPECT_EQ(GroupEntityIds("T").length(), 0);
    }
}

}  // namespace

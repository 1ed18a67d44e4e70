// What finishes a rebar detail: the hooks (90°, 135°, 180° and the circular stirrup's overlap, which
// must lie just outside the ring wherever the ring is), the label (shoulder turned to an axis, the
// varying bar's average length), and the segment lengths ("%.1lf" cut at its first ".0", "C～B" for
// a varying bar). Geometry is read back from the entities drawn into the group.
#include "rebar/detail_texts.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "draw/entity_creators.h"
#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/rebar_store.h"
#include "draw/text_rectangle.h"
#include "platform/db/circle.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "project/drawing_parameters.h"
#include "tests/common/rebar_drawing_test.h"

namespace {

using RebarDetailTexts = RebarDrawingTest;

struct Piece {
    AcGePoint3d start, end;
    double bulge = 0;
};

// The two-vertex polylines of the group, in drawing order.
std::vector<Piece> Pieces(const char* group) {
    std::vector<Piece> pieces;
    for (AcDbObjectId id : GroupEntityIds(group)) {
        OpenedObject<AcDbPolyline> p(id, AcDb::kForRead);
        if (!p || p->numVerts() != 2) continue;
        Piece piece;
        p->getPointAt(0, piece.start);
        p->getPointAt(1, piece.end);
        piece.bulge = p->getBulgeAt(0);
        pieces.push_back(piece);
    }
    return pieces;
}

// The middle point of a bulged piece (the arc's point half-way round).
AcGePoint3d ArcMiddle(const Piece& p) {
    const double dx = p.end.x - p.start.x, dy = p.end.y - p.start.y;
    // The sagitta stands on the chord's middle, to the right of start -> end for a positive bulge.
    const double s = p.bulge / 2;
    return AcGePoint3d((p.start.x + p.end.x) / 2 + s * dy, (p.start.y + p.end.y) / 2 - s * dx, 0);
}

void ExpectNear(AcGePoint3d a, AcGePoint3d b, double tol = 0.01) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
}

TEST_F(RebarDetailTexts, HooksBendInsideTheBar) {
    struct Case {
        const char* name;
        int diameter, code;
        AcGePoint3d arcEnd, arcMiddle, tailEnd;
    };
    const double s = std::sin(M_PI / 4);
    // The bar comes from (-50, 0) to its end (0, 0); the inside is above it.
    const Case cases[] = {
        {"90° hook of a 10 mm bar", 10, kHook90, {3, 3, 0}, {2.12, 0.88, 0}, {3, 6, 0}},
        // (its bend is checked by its angle below)
        {"135° hook of a 10 mm bar", 10, kHook135, {1.75 * s, 1.75 * (1 + s), 0}, {}, {-1.25 * s, 3 * s + 1.75 * (1 + s), 0}},
        {"180° hook of a 20 mm bar", 20, kHook180, {0, 7, 0}, {3.5, 3.5, 0}, {-6, 7, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EraseNamedGroup("HOOK");
        DrawRebarDetailShape(c.diameter, c.code, AcGePoint3d(0, 0, 0), AcGePoint3d(-50, 0, 0), AcGePoint3d(-25, 10, 0),
                             "HOOK", 0.5);
        const std::vector<Piece> pieces = Pieces("HOOK");
        ASSERT_EQ(pieces.size(), 2u);
        ExpectNear(pieces[0].start, AcGePoint3d(0, 0, 0));
        ExpectNear(pieces[0].end, c.arcEnd);
        if (c.code != kHook135) ExpectNear(ArcMiddle(pieces[0]), c.arcMiddle);
        ExpectNear(pieces[1].start, c.arcEnd);
        ExpectNear(pieces[1].end, c.tailEnd);
    }
    // The 135° bend is an eighth and a quarter of a circle of radius 1.75 about (0, 1.75).
    EraseNamedGroup("HOOK");
    DrawRebarDetailShape(10, kHook135, AcGePoint3d(0, 0, 0), AcGePoint3d(-50, 0, 0), AcGePoint3d(-25, 10, 0), "HOOK", 0.5);
    const Piece bend = Pieces("HOOK")[0];
    EXPECT_NEAR(std::atan(std::fabs(bend.bulge)) * 4, 3 * M_PI / 4, 1e-9);
    // The tail is three diameters long.
    const Piece tail = Pieces("HOOK")[1];
    EXPECT_NEAR(tail.start.distanceTo(tail.end), 3.0, 1e-9);
    // No hook draws nothing.
    EraseNamedGroup("HOOK");
    DrawRebarDetailShape(10, kNoHook, AcGePoint3d(0, 0, 0), AcGePoint3d(-50, 0, 0), AcGePoint3d(-25, 10, 0), "HOOK", 0.5);
    EXPECT_TRUE(Pieces("HOOK").empty());
}

TEST_F(RebarDetailTexts, RingOverlapLiesJustOutsideTheRingWhereverItIs) {
    struct Case {
        const char* name;
        AcGePoint3d end, next;  // the ends of the ring's diameter, its first two vertices
    };
    const Case cases[] = {
        {"the ring where it was drawn, r 2 at (50, 50)", {52, 50, 0}, {48, 50, 0}},
        {"the ring moved to the origin for its detail", {0, 0, 0}, {-4, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EraseNamedGroup("RING");
        DrawRebarDetailShape(10, 3, c.end, c.next, AcGePoint3d(), "RING", 0.5);
        const std::vector<Piece> pieces = Pieces("RING");
        ASSERT_EQ(pieces.size(), 1u);
        const AcGePoint3d centre((c.end.x + c.next.x) / 2, c.end.y, 0);
        // Radius ring + 0.1 d = 3, the middle of the arc on the ring's diameter beyond `end`, and an
        // arc as long as the diameter: 2θ·ρ = 10 with θ = 5/3.
        EXPECT_NEAR(pieces[0].start.distanceTo(centre), 3, 1e-9);
        EXPECT_NEAR(pieces[0].end.distanceTo(centre), 3, 1e-9);
        ExpectNear(ArcMiddle(pieces[0]), AcGePoint3d(centre.x + 3, centre.y, 0));
        EXPECT_NEAR(std::atan(std::fabs(pieces[0].bulge)) * 4, 10.0 / 3, 1e-9);
    }
}

struct LabelText {
    std::string text;
    AcGePoint3d at;
    double rotation;
};

std::vector<LabelText> Labels(const char* group) {
    std::vector<LabelText> texts;
    for (AcDbObjectId id : GroupEntityIds(group))
        if (OpenedObject<AcDbText> t(id, AcDb::kForRead); t) texts.push_back({t->textString(), t->alignmentPoint(), t->rotation()});
    return texts;
}

TEST_F(RebarDetailTexts, LabelTurnsItsShoulderToAnAxis) {
    g_ChineseTextWidthFactor = 0.75;
    const double h = DetailTextHeight(g_DrawingParameters);
    struct Case {
        const char* name;
        double degrees;
        double lengths[3];
        AcGePoint3d p3;  // snapped
        double rotation;
        const char* lengthText;
    };
    const Case cases[] = {
        {"30° up: horizontal", 30, {250, 250, 250}, {20, 0, 0}, 0, "250.0"},
        {"60° up: vertical, texts turned", 60, {240, 200, 280}, {0, 20, 0}, M_PI / 2, "平均240.0"},
        {"150°: horizontal to the left", 150, {240, 240, 280}, {-20, 0, 0}, 0, "240.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EraseNamedGroup("LABEL");
        RebarBar bar = Bar("3", 12, 1, 0, 4);
        bar.lengths = {c.lengths[0], c.lengths[1], c.lengths[2]};
        const double a = c.degrees * M_PI / 180;
        DrawRebarDetailLabel(g_DrawingParameters, AcGePoint3d(-5, -5, 0), AcGePoint3d(0, 0, 0),
                             AcGePoint3d(20 * std::cos(a), 20 * std::sin(a), 0), bar, "LABEL");
        const std::vector<LabelText> texts = Labels("LABEL");
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[0].text, "4^12");
        EXPECT_EQ(texts[1].text, c.lengthText);
        EXPECT_EQ(texts[2].text, "3");
        for (const LabelText& t : texts) EXPECT_NEAR(t.rotation, c.rotation, 1e-9);
        // The number's circle beyond the shoulder's end, of radius 0.75 h.
        const AcGeVector3d along = (c.p3 - AcGePoint3d(0, 0, 0)) / 20;
        ExpectNear(texts[2].at, c.p3 + along * (0.75 * h));
        AcGePoint3d p1, p2, p3;
        ASSERT_TRUE(ReadDetailTextPosition("3", &p1, &p2, &p3));
        ExpectNear(p3, c.p3);
    }
}

TEST_F(RebarDetailTexts, SegmentLengthsAsTheyAreRead) {
    struct Case {
        double length;
        const char* text;
    };
    const Case cases[] = {{100.0, "100"}, {99.96, "100"}, {12.5, "12.5"}, {250.04, "250"}, {0.5, "0.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SegmentLengthText(c.length), c.text);
    }
    // A bar drawn right to left reads left to right.
    const AcGePoint3d points[] = {{100, 0, 0}, {0, 0, 0}, {0, 50, 0}};
    DrawRebarSegmentLengths(g_DrawingParameters, points, 3, "LENGTHS");
    const std::vector<LabelText> texts = Labels("LENGTHS");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "100");
    EXPECT_NEAR(texts[0].rotation, 0, 1e-9);
    EXPECT_EQ(texts[1].text, "50");
    EXPECT_NEAR(texts[1].rotation, M_PI / 2, 1e-9);
}

AcDbPolyline Shape(std::vector<AcGePoint2d> points, std::vector<double> bulges) {
    AcDbPolyline p;
    for (unsigned i = 0; i < points.size(); ++i) p.addVertexAt(i, points[i], bulges[i]);
    return p;
}

TEST_F(RebarDetailTexts, VaryingBarsShowTheRangeOfTheirSegments) {
    const AcDbPolyline a = Shape({{0, 0}, {200, 0}, {200, 50}, {250, 100}}, {0, 0, 0.4, 0});
    const AcDbPolyline b = Shape({{0, 0}, {180, 0}, {180, 50}, {230, 100}}, {0, 0, 0.4, 0});
    const AcDbPolyline c = Shape({{0, 0}, {220, 0}, {220, 50}, {270, 100}}, {0, 0, 0.4, 0});
    const AcDbPolyline odd = Shape({{0, 0}, {10, 0}}, {0, 0});
    struct Case {
        const char* name;
        const AcDbPolyline *b, *c;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"both outlines: the first segment varies", &b, &c, {"220～180", "50"}},
        // A bar merged of bars of several shapes keeps one of them, the longest's.
        {"the shape one of the outlines: its segment varies all the same", &a, &b, {"180～200", "50"}},
        {"outlines that print alike: one length", &a, &a, {"200", "50"}},
        {"one outline: lengths only", &b, nullptr, {"200", "50"}},
        {"an outline of another count: nothing", &odd, &c, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EraseNamedGroup("VARYING");
        DrawVariableRebarLengths(g_DrawingParameters, &a, "VARYING", k.b, k.c);
        std::vector<std::string> texts;
        for (const LabelText& t : Labels("VARYING")) texts.push_back(t.text);
        EXPECT_EQ(texts, k.texts);
    }
}

// A detail whose segments lie closer together than their texts are high: each length stands clear
// of the others and of the bar, with no segment of the bar between it and its own segment (a
// stirrup's two legs' lengths both written left of its left leg read each other's; a bent bar's
// short end wrote "28" into its diagonal's "230.9").
TEST_F(RebarDetailTexts, LengthsOfCloseSegmentsStandApartEachBesideItsOwn) {
    const double h = DetailTextHeight(g_DrawingParameters);
    ASSERT_GT(h, 0);
    struct Case {
        const char* name;
        std::vector<AcGePoint2d> points;  // in text heights
    };
    const Case cases[] = {
        {"a stirrup 0.4 h wide", {{0, 0}, {0.48, 0.01}, {0.48, -1.68}, {0.09, -1.68}, {0.09, 0.09}}},
        {"a bent bar's short ends beside its diagonals", {{0, 0}, {0.28, 0}, {1.9, 1.6}, {10, 1.6}, {11.6, 0}, {12, 0}}},
        {"a hook's short leg inside its long one", {{0, 0}, {0, 0.16}, {-0.13, 0.16}, {-0.13, -1.47}, {90, -1.47}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EraseNamedGroup("CLOSE");
        std::vector<AcGePoint2d> at;
        for (const AcGePoint2d& p : c.points) at.emplace_back(p.x * h, p.y * h);
        const AcDbPolyline a = Shape(at, std::vector<double>(at.size(), 0));
        AcDbPolyline* drawn = new AcDbPolyline(a.numVerts());
        for (unsigned i = 0; i < a.numVerts(); ++i) drawn->addVertexAt(i, at[i]);
        AcDbObjectId shapeId;
        AppendToModelSpace(shapeId, drawn);
        AddToNamedGroup(shapeId, "CLOSE");
        {
            OpenedObject<AcDbPolyline> shape(shapeId, AcDb::kForRead);
            DrawVariableRebarLengths(g_DrawingParameters, shape.get(), "CLOSE", nullptr, nullptr);
        }
        std::vector<std::pair<std::string, TextRectangle>> texts;
        for (AcDbObjectId id : GroupEntityIds("CLOSE"))
            if (OpenedObject<AcDbText> t(id, AcDb::kForWrite); t)
                if (const std::optional<TextRectangle> r = TextRectangleOf(*t.get())) texts.push_back({t->textString(), *r});
        ASSERT_EQ(texts.size(), at.size() - 1);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            SCOPED_TRACE(texts[i].first);
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(TextRectanglesMeet(texts[i].second, texts[j].second, 0)) << texts[j].first;
            const AcGePoint3d mid((at[i].x + at[i + 1].x) / 2, (at[i].y + at[i + 1].y) / 2, 0);
            const TextRectangle& r = texts[i].second;
            for (std::size_t k = 0; k + 1 < at.size(); ++k) {
                const AcGePoint3d p(at[k].x, at[k].y, 0), q(at[k + 1].x, at[k + 1].y, 0);
                EXPECT_FALSE(SegmentMeetsTextRectangle(p, q, r, 0)) << "segment " << k << " through the text";
                if (k == i) continue;
                // No other segment between the text and its own segment's middle.
                const AcGePoint3d centre = r.centre;
                auto side = [](AcGePoint3d o, AcGePoint3d u, AcGePoint3d v) {
                    return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x);
                };
                const bool crosses = side(p, q, mid) * side(p, q, centre) < 0 && side(mid, centre, p) * side(mid, centre, q) < 0;
                EXPECT_FALSE(crosses) << "segment " << k << " between the text and its segment";
            }
        }
    }
}

// A length whose left is taken stands on the right of its segment, a symbol's half plus a height off
// it, whatever the segment's place and slope. (The segment itself, touched where the way out leaves
// its middle, had read as crossed on one side or the other by a rounding: the text went a height
// further out, or over what stood there.)
TEST_F(RebarDetailTexts, ALengthWhoseLeftIsTakenStandsOnTheRight) {
    const double h = DetailTextHeight(g_DrawingParameters);
    const double d0 = 0.5 * g_DrawingParameters.SymbolScale + h;
    struct Case {
        AcGePoint3d a, b;
    };
    // Legs of a box girder web's bent bars as a sheet draws them, and others across the sheet.
    const Case cases[] = {
        {{5341.6, -166.2, 0}, {5504.1, -3.0, 0}},   {{6101.3, -3.0, 0}, {6263.8, -166.2, 0}},
        {{193.9, -166.2, 0}, {28.0, 0.0, 0}},       {{8420.3, -166.2, 0}, {8585.8, 0.0, 0}},
        {{-1234.57, 876.54, 0}, {-1100.1, 1011.0, 0}}, {{35855.3, -5418.7, 0}, {36017.9, -5255.1, 0}},
        {{0.3, 0.7, 0}, {120.9, 49.1, 0}},          {{77.7, -3.3, 0}, {77.7 + 99.1, -3.3 - 171.6, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a.x << "," << c.a.y << " - " << c.b.x << "," << c.b.y);
        EraseNamedGroup("RIGHT");
        // The angle the length reads at, and its left.
        double angle = std::atan2(c.b.y - c.a.y, c.b.x - c.a.x);
        if (angle < 0) angle += 2 * M_PI;
        if (angle > M_PI) angle -= M_PI;
        const AcGeVector3d left(-std::sin(angle), std::cos(angle), 0);
        const AcGePoint3d mid((c.a.x + c.b.x) / 2, (c.a.y + c.b.y) / 2, 0);
        // The bar, and what takes the left: a text as long as the length, where the length would stand.
        AcDbPolyline* bar = new AcDbPolyline(2);
        bar->addVertexAt(0, AcGePoint2d(c.a.x, c.a.y));
        bar->addVertexAt(1, AcGePoint2d(c.b.x, c.b.y));
        AcDbObjectId barId;
        AppendToModelSpace(barId, bar);
        AddToNamedGroup(barId, "RIGHT");
        AddText(mid + left * d0, "88888888", g_RebarDrawDefaults.DetailTextStyle, "RIGHT", -1, angle, -1, -1);
        const AcGePoint3d points[] = {c.a, c.b};
        DrawRebarSegmentLengths(g_DrawingParameters, points, 2, "RIGHT");
        const std::vector<LabelText> texts = Labels("RIGHT");
        ASSERT_EQ(texts.size(), 2u);
        const AcGeVector3d off = texts[1].at - mid;
        EXPECT_NEAR(off.x * left.x + off.y * left.y, -d0, 1e-6 * h) << texts[1].text;
        EXPECT_NEAR(off.x * std::cos(angle) + off.y * std::sin(angle), 0, 1e-6 * h);
    }
}

// A length longer than its segment, beside a bar's mark on the left and the bar's next run on the
// right (a range along a curved girder's bent-bar leg): it slides along its segment, off the mark,
// on the left, before it is written over anything; so on the mirror image.
TEST_F(RebarDetailTexts, ALengthLongerThanItsSegmentSlidesOffWhatStandsBesideIt) {
    const double h = DetailTextHeight(g_DrawingParameters);
    const double d0 = 0.5 * g_DrawingParameters.SymbolScale + h;
    for (const double mirror : {1.0, -1.0}) {
        SCOPED_TRACE(mirror > 0 ? "as drawn" : "mirrored");
        EraseNamedGroup("SLIDE");
        // The leg, two heights long; the bar runs steeply down from both its ends, four heights.
        const AcGePoint3d a(0, 0, 0), b(mirror * 2 * h, 0, 0);
        AcDbPolyline* bar = new AcDbPolyline(4);
        const AcGePoint2d run[] = {{-mirror * 0.5 * h, -4 * h}, {0, 0}, {mirror * 2 * h, 0}, {mirror * 2.5 * h, -4 * h}};
        for (unsigned i = 0; i < 4; ++i) bar->addVertexAt(i, run[i]);
        AcDbObjectId barId;
        AppendToModelSpace(barId, bar);
        AddToNamedGroup(barId, "SLIDE");
        // The mark: a number standing upright over the leg's middle, from d0 - h/2 to beyond d0 + 3 h.
        AddText(AcGePoint3d(mirror * h, d0 + 1.5 * h, 0), "8888888", g_RebarDrawDefaults.DetailTextStyle, "SLIDE", -1,
                M_PI / 2, -1, -1);
        std::vector<TextRectangle> before;
        for (AcDbObjectId id : GroupEntityIds("SLIDE"))
            if (OpenedObject<AcDbText> t(id, AcDb::kForWrite); t)
                if (const std::optional<TextRectangle> r = TextRectangleOf(*t.get())) before.push_back(*r);
        ASSERT_EQ(before.size(), 1u);
        const AcDbPolyline lo = Shape({{0, 0}, {mirror * 2 * h * 0.97, 0}}, {0, 0});
        const AcDbPolyline hi = Shape({{0, 0}, {mirror * 2 * h * 1.03, 0}}, {0, 0});
        const AcDbPolyline leg = Shape({{a.x, a.y}, {b.x, b.y}}, {0, 0});
        DrawVariableRebarLengths(g_DrawingParameters, &leg, "SLIDE", &lo, &hi);
        std::vector<std::pair<std::string, TextRectangle>> written;
        for (AcDbObjectId id : GroupEntityIds("SLIDE"))
            if (OpenedObject<AcDbText> t(id, AcDb::kForWrite); t && std::string(t->textString()) != "8888888")
                if (const std::optional<TextRectangle> r = TextRectangleOf(*t.get())) written.push_back({t->textString(), *r});
        ASSERT_EQ(written.size(), 1u);
        const TextRectangle& r = written[0].second;
        EXPECT_NE(written[0].first.find("～"), std::string::npos) << written[0].first;
        EXPECT_GT(r.halfWidth, h) << "longer than the leg";
        EXPECT_FALSE(TextRectanglesMeet(r, before[0], 0)) << "over the mark";
        for (unsigned i = 0; i + 1 < 4; ++i)
            EXPECT_FALSE(SegmentMeetsTextRectangle(AcGePoint3d(run[i].x, run[i].y, 0),
                                                   AcGePoint3d(run[i + 1].x, run[i + 1].y, 0), r, 0))
                << "across the bar's segment " << i;
        EXPECT_GT(r.centre.y, 0) << "on the left";
        EXPECT_NEAR(r.centre.y, d0, 0.6 * h);
    }
}

}  // namespace

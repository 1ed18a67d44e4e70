// Skeleton marks set apart: marks written along bars that lie closer together than a mark is high.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "boxrebar/bar_label_spacing.h"
#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/named_groups.h"
#include "draw/dimension_text_placement.h"
#include "drafting/annotation_symbols.h"
#include "platform/db/text.h"
#include "platform/ge/extents.h"
#include "tests/boxrebar/box_rebar_fixture.h"
#include "tests/common/opened_object.h"

namespace {

// A bar's leg from a to b and the mark written along it.
struct Leg {
    double ax, ay, bx, by;
    const char* mark;
};

// A line of the detail from a to b.
struct Segment2 {
    double ax, ay, bx, by;
};

struct Shown {
    std::string text;
    AcGePoint3d at;
    TextBox box;
};

class BarLabelSpacing : public BoxRebarTest {
protected:
    std::vector<AcDbObjectId> Draw(const Leg& leg) {
        return {DrawLengthLabel(g_DrawingParameters, AcGePoint3d(leg.ax, leg.ay, 0), AcGePoint3d(leg.bx, leg.by, 0),
                                leg.mark, "labels", 0)};
    }
    static std::vector<Shown> Live(const std::vector<BarLabel>& labels) {
        std::vector<Shown> shown;
        for (const BarLabel& label : labels)
            for (const AcDbObjectId& id : label.texts)
                if (Opened<AcDbText> t(id); t && !t->isErased()) {
                    AcDbExtents x;
                    t->getGeomExtents(x);
                    shown.push_back({t->textString(), t->alignmentPoint(),
                                     {x.minPoint().x, x.minPoint().y, x.maxPoint().x, x.maxPoint().y}});
                }
        return shown;
    }
};

TEST_F(BarLabelSpacing, MarksOfBarsCloserThanAMarkIsHighAreWrittenOnceOrSlidAlongTheirBars) {
    const double h = AnnotationTextHeight(g_DrawingParameters);
    ASSERT_GT(h, 0);
    const double r = 0.75 * h;  // a leg's rise at 45°: shorter than a mark is high
    struct Case {
        const char* what;
        std::vector<Leg> legs;
        std::vector<std::string> shown;  // the marks left, in drawing order
        std::vector<int> moved;          // which of them moved
    } cases[] = {
        {"one mark alone stays", {{0, 0, r, r, "N5"}}, {"N5"}, {0}},
        {"three parallel diagonals of one number a sixth of a mark apart: written once, the middle one",
         {{0, 0, r, r, "N10"}, {h / 6, 0, h / 6 + r, r, "N10"}, {h / 3, 0, h / 3 + r, r, "N10"}},
         {"N10"},
         {0}},
        {"a diagonal's mark and its mirror image's across a support: once",
         {{0, 0, r, r, "N10"}, {r + h / 4, r, 2 * r + h / 4, 0, "N10"}},
         {"N10"},
         {0}},
        {"two bars' legs a third of a mark apart: the first drawn slides down its slope, the other stays",
         {{0, 0, r, r, "N7"}, {h / 3, 0, h / 3 + r, r, "N5"}},
         {"N7", "N5"},
         {1, 0}},
        {"marks far apart stay", {{0, 0, r, r, "N7"}, {20 * h, 0, 20 * h + r, r, "N5"}}, {"N7", "N5"}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<BarLabel> labels;
        for (const Leg& leg : c.legs) labels.push_back({Draw(leg), std::nullopt});
        const std::vector<Shown> before = Live(labels);
        SetBarLabelsApart(labels, h);
        const std::vector<Shown> after = Live(labels);
        std::vector<std::string> texts;
        for (const Shown& s : after) texts.push_back(s.text);
        ASSERT_EQ(c.shown, texts);
        for (std::size_t i = 0; i < after.size(); ++i) {
            // Where it was drawn: the same text among the labels before.
            const Shown* was = nullptr;
            double nearest = 0;
            for (const Shown& b : before) {
                const double d = b.at.distanceTo(after[i].at);
                if (b.text == after[i].text && (!was || d < nearest)) was = &b, nearest = d;
            }
            ASSERT_NE(was, nullptr);
            const double dx = after[i].at.x - was->at.x, dy = after[i].at.y - was->at.y;
            EXPECT_EQ(c.moved[i] != 0, std::hypot(dx, dy) > 1e-9) << after[i].text;
            if (c.moved[i]) {
                EXPECT_NEAR(dx, dy, 1e-9) << "along its 45° bar";
                EXPECT_LT(dy, 0) << "downwards first";
                EXPECT_LE(std::hypot(dx, dy), 3 * h + 1e-9);
            }
            for (std::size_t j = i + 1; j < after.size(); ++j)
                EXPECT_FALSE(TextBoxesMeet(after[i].box, after[j].box, 0)) << after[i].text << " " << after[j].text;
        }
    }
}

// A mark with the further webs' marks stacked under it moves as one: the rows keep their spacing.
TEST_F(BarLabelSpacing, AStackMovesWhole) {
    const double h = AnnotationTextHeight(g_DrawingParameters);
    const double r = 0.75 * h;
    std::vector<AcDbObjectId> stack = Draw({h / 3, 0, h / 3 + r, r, "N5"});
    stack.push_back(Draw({h / 3 + 1.77 * h, -1.77 * h, h / 3 + 1.77 * h + r, -1.77 * h + r, "N6"}).front());
    const std::vector<BarLabel> labels = {{stack, std::nullopt}, {Draw({0, 0, r, r, "N7"}), std::nullopt}};
    const std::vector<Shown> before = Live(labels);
    SetBarLabelsApart(labels, h);
    const std::vector<Shown> after = Live(labels);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_NE(before[0].at, after[0].at);
    EXPECT_EQ(before[2].at, after[2].at);
    EXPECT_NEAR(after[1].at.x - after[0].at.x, before[1].at.x - before[0].at.x, 1e-9);
    EXPECT_NEAR(after[1].at.y - after[0].at.y, before[1].at.y - before[0].at.y, 1e-9);
}


// Marks of bars whose legs are known: a mark slides no further than its leg's ends, and where no spot
// along it is clear it is written level on a leader from its leg, clear of the detail's lines.
TEST_F(BarLabelSpacing, MarksWithNoRoomAlongTheirLegsAreLedOutClearOfTheDetail) {
    const double h = AnnotationTextHeight(g_DrawingParameters);
    ASSERT_GT(h, 0);
    const char* group = "detail";
    struct Case {
        const char* what;
        std::vector<Leg> legs;  // each drawn as a bar and marked beside it
        bool ledOut;            // whether any mark must leave its leg
    } cases[] = {
        {"three inclined bars a seventh of a mark apart in a web's corner, each shorter than two marks",
         {{0, -1.6 * h, 1.6 * h, 0, "N11"}, {0, -1.75 * h, 1.75 * h, 0, "N10"}, {0, -1.9 * h, 1.9 * h, 0, "N7"}},
         true},
        {"two long bars a third of a mark apart: the mark slides along its leg",
         {{0, 0, 6 * h, 6 * h, "N7"}, {h / 3, 0, h / 3 + 6 * h, 6 * h, "N5"}},
         false},
        {"a bar alone keeps its mark", {{0, 0, 3 * h, 3 * h, "N5"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EraseNamedGroup(group);
        // The web and the top chord the corner's bars run between, then the bars and their marks.
        std::vector<Segment2> lines = {{-0.1 * h, -4 * h, -0.1 * h, 0.1 * h}, {-2 * h, 0.1 * h, 8 * h, 0.1 * h}};
        for (const Leg& leg : c.legs) lines.push_back({leg.ax, leg.ay, leg.bx, leg.by});
        for (const Segment2& s : lines) AddLinePolyline(AcGePoint3d(s.ax, s.ay, 0), AcGePoint3d(s.bx, s.by, 0), group, 0);
        std::vector<BarLabel> labels;
        for (const Leg& leg : c.legs) {
            const AcGePoint3d a(leg.ax, leg.ay, 0), b(leg.bx, leg.by, 0);
            const AcDbObjectId id = DrawLengthLabel(g_DrawingParameters, a, b, leg.mark, group, 0);
            labels.push_back({{id}, BarLabel::Leg{a, b, group}});
        }
        SetBarLabelsApart(labels, h);
        const std::vector<Shown> after = Live(labels);
        ASSERT_EQ(after.size(), c.legs.size());
        // The leaders: the polylines of the group beyond the lines drawn.
        const std::vector<DrawnPolyline> drawn = GroupPolylines(group);
        ASSERT_GE(drawn.size(), lines.size());
        const std::vector<DrawnPolyline> leaders(drawn.begin() + static_cast<long>(lines.size()), drawn.end());
        EXPECT_EQ(!leaders.empty(), c.ledOut);
        std::size_t led = 0;
        for (std::size_t i = 0; i < after.size(); ++i) {
            const Shown& s = after[i];
            SCOPED_TRACE(s.text);
            for (std::size_t j = i + 1; j < after.size(); ++j)
                EXPECT_FALSE(TextBoxesMeet(s.box, after[j].box, 0)) << after[j].text;
            const Leg& leg = c.legs[i];
            const double dx = leg.bx - leg.ax, dy = leg.by - leg.ay;
            Opened<AcDbText> t(labels[i].texts.front());
            ASSERT_TRUE(t);
            if (std::fabs(t->rotation()) > 1e-9) {
                // Beside its leg, within its ends.
                const double along = ((s.at.x - leg.ax) * dx + (s.at.y - leg.ay) * dy) / (dx * dx + dy * dy);
                EXPECT_GE(along, -1e-9);
                EXPECT_LE(along, 1 + 1e-9);
                continue;
            }
            // Led out: one leader from a point of its leg to its text, the text on no line.
            ++led;
            const auto onLeg = [&](const AcGePoint3d& p) {
                return std::fabs((p.x - leg.ax) * dy - (p.y - leg.ay) * dx) / std::hypot(dx, dy) < 1e-6;
            };
            const auto atBox = [&](const AcGePoint3d& p) {
                const double m = 0.1 * h + 1e-6;
                return p.x >= s.box.left - m && p.x <= s.box.right + m && p.y >= s.box.bottom - m && p.y <= s.box.top + m;
            };
            const long mine = std::count_if(leaders.begin(), leaders.end(), [&](const DrawnPolyline& l) {
                return l.points.size() == 2 && onLeg(l.points[0]) && atBox(l.points[1]);
            });
            EXPECT_EQ(mine, 1);
            for (const Segment2& line : lines)
                for (double f = 0; f <= 1; f += 0.01) {
                    const double x = line.ax + f * (line.bx - line.ax), y = line.ay + f * (line.by - line.ay);
                    EXPECT_FALSE(x > s.box.left && x < s.box.right && y > s.box.bottom && y < s.box.top)
                        << "a line through the text at " << x << ", " << y;
                }
        }
        EXPECT_EQ(led, leaders.size());
    }
}

}  // namespace

// View titles: the text and its two underlines, their lengths by code-page-936 bytes, the group,
// and the current layer handed back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "draw/entity_creators.h"
#include "project/drawing_parameters.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/view_title.h"
#include "title_and_table_fixture.h"

namespace {

using drawtest::Drawn;

class ViewTitle : public drawtest::TitleAndTable {};

struct TitleCase {
    const char* title;
    double half;  // half-length of the underlines with the style height 5
};

TEST_F(ViewTitle, UnderlinesSpanHalfTheHeightPerByte) {
    const TitleCase cases[] = {
        {"立面视图", 10},     // four Chinese characters, 8 bytes
        {"1-1", 3.75},        // three bytes: L = 0.75 h
        {"I-I剖面", 8.75},    // 3 + 4 bytes
        {"", 0},
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.title);
        const std::size_t before = ModelSpace().size();
        DrawViewTitle(g_DrawingParameters, AcGePoint3d(100, 50, 7), c.title, nullptr);
        std::vector<Drawn> d = DrawnSince(before);
        ASSERT_EQ(d.size(), 3u);
        ASSERT_TRUE(d[0].isText);
        EXPECT_EQ(d[0].text, c.title);
        EXPECT_EQ(d[0].at, AcGePoint3d(100, 50, 7));
        const double s = g_DrawingParameters.SymbolScale;
        const std::vector<AcGePoint3d> wide{{100 - c.half, 45, 0}, {100 + c.half, 45, 0}};
        const std::vector<AcGePoint3d> hair{{100 - c.half, 45 - 0.5 * s, 0}, {100 + c.half, 45 - 0.5 * s, 0}};
        EXPECT_EQ(d[1].vertices, wide);
        EXPECT_EQ(d[1].width, g_DrawingParameters.ThinLineWidth);
        EXPECT_EQ(d[2].vertices, hair);
        EXPECT_EQ(d[2].width, db().plinewid());
        for (const Drawn& e : d) EXPECT_EQ(e.layer, "标题");
    }
}

TEST_F(ViewTitle, TheEntitiesJoinTheNamedGroupOnlyWhenOneIsGiven) {
    DrawViewTitle(g_DrawingParameters, AcGePoint3d(0, 0, 0), "平面", nullptr);
    EXPECT_TRUE(GroupNames().empty());
    DrawViewTitle(g_DrawingParameters, AcGePoint3d(0, 0, 0), "平面", "Title_1");
    std::vector<AcDbObjectId> ms = ModelSpace();
    const AcDbObjectIdArray grouped = GroupEntityIds("Title_1");
    ASSERT_EQ(grouped.length(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(grouped.at(i), ms[ms.size() - 3 + i]);
}

// A command drawing at another scale hands its own parameters: the title follows them, not the
// drawing's (title height 5, symbol scale 2, thin width 0.35 in the fixture).
TEST_F(ViewTitle, TheTitleIsDrawnInTheStyleItIsHanded) {
    DrawingParameters style = g_DrawingParameters;
    style.TitleTextStyle = "中文_5号";  // height 3.5
    style.SymbolScale = 4;
    style.ThinLineWidth = 0.5;
    const std::size_t before = ModelSpace().size();
    DrawViewTitle(style, AcGePoint3d(0, 0, 0), "AB", nullptr);
    std::vector<Drawn> d = DrawnSince(before);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[1].vertices, (std::vector<AcGePoint3d>{{-1.75, -3.5, 0}, {1.75, -3.5, 0}}));
    EXPECT_EQ(d[1].width, 0.5);
    EXPECT_EQ(d[2].vertices, (std::vector<AcGePoint3d>{{-1.75, -5.5, 0}, {1.75, -5.5, 0}}));

    // Over a view reaching to 45 the title is lifted half a title height over it and clear of its
    // lower underline: 45 + 1.75 + 3.5 + 2.
    AddLinePolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 45, 0), "View_S", 0);
    const std::size_t over = ModelSpace().size();
    DrawViewTitleOverView(style, AcGePoint3d(100, 50, 0), "平面", "View_S");
    d = DrawnSince(over);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].at, AcGePoint3d(100, 52.25, 0));
}

TEST_F(ViewTitle, TheCurrentLayerIsHandedBack) {
    for (const char* layer : {"结构", "标题", "0"}) {
        SetCurrentLayer(layer);
        DrawViewTitle(g_DrawingParameters, AcGePoint3d(0, 0, 0), "A", nullptr);
        EXPECT_EQ(CurrentLayer(), layer);
    }
}

TEST_F(ViewTitle, WithoutTheTitleStyleTheUnderlinesFollowTheDrawingsTextHeight) {
    g_DrawingParameters.TitleTextStyle = "缺少的样式";
    db().setTextsize(4);
    const std::size_t before = ModelSpace().size();
    DrawViewTitle(g_DrawingParameters, AcGePoint3d(0, 0, 0), "AB", nullptr);
    std::vector<Drawn> d = DrawnSince(before);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[1].vertices.front(), AcGePoint3d(-2, -4, 0));
    EXPECT_EQ(d[1].vertices.back(), AcGePoint3d(2, -4, 0));
}

TEST_F(ViewTitle, OverAViewItStandsOverAllTheViewHolds) {
    // Title height 5: the lower underline stands 5 + s/2 under the title's point, and keeps half a
    // title height over the view's highest point.
    const double s = g_DrawingParameters.SymbolScale;
    struct Case {
        const char* what;
        double viewTop;  // the top of a line in the view's group; NaN for an empty group
        double titleY;
    };
    const double free = 50;
    const Case cases[] = {
        {"an empty view: where asked", std::nan(""), free},
        {"a view well under it: where asked", 30, free},
        {"a dimension's extension line up to the underline: lifted", 45, 45 + 2.5 + 5 + 0.5 * s},
        {"something over the asked point: lifted over it", 80, 80 + 2.5 + 5 + 0.5 * s},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string group = "View_" + std::to_string(n++);
        if (!std::isnan(c.viewTop)) AddLinePolyline(AcGePoint3d(0, 0, 0), AcGePoint3d(10, c.viewTop, 0), group.c_str(), 0);
        const std::size_t before = ModelSpace().size();
        DrawViewTitleOverView(g_DrawingParameters, AcGePoint3d(100, free, 0), "平面", group.c_str());
        std::vector<Drawn> d = DrawnSince(before);
        ASSERT_EQ(d.size(), 3u);
        EXPECT_EQ(d[0].at, AcGePoint3d(100, c.titleY, 0));
        if (!std::isnan(c.viewTop)) {
            EXPECT_GE(d[2].vertices.front().y - c.viewTop, 2.5 - 1e-9);
        }
    }
}

}  // namespace

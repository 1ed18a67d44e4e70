// Changing the covers of a placed bar: a U bar round three edges of a 200 × 100 outline and a bar
// along one edge, both with their placement records written as the edge commands write them; the
// dialog steps through the edges with the red highlight, OK rebuilds the bar and its records,
// Cancel leaves everything, and a second dialog or a bar without a record is refused.
#include "rebartools/cover_editing.h"

#include <gtest/gtest.h>

#include "draw/entity_creators.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/rebar_store.h"
#include "platform/db/polyline.h"
#include "platform/ed/acad_frame.h"
#include "rebar/cut_length.h"
#include "rebar/rebar_store_bars.h"
#include "tests/common/rebar_drawing_test.h"

namespace {

struct PlacedBar {
    std::vector<AcGePoint3d> A, B;
    std::vector<double> covers;
    AcGePoint3d startReference[2], endReference[2];
    double startDistance = 5, endDistance = 5;
};

// The U bar: the left, bottom and right edges, its ends 5 under the top edge.
PlacedBar UBar() {
    return {{{5, 95, 0}, {5, 5, 0}, {195, 5, 0}, {195, 95, 0}},
            {{0, 100, 0}, {0, 0, 0}, {200, 0, 0}, {200, 100, 0}},
            {5, 5, 5},
            {{-50, 100, 0}, {250, 100, 0}},
            {{-50, 100, 0}, {250, 100, 0}}};
}

// A bar along the bottom edge, its ends 5 from the end faces.
PlacedBar OneEdgeBar() {
    return {{{5, 5, 0}, {195, 5, 0}}, {{0, 0, 0}, {200, 0, 0}}, {5}, {{0, -50, 0}, {0, 150, 0}}, {{200, -50, 0}, {200, 150, 0}}};
}

class CoverEditing : public RebarDrawingTest {
protected:
    AcDbObjectId Place(const PlacedBar& bar, const char* group) {
        const AcDbObjectId id = AddPolylineRange(bar.A.data(), static_cast<int>(bar.A.size()), group, 3.5, 1);
        OpenedObject<AcDbPolyline> p(id, AcDb::kForWrite);
        WriteRebarPlacementSetting(p.get(), "3", static_cast<int>(bar.A.size()), 1, bar.startReference,
                                   bar.endReference, bar.startDistance, bar.endDistance, bar.covers.data(),
                                   bar.A.data(), bar.B.data());
        return id;
    }
    static std::vector<AcGePoint3d> Vertices(AcDbObjectId id) {
        std::vector<AcGePoint3d> v;
        if (OpenedObject<AcDbPolyline> p(id, AcDb::kForRead); p)
            for (unsigned i = 0; i < p->numVerts(); ++i) {
                AcGePoint3d q;
                p->getPointAt(i, q);
                v.push_back(q);
            }
        return v;
    }
    HWND Window() const { return OpenCoverEditDialog() ? OpenCoverEditDialog()->GetSafeHwnd() : nullptr; }
    bool Enabled(int id) const { return ::IsWindowEnabled(::GetDlgItem(Window(), id)); }
    void Click(int id) {
        ::SendMessage(Window(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(Window(), id)));
    }
    std::string Label() const {
        char text[32] = {};
        ::GetDlgItemText(Window(), 1223, text, sizeof text);
        return text;
    }
};

void ExpectPoints(const std::vector<AcGePoint3d>& got, const std::vector<AcGePoint3d>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(got[i].x, want[i].x, 1e-9);
        EXPECT_NEAR(got[i].y, want[i].y, 1e-9);
    }
}

TEST_F(CoverEditing, SecondEdgeOfAUBarMovesBothItsCorners) {
    Store({Bar("1", 16, 2, 300, 4), Bar("3", 12, 2, 999, 6)});
    const AcDbObjectId bar = Place(UBar(), "STEELSETTING_3_PLINE");
    Answers("@pick 100,5");
    CHANGE_COVER();
    ASSERT_TRUE(::IsWindow(Window()));
    EXPECT_EQ(::SendMessage(Window(), WM_ACAD_KEEPFOCUS, 0, 0), TRUE);
    EXPECT_EQ(Label(), "第1条边");
    EXPECT_FALSE(Enabled(1224));
    EXPECT_TRUE(Enabled(1222));
    const AcDbObjectId highlight = OpenCoverEditDialog()->HighlightId();
    {
        OpenedObject<AcDbPolyline> red(highlight, AcDb::kForRead);
        ASSERT_TRUE(red);
        EXPECT_EQ(red->colorIndex(), 1);
    }
    ExpectPoints(Vertices(highlight), {{5, 95, 0}, {5, 5, 0}});
    Click(1222);
    EXPECT_EQ(Label(), "第2条边");
    EXPECT_TRUE(Enabled(1224));
    ExpectPoints(Vertices(highlight), {{5, 5, 0}, {195, 5, 0}});
    ::SetDlgItemText(Window(), 1147, "12");
    Click(IDOK);
    EXPECT_EQ(OpenCoverEditDialog(), nullptr);
    ExpectPoints(Vertices(bar), {{5, 95, 0}, {5, 12, 0}, {195, 12, 0}, {195, 95, 0}});
    // The highlight is gone; the records follow the bar.
    EXPECT_FALSE(OpenedObject<AcDbPolyline>(highlight, AcDb::kForRead));
    OpenedObject<AcDbPolyline> p(bar, AcDb::kForRead);
    double covers[3] = {};
    AcGePoint3d refA[2], refB[2], A[4], B[4];
    int flag = 0;
    double d1 = 0, d2 = 0;
    ASSERT_TRUE(ReadRebarPlacementSetting(p.get(), "3", 4, &flag, refA, refB, &d1, &d2, covers, A, B));
    EXPECT_DOUBLE_EQ(covers[1], 12);
    EXPECT_NEAR(A[1].y, 12, 1e-9);
    AcGePoint3d shape[4];
    ASSERT_TRUE(ReadRebarDetailShapePoints("3", 4, shape));
    EXPECT_NEAR(shape[2].y, 12, 1e-9);
    // The stored bar's cut length follows the new shape; it keeps its place in the store.
    int ordinal = -1;
    const std::optional<RebarBar> stored = ReadRebarBar("3", &ordinal);
    ASSERT_TRUE(stored);
    EXPECT_EQ(ordinal, 1);
    RebarBar expected = Bar("3", 12, 2, 999, 6);
    ComputeRebarLength(expected, 4, shape);
    EXPECT_DOUBLE_EQ(stored->lengths[0], expected.lengths[0]);
    EXPECT_LT(stored->lengths[0], 999);
}

TEST_F(CoverEditing, OneEdgeBarKeepsItsEndsOnTheReferenceLines) {
    const AcDbObjectId bar = Place(OneEdgeBar(), "STEELSETTING_3_PLINE");
    Answers("@pick 100,5");
    CHANGE_COVER();
    ASSERT_TRUE(::IsWindow(Window()));
    EXPECT_FALSE(Enabled(1222));
    EXPECT_FALSE(Enabled(1224));
    ::SetDlgItemText(Window(), 1147, "10");
    ::SetDlgItemText(Window(), 1161, "8");
    Click(IDOK);
    ExpectPoints(Vertices(bar), {{8, 10, 0}, {195, 10, 0}});
}

TEST_F(CoverEditing, CancelLeavesTheBarAndTakesTheHighlight) {
    const AcDbObjectId bar = Place(UBar(), "STEELSETTING_3_PLINE");
    Answers("@pick 100,5");
    CHANGE_COVER();
    ASSERT_NE(OpenCoverEditDialog(), nullptr);
    const AcDbObjectId highlight = OpenCoverEditDialog()->HighlightId();
    // A second CHANGE_COVER while one is open changes nothing.
    CRebarCoverEditDialog* first = OpenCoverEditDialog();
    Answers("@pick 100,5");
    CHANGE_COVER();
    EXPECT_EQ(OpenCoverEditDialog(), first);
    ::SetDlgItemText(Window(), 1147, "20");
    Click(IDCANCEL);
    EXPECT_EQ(OpenCoverEditDialog(), nullptr);
    ExpectPoints(Vertices(bar), UBar().A);
    EXPECT_FALSE(OpenedObject<AcDbPolyline>(highlight, AcDb::kForRead));
    // The bar is closed again: it can be changed.
    EXPECT_TRUE(OpenedObject<AcDbPolyline>(bar, AcDb::kForWrite));
}

TEST_F(CoverEditing, BarsWithoutTheirRecordsOrGroup) {
    // A polyline without a placement record: said, no dialog.
    const PlacedBar u = UBar();
    AddPolylineRange(u.A.data(), 4, nullptr, 3.5, 1);
    Answers("@pick 100,5");
    CHANGE_COVER();
    EXPECT_EQ(OpenCoverEditDialog(), nullptr);
    ASSERT_FALSE(MessageBoxes().empty());
    EXPECT_NE(MessageBoxes().back().find("您选择的钢筋实体没有布置信息!"), std::string::npos);

    // A bar out of its group is rebuilt, but there is no number to write its detail under.
    const AcDbObjectId bar = Place(OneEdgeBar(), nullptr);
    Answers("@pick 100,5\n");
    CHANGE_COVER();
    ASSERT_TRUE(::IsWindow(Window()));
    ::SetDlgItemText(Window(), 1147, "10");
    Click(IDOK);
    ExpectPoints(Vertices(bar), {{5, 10, 0}, {195, 10, 0}});
    int count = 0;
    EXPECT_FALSE(ReadRebarDetailShapeCount("3", &count));
}

}  // namespace

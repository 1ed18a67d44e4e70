// What every component drawer shares: its construction from the pier's placement, the default
// style, and what it hands to the part below.
#include "substructure/component_drawer.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include "draw/number_text.h"
#include "platform/win/message_box.h"
#include "project/general_rows.h"
#include "route/route_rows.h"
#include "route/stake_text.h"
#include "project/read_report.h"
#include "project/refusals.h"

// Holds what the component drawers have in common: a default style, the hand-over of bottom points
// and elevations to the part below, and the wording and showing of refused data. A drawer first
// fills its Bottom members and mark indices, and the getters then pass them on. The refusal
// helpers build on each other: a support label goes into a part's value text, which goes into a
// message box, and the checks return 0 so that a caller can stop on it.
DrawingParameters DefaultComponentStyle() {
    DrawingParameters style;
    style.TotalScale = 1.0;
    style.LocalScale = 1.0;
    // Ten millimetres to the unit makes the drawing unit the centimetre, in which the parts' sizes
    // are held.
    style.DrawingUnitMm = 10;
    style.DimensionUnitMm = 10;
    style.SolidLinetype = "Continuous";
    style.DashedLinetype = "Acad_iso02w100";
    style.CenterLinetype = "Acad_iso10w100";
    style.DimTextStyle = "CAD_DIM";
    style.FrameTextStyle = "中文_3号";
    style.TitleTextStyle = "中文_4号";
    style.NoteTextStyle = "中文_6号";
    style.TableTextStyle = "中文_5号";
    style.RemarkTextStyle = "中文_5号";
    style.ExtraThickLineWidth = 0.07;
    style.MediumThickLineWidth = 0.05;
    style.ThickLineWidth = 0.035;
    style.ThinLineWidth = 0.025;
    return style;
}

CSubstructureComponentDrawer::CSubstructureComponentDrawer(int pierNumber, const PierPlacement& placement)
    : PierNumber(pierNumber), Placement(placement), Style(DefaultComponentStyle()) {}

// Passes on what the drawer last stored, so it belongs after the views are drawn: the column body,
// for one, sets each point in the matching Draw method. A null pointer skips that view.
void CSubstructureComponentDrawer::GetBottomPoints(AcGePoint3d* plan, AcGePoint3d* elevation,
                                                   AcGePoint3d* side) const {
    if (plan) *plan = BottomPlanPoint;
    if (elevation) *elevation = BottomElevationPoint;
    if (side) *side = BottomSidePoint;
}

void CSubstructureComponentDrawer::GetBottomElevation(double* elevation, int* lastMarkIndex) const {
    if (elevation) *elevation = BottomElevation;
    if (lastMarkIndex) *lastMarkIndex = LastMarkIndex;
}

// Depth is in centimetres and elevations in metres: a top at 12.5 and a depth of 150 give a bottom
// at 11.0. The single control point uses one mark, so the last index equals the first.
void CSubstructureComponentDrawer::TakeTopAsControlPoint(double depth) {
    BottomElevation = TopElevation - depth * 0.01;
    ControlElevations = {TopElevation};
    LastMarkIndex = FirstMarkIndex;
}

// A body whose bottom elevation is still 0 counts as not computed and hands on its top elevation
// instead.
void CPierBodyDrawer::GetBottomElevation(double* elevation, int* lastMarkIndex) const {
    if (elevation) *elevation = BottomElevation == 0 ? TopElevation : BottomElevation;
    if (lastMarkIndex) *lastMarkIndex = LastMarkIndex;
}

void ShowDataError(const char* text) {
    // Noted before the test below, so a refusal is recorded even when its box is not shown.
    NoteRefusal(text);
    if (FirstTelling(text)) MessageBox(nullptr, text, "数据错误", MB_OK | MB_ICONSTOP);
}

void SayUnreadMemberRow(const RowRead& read, const char* table, int pier, const char* what) {
    // A row that failed on a bad value has already been reported, and calling it missing as well
    // would mislead.
    if (SaidBadValue(read)) return;
    CString message;
    message.Format("%s中没有%d号墩台的%s数据！", table, pier, what);
    TellDataErrorOnce(message);
}

int GroundElevationKnown(CDaoDatabase* db, const PierPlacement& placement) {
    // A NaN or infinite ground elevation stands for one that could not be found; the rest only
    // builds the message.
    if (std::isfinite(placement.GroundElevation)) return 1;
    CString words;
    words.Format("无法计算%d号墩台处的地面高程！", placement.PierNumber);
    std::vector<GroundPointRow> ground;
    ReadAllRows(db, ground);
    double first = 0, last = 0;
    for (std::size_t i = 0; i < ground.size(); ++i) {
        // The first row seeds both ends, as the rows need not be in stake order: 120, 80, 200
        // gives 80 to 200, where a start from 0 would leave 0 as the lowest.
        first = i == 0 ? ground[i].Stake : std::min(first, ground[i].Stake);
        last = i == 0 ? ground[i].Stake : std::max(last, ground[i].Stake);
    }
    const CString stake = RouteStakeText(db, placement.PierAbutStake);
    const CString given = ground.empty()       ? CString("空")
                          : ground.size() == 1 ? RouteStakeText(db, first)
                                               : RouteStakeText(db, first) + "至" + RouteStakeText(db, last);
    ShowDataError(PartValueText(db, placement, words, GroundPointRow::kTable, "Stake（桩号）", given,
                                "不到该墩台的桩号" + stake,
                                "请在[地形资料表]中补足" + stake + "两侧的地面点，或修改[下构布置信息表]中该墩台的PierAbutStake"));
    return 0;
}

CString RouteStakeText(CDaoDatabase* db, double stake) {
    GeneralInfoRow info;
    ReadFirstRow(db, info);
    // A route without a mark (a NULL field reads as its word) writes the stake alone.
    return FormatStakeText(info.LineMark == "NULL" ? "" : static_cast<LPCTSTR>(info.LineMark), stake);
}

CString SupportAtStake(CDaoDatabase* db, const PierPlacement& placement) {
    CString label;
    // Find gives -1 when the word is absent and 0 when it comes first, hence the test for >= 0.
    label.Format("%d号%s（%s）", placement.PierNumber, placement.BentCapType.Find("台帽") >= 0 ? "桥台" : "墩",
                 static_cast<LPCTSTR>(RouteStakeText(db, placement.PierAbutStake)));
    return label;
}

// Height is the body height found, zero or negative here. With ground at 10.000, a depth of 50 and
// a height of -30, the foot is at 9.500 and the cap's underside at 9.200. A depth of 80 would
// bring the height to 0, and the least advised body height is added to that.
CString GroundAboveCapText(const PierPlacement& p, const char* part, double height) {
    const double foot = p.GroundElevation - p.BelowGroundDepth * 0.01;
    // A foot deep enough only to leave a sliver under the cap is no advice: the depth advised leaves
    // the body kLeastAdvisedBodyHeight.
    CString text;
    text.Format("%s高为%scm，须大于0：[地形资料表]在此的地面高程为%.3f，其下BelowGroundDepth %scm处（高程%.3f）为%s底，"
                "帽梁底高程为%.3f，不能绘图。请核对[地形资料表]在该桩号的地面高程，或将[下构布置信息表]中该墩台的"
                "BelowGroundDepth加大到%s（%s高%scm）或以上。",
                part, static_cast<LPCTSTR>(FigureText(height)), p.GroundElevation,
                static_cast<LPCTSTR>(TableSizeText(p.BelowGroundDepth)), foot, part, foot + height * 0.01,
                static_cast<LPCTSTR>(FigureText(FigureAtLeast(p.BelowGroundDepth - height + kLeastAdvisedBodyHeight))),
                part, static_cast<LPCTSTR>(FigureText(kLeastAdvisedBodyHeight)));
    return text;
}

CString PartValueText(CDaoDatabase* db, const PierPlacement& placement, const char* words, const char* table,
                      const CString& field, const CString& value, const CString& why, const CString& change) {
    return WordedRefusal(words, BadValueText(SupportAtStake(db, placement), table, field, value, why, change));
}

int PartValuesDrawable(CDaoDatabase* db, const PierPlacement& placement, const char* words, const char* table,
                       std::initializer_list<PartValueCheck> checks, bool captioned) {
    // The checks are tried in list order and only the first bad one is reported, so the caller's
    // order decides which fault is named.
    for (const PartValueCheck& c : checks) {
        if (!c.bad) continue;
        const CString text = PartValueText(db, placement, words, table, c.field, TableSizeText(c.value), c.why);
        if (captioned)
            ShowDataError(text);
        else
            RefuseInMessageBox(text);
        return 0;
    }
    return 1;
}

// Does not test the size itself: the caller has already found it negative, and can return this 0
// as its own result.
int RefuseNegativePartSize(CDaoDatabase* db, const PierPlacement& placement, const char* table, const RowSize& size) {
    ShowDataError(PartValueText(db, placement, "", table, size.field, TableSizeText(size.value), kNotBelowZeroWhy));
    return 0;
}

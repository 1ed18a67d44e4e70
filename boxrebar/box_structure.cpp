// Loading a box girder's structure: one BoxSectionRecord per span from the span's row of
// [上构布置明细表], its kind's elevation-and-plan table, the piers at both ends in [下构布置信息表]
// and the span's mid-span and support sections; then the checks of the slab and web thicknesses,
// which stop the drawing, and of the girder's consistency, which only lower it to outlines; last the
// stretch of the route the slab plans follow. The small readers of the bridge's axis offset
// ([一般信息表]) and of the alignment's stake range ([平曲线资料表]) live here too.
#include "boxrebar/box_girder_rebar_drawer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include "boxrebar/box_thickness_rule.h"

#include "draw/number_text.h"
#include "draw/refusal.h"
#include "platform/mfc/app.h"
#include "route/alignment.h"
#include "project/general_rows.h"
#include "project/read_report.h"
#include "superstructure/box_girder_drawer.h"
#include "superstructure/box_girder_kinds.h"
#include "superstructure/box_sizes_rule.h"
#include "superstructure/span_rows.h"
#include "superstructure/span_stakes.h"
#include "project/refusals.h"

namespace {

// What a failed read of the bridge's general row leaves in place of the offset.
constexpr double kUnreadBridgeWidths = 999999.0;

// Where the girder lies in its span: stake = P + (span share x L + box share x B) x 0.01, P the
// stake of the start pier, L the span and B the girder length (cm). A simply supported girder is
// centred in its span; a continuous girder runs from pier axis to pier axis except at its free end.
const GirderEndRule kGirderEnds[] = {
    {"单跨", 0.5, -0.5, 0.5, 0.5, true, true},
    {"左边跨", 1, -1, 1, 0, true, false},
    {"中跨", 0, 0, 1, 0, false, false},
    {"右边跨", 0, 0, 0, 1, false, true},
};

const GirderEndRule* GirderEndsAt(const CString& position) {
    for (const GirderEndRule& rule : kGirderEnds)
        if (position == rule.position) return &rule;
    return nullptr;
}

bool IsSimplySupported(const CString& structureType) { return structureType.Left(4) == "简支"; }
bool IsVariableDepth(const CString& structureType) { return structureType.Right(12) == "变截面箱梁桥"; }
bool IsContinuousVariable(const CString& structureType) { return structureType == "连续变截面箱梁桥"; }

// The record's girder members from the girder table's members, by kind: the constant-depth kinds
// have one depth and no straight soffit stretches (-1), the simply supported kinds one set of end
// members for both ends, the continuous variable-depth kind its own right-end haunches.
void TakeGirderMembers(const CString& structureType, const BoxGirderSpanData& g, BoxSectionRecord* r) {
    const bool simple = IsSimplySupported(structureType);
    r->SpanPosition = simple ? CString("单跨") : g.Position;
    r->BoxLength = g.BoxLength;
    r->DistToBearing = g.DistToBearing;
    if (!IsVariableDepth(structureType)) {
        r->EndHeightL = r->EndHeightR = r->CenterHeight = g.BoxHeight;
        r->EndLineLengthL = r->EndLineLengthR = r->CenterLineLength = -1;
    } else if (simple) {
        r->EndHeightL = r->EndHeightR = g.BoxEndHeight;
        r->CenterHeight = g.BoxCenterHeight;
        r->EndLineLengthL = r->EndLineLengthR = g.EndLineLength;
        r->CenterLineLength = g.CenterLineLength;
    } else {
        r->EndHeightL = g.BoxEndHeightL;
        r->EndHeightR = g.BoxEndHeightR;
        r->CenterHeight = g.BoxCenterHeight;
        r->EndLineLengthL = g.EndLineLengthL;
        r->EndLineLengthR = g.EndLineLengthR;
        r->CenterLineLength = g.CenterLineLength;
    }
    if (simple) {
        r->DiaphragmWidthL = r->DiaphragmWidthR = g.DiaphragmWidth;
        r->WebChangeSect1 = r->WebChangeSect2 = g.WebChangeSect;
    } else if (IsContinuousVariable(structureType)) {
        r->DiaphragmWidthL = g.DiaphragmPlyL;
        r->DiaphragmWidthR = g.DiaphragmPlyR;
    } else {
        r->DiaphragmWidthL = g.DiaphragmWidthL;
        r->DiaphragmWidthR = g.DiaphragmWidthR;
    }
    if (!simple) {
        r->WebChangeSect1 = g.WebChangeSect1;
        r->WebChangeSect2 = g.WebChangeSect2;
    }
    if (IsContinuousVariable(structureType)) {
        r->CavityTopWidth1 = g.CavityTopWidth1;
        r->CavityTopHeight1 = g.CavityTopHeight1;
        r->CavityBotWidth1 = g.CavityBotWidth1;
        r->CavityBotHeight1 = g.CavityBotHeight1;
        r->CavityTopWidth2 = g.CavityTopWidth2;
        r->CavityTopHeight2 = g.CavityTopHeight2;
        r->CavityBotWidth2 = g.CavityBotWidth2;
        r->CavityBotHeight2 = g.CavityBotHeight2;
    } else {
        r->CavityTopWidth1 = r->CavityTopWidth2 = g.CavityTopWidth;
        r->CavityTopHeight1 = r->CavityTopHeight2 = g.CavityTopHeight;
        r->CavityBotWidth1 = r->CavityBotWidth2 = g.CavityBotWidth;
        r->CavityBotHeight1 = r->CavityBotHeight2 = g.CavityBotHeight;
    }
}

// A single box keeps one bottom slope and three cantilever heights; the record holds them in the
// multi-box form, which the views read.
void TakeSectionForm(const CString& transectType, BoxSectionDims* s) {
    if (transectType == "多箱单室") return;
    s->BottomLeftSlope = s->BottomRightSlope = s->BottomSlope;
    s->SuspendHeight4 = s->SuspendHeight3;
    if (transectType == "单箱单室") s->BoxNumber = 1;
}

// The pier's row (the start abutment is pier 0) with the columns the load computes with.
RowRead ReadPier(CDaoDatabase* db, int pier, SubstructureRow* row) {
    return ReadFirstRow(db, *row,
                        RowQuery::Where(SubstructureRow::kTable, "PierAbutNum", pier)
                            .Requiring({"PierAbutStake", "PierAbutAngle"}));
}

// The plans divide by the sine of the skew: an angle of 0 or 180 degrees (or beyond) has no plan.
bool PierAngleUsable(int pier, double angle) {
    if (angle > 0 && angle < 180) return true;
    CString text;
    text.Format("下构布置信息表中%d号墩台的斜交角度PierAbutAngle为%g度,应大于0度且小于180度,无法绘制箱梁。", pier,
                angle);
    RefuseInMessageBox(text);
    return false;
}

// A girder's ends lie along its supports' skew lines: across the deck each end moves half the deck's
// width times the skew's cotangent, and where the two ends' moves add up to the girder's length the
// end lines meet inside the deck (a skew of 1° once scheduled bars of negative length). The refusal
// naming the supports' angles, the deck's width and the girder's length; none where the ends stand apart.
std::optional<Refusal> SkewedEndsRefusal(int span, const char* girderTable, const BoxSectionRecord& r, double scale) {
    constexpr double kRadiansPerDegree = 0.017453292519944444;
    const double unit = scale > 0 ? scale : 1;
    const double halfWidth = std::max(r.Section[0].TopWidth, r.Section[1].TopWidth) / unit / 2;
    const auto move = [&](double degrees) {
        return halfWidth * std::fabs(std::cos(degrees * kRadiansPerDegree) / std::sin(degrees * kRadiansPerDegree));
    };
    const double moved = move(r.PierAngleStart) + move(r.PierAngleEnd), length = r.BoxLength / unit;
    if (moved < length) return std::nullopt;
    CString text;
    text.Format("数据错误：第%d跨：[下构布置信息表]中%d号、%d号墩台的PierAbutAngle（墩台斜交角）为%s、%s，梁端沿斜交线跨过半个桥面宽"
                "（横断面的TopWidth为%s）共偏移%scm，不小于[%s]的BoxLength（梁长）%s，两端线在桥面内相交，不能用于绘图。"
                "请修改PierAbutAngle，使其更接近90。",
                span, span - 1, span, static_cast<const char*>(TableSizeText(r.PierAngleStart)),
                static_cast<const char*>(TableSizeText(r.PierAngleEnd)), static_cast<const char*>(TableSizeText(2 * halfWidth)),
                static_cast<const char*>(FigureText(moved)), girderTable, static_cast<const char*>(TableSizeText(length)));
    return Refusal(text);
}

// Where span b's sections differ from the first span a's (the rebar views lay one section's bars
// along the whole girder): "[单箱单室箱梁横断面信息表]中第4跨跨中断面的TopWidth为2400，第3跨的为1200",
// or the girder's depth; none where they agree.
std::optional<Refusal> SectionDifferenceRefusal(const char* girderTable, int spanA, const BoxSectionRecord& a, int spanB,
                                                const BoxSectionRecord& b, double scale) {
    const struct {
        const char* column;
        double BoxSectionDims::*member;
    } sizes[] = {{"TopWidth", &BoxSectionDims::TopWidth},         {"BottomWidth", &BoxSectionDims::BottomWidth},
                 {"BottomSpace", &BoxSectionDims::BottomSpace},   {"TopDeckPly", &BoxSectionDims::TopDeckPly},
                 {"BottomDeckPly", &BoxSectionDims::BottomDeckPly}, {"WebPly", &BoxSectionDims::WebPly},
                 {"CenterWebPly", &BoxSectionDims::CenterWebPly}};
    const char* positions[2] = {"跨中", "支点"};
    const auto said = [&](const CString& field, const char* position, double valueB, double valueA) {
        CString text;
        text.Format("[%s箱梁横断面信息表]中第%d跨%s断面的%s为%s，第%d跨的为%s", static_cast<const char*>(a.TransectType),
                    spanB, position, static_cast<const char*>(field),
                    static_cast<const char*>(TableSizeText(valueB)), spanA, static_cast<const char*>(TableSizeText(valueA)));
        return text;
    };
    const double unit = scale > 0 ? scale : 1;
    for (int k = 0; k < 2; ++k)
        for (const auto& size : sizes)
            if (a.Section[k].*size.member != b.Section[k].*size.member)
                return Refusal(
                    said(size.column, positions[k], b.Section[k].*size.member / unit, a.Section[k].*size.member / unit));
    if (a.BoxNumber != b.BoxNumber) return Refusal(said("BoxNumber", positions[1], b.BoxNumber, a.BoxNumber));
    // A constant-depth girder's depth, from the girder table: the sections are drawn at it (a
    // variable-depth girder is drawn as outlines whatever its depths).
    const bool constantDepth = a.CenterLineLength < 0 && b.CenterLineLength < 0;
    if (constantDepth && a.CenterHeight != b.CenterHeight) {
        CString text;
        text.Format("[%s]中第%d跨的BoxHeight（梁高）为%s，第%d跨的为%s", girderTable, spanB,
                    static_cast<const char*>(TableSizeText(b.CenterHeight / unit)), spanA,
                    static_cast<const char*>(TableSizeText(a.CenterHeight / unit)));
        return Refusal(text);
    }
    return std::nullopt;
}

}  // namespace

CBoxGirderRebarDrawer::CBoxGirderRebarDrawer(CDaoDatabase* database, int firstSpan, int lastSpan, int mode,
                                             const DrawingParameters& style)
    : Style(style), LastSpan(lastSpan), FirstSpan(firstSpan), Database(database), Mode(mode) {
    const double offset = ReadBridgeWidths();
    bridgeWidthsRead_ = offset != kUnreadBridgeWidths;
    AxisOffset = bridgeWidthsRead_ ? offset * 100 : 0;
}

CString CBoxGirderRebarDrawer::ReadSpanStructureType(int span) {
    SpanRow row;
    if (!ReportRowRead(ReadFirstRow(Database, row, SpanRowOf(span)), {ReadNeed::Row, "数据库中没有上构布置信息"})) return CString();
    return row.StructureType;
}

double CBoxGirderRebarDrawer::ReadBridgeWidths() {
    GeneralInfoRow row;
    if (!ReportRowRead(ReadFirstRow(Database, row), {ReadNeed::Row, "数据库中没有一般信息表"})) return kUnreadBridgeWidths;
    if (row.LeftOrRight == "全桥") return (row.RightBridgeWidth - row.LeftBridgeWidth) * 0.5;
    if (row.LeftOrRight == "左半桥") return -row.Dist1;
    if (row.LeftOrRight == "右半桥") return row.Dist2;
    return 0;
}

void CBoxGirderRebarDrawer::ReadRouteStartStake(double* start, double* end) {
    std::vector<RouteElement> elements;
    RowRead read = ReadAllRows(Database, elements);
    if (read && elements.empty()) read.status = RowStatus::NoRow;
    if (!ReportRowRead(read, {ReadNeed::Row, "数据库中没有平曲线资料表"})) return;
    *start = elements.front().StartPointStake;
    *end = elements.back().StartPointStake + elements.back().CurveLength;
}

int CBoxGirderRebarDrawer::LoadBoxStructure(double scale) {
    // The constructor has said that the bridge's general row could not be read: without the axis
    // offset the plans would lie a kilometre off the route.
    if (!bridgeWidthsRead_) return 0;
    std::vector<BoxThicknessFacts> thicknesses;
    for (int s = FirstSpan; s <= LastSpan; ++s) {
        // Each span is placed by its supports' stakes and its box stands between them: a span that
        // disagrees with them, or a box that does not fit it, is refused.
        if (!SpanGirdersStand(Database, s)) return 0;
        BoxSectionRecord r;
        const CString structureType = ReadSpanStructureType(s);
        if (structureType.IsEmpty()) return 0;
        const BoxKind* kind = FindBoxKind(structureType);
        if (!kind) {
            CString text;
            text.Format("第%d跨的结构类型“%s”不是箱梁,无法绘制箱梁图。", s, static_cast<LPCTSTR>(structureType));
            RefuseInMessageBox(text);
            return 0;
        }
        BoxGirderSpanData girder;
        if (!ReportRowRead(kind->readGirderRow(Database, s, scale, &girder, &r.TransectType), {ReadNeed::Row, "数据库中没有所需箱梁立面、平面信息"}))
            return 0;
        if (const std::optional<Refusal> refusal = BoxGirderSizesRefusal(structureType, s, girder, scale, false)) {
            RefuseInMessageBox(refusal->said);
            return 0;
        }
        TakeGirderMembers(structureType, girder, &r);
        r.GirderTable = kind->girderTable;

        SubstructureRow startPier, endPier;
        if (!ReportRowRead(ReadPier(Database, s - 1, &startPier), {ReadNeed::Row, "数据库中没有下构布置信息表"}) ||
            !ReportRowRead(ReadPier(Database, s, &endPier), {ReadNeed::Row, "数据库中没有下构布置信息表"}))
            return 0;
        if (!PierAngleUsable(s - 1, startPier.PierAbutAngle) || !PierAngleUsable(s, endPier.PierAbutAngle)) return 0;
        r.PierAngleStart = startPier.PierAbutAngle;
        r.PierAngleEnd = endPier.PierAbutAngle;

        SpanRow span;
        if (!ReportRowRead(ReadFirstRow(Database, span, SpanRowOf(s).Requiring({"SpanLength"})), {ReadNeed::Row, "数据库中没有上构布置明细表"}))
            return 0;
        const double spanCm = span.SpanLength * 100;
        const double pierStake = startPier.PierAbutStake;
        if (const GirderEndRule* rule = GirderEndsAt(r.SpanPosition))
            GirderEndStakes(*rule, pierStake, spanCm, r.BoxLength, &r.GirderStartStake, &r.GirderEndStake);
        r.PierStakeStart = pierStake;
        r.PierStakeEnd = pierStake + spanCm * 0.01;

        if (const std::optional<Refusal> refusal = BoxTransectTypeRefusal(s, kind->girderTable, r.TransectType)) {
            RefuseInMessageBox(refusal->said);
            return 0;
        }
        const char* positions[2] = {"%d_跨中", "%d_支点"};
        for (int k = 0; k < 2; ++k) {
            CString position;
            position.Format(positions[k], s);
            if (!ReportRowRead(ReadBoxSection(Database, r.TransectType, position, scale, &r.Section[k]), {ReadNeed::Row, "数据库中没有所需箱梁横断面信息"}))
                return 0;
            std::optional<Refusal> refusal = BoxSectionSizesRefusal(r.TransectType, position, r.Section[k], scale);
            if (!refusal) refusal = BoxSectionCellRefusal(structureType, s, girder, r.TransectType, k, r.Section[k], scale);
            if (refusal) {
                // The bars and tendons are laid out in one outline along the girder: the change a
                // section row is asked for is asked of every section row of the girder together.
                if (Mode != 0 && LastSpan >= FirstSpan) {
                    CString rows;
                    for (int t = FirstSpan; t <= LastSpan; ++t)
                        for (const char* at : {"%d_跨中", "%d_支点"}) {
                            CString p;
                            p.Format(at, t);
                            rows += (rows.IsEmpty() ? "" : "、") + p;
                        }
                    refusal->said += "箱梁外形须沿梁不变，此修改须对Position为" + rows + "的各行一并作出。";
                }
                RefuseInMessageBox(refusal->said);
                return 0;
            }
            TakeSectionForm(r.TransectType, &r.Section[k]);
            r.SectionDepth[k] = BoxSectionDepth(structureType, girder, k) / (scale > 0 ? scale : 1);
            r.SectionDepthColumn[k] = BoxSectionDepthColumn(structureType, girder, k);
        }
        r.BoxNumber = r.Section[1].BoxNumber;
        if (const std::optional<Refusal> refusal = SkewedEndsRefusal(s, kind->girderTable, r, scale)) {
            RefuseInMessageBox(refusal->said);
            return 0;
        }
        thicknesses.push_back(
            BoxThicknessFactsOf(s, scale, structureType, r.TransectType, girder, r.Section[0], r.Section[1]));
        Spans.push_back(r);
    }

    for (const BoxThicknessFacts& facts : thicknesses)
        if (const std::optional<Refusal> refusal = BoxThicknessRefusal(facts)) {
            RefuseInMessageBox(refusal->said + "，无法绘制箱梁。");
            return 0;
        }

    const int askedMode = Mode;
    const CString firstType = ReadSpanStructureType(FirstSpan);
    if (firstType.Left(4) == "简支") {
        if (LastSpan > FirstSpan) Mode = 0;
    } else if (firstType.Left(4) == "连续") {
        bool ordered = Spans.front().SpanPosition == "左边跨" && Spans.back().SpanPosition == "右边跨";
        for (std::size_t i = 1; ordered && i + 1 < Spans.size(); ++i) ordered = Spans[i].SpanPosition == "中跨";
        if (Spans.size() < 2 || !ordered) Mode = 0;
    }
    // Why the bars cannot be drawn, said with the box: the fields and values that differ.
    CString why;
    for (std::size_t i = 1; i < Spans.size() && why.IsEmpty(); ++i) {
        const BoxKind* kind = FindBoxKind(ReadSpanStructureType(FirstSpan));
        if (const std::optional<Refusal> refusal = SectionDifferenceRefusal(
                kind ? kind->girderTable : "", FirstSpan, Spans.front(), FirstSpan + static_cast<int>(i), Spans[i], scale)) {
            Mode = 0;
            why = refusal->said;
            why += "，一联各跨的横断面须相同才能绘制钢筋。";
        }
    }
    if (Mode == 0 && askedMode != 0) RefuseInMessageBox("您的数据不能绘制钢筋图,系统将仅绘制箱梁结构轮廓!" + why);
    if (IsVariableDepth(firstType)) {
        Mode = 0;
        RefuseInMessageBox("很抱歉,当前版本不能绘制变截面箱梁桥的钢筋部分!");
    }
    // The route the slab plans follow is read with the girder, before any view is drawn.
    if (DrawsSlabPlans() && !ReadPlanStretch()) return 0;
    return 1;
}

int CBoxGirderRebarDrawer::ReadPlanStretch() {
    const double unread = -1e300;
    double routeStart = unread, routeEnd = 0;
    ReadRouteStartStake(&routeStart, &routeEnd);
    if (routeStart == unread) return 0;  // the reader has said that the alignment cannot be read
    const double margin = (Spans.front().Section[0].TopWidth + AxisOffset) * 0.01;
    PlanStartStake = std::max(Spans.front().GirderStartStake - margin, routeStart + 1);
    PlanEndStake = std::min(Spans.back().GirderEndStake + margin, routeEnd - 1);
    if (!(PlanStartStake < PlanEndStake)) {
        RefuseInMessageBox("箱梁两端超出平曲线资料表的范围,无法绘制箱梁平面图!");
        return 0;
    }
    return 1;
}

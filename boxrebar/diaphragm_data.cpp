// The diaphragm drawing object and what it reads: its name taken apart, the girder's section at the
// support (its kind's elevation table, the groove of the girder's rebar row, the pier's skew, the
// support section) and the diaphragm's rebar row with the covers and bars of the girder's row.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "boxrebar/box_rebar_table.h"
#include "boxrebar/box_thickness_rule.h"
#include "boxrebar/diaphragm_rebar_drawer.h"
#include "boxrebar/web_bent_bars.h"
#include "draw/dimension_builder.h"
#include "draw/number_text.h"
#include "draw/plane_geometry.h"
#include "draw/rebar_data_table.h"
#include "platform/ed/print.h"
#include "platform/mfc/app.h"
#include "project/drawing_parameters.h"
#include "project/general_rows.h"
#include "project/read_report.h"
#include "project/row_sizes.h"
#include "rebar/bar_sizes.h"
#include "rebarsheet/member_rebar_frame.h"
#include "rebarsheet/bar_room.h"
#include "superstructure/box_girder_drawer.h"
#include "superstructure/box_girder_kinds.h"
#include "superstructure/span_rows.h"
#include "project/refusals.h"

namespace {

// Pi over 180 with pi taken to eleven decimals, so a skew of 90 degrees becomes 1.570796326795.
constexpr double kDiaphragmRadiansPerDegree = 0.017453292519944444;

// The diaphragm widths at the span's two ends from its row of the kind's elevation table: one width
// for both ends of a simply supported girder, the plies of the continuous variable-depth kind.
void EndDiaphragmWidths(const CString& structureType, const BoxGirderSpanData& g, double* left, double* right) {
    // Left counts bytes, and each of these Chinese characters takes two in the program's
    // double-byte text, so four bytes are the two characters that begin both simply supported
    // kinds. The continuous variable-depth kind is matched by its whole name, and whatever is left
    // falls to the last branch.
    if (structureType.Left(4) == "简支") {
        *left = *right = g.DiaphragmWidth;
    } else if (structureType == "连续变截面箱梁桥") {
        *left = g.DiaphragmPlyL;
        *right = g.DiaphragmPlyR;
    } else {
        *left = g.DiaphragmWidthL;
        *right = g.DiaphragmWidthR;
    }
}

// The columns EndDiaphragmWidths reads, at the start and at the end.
std::pair<const char*, const char*> EndDiaphragmColumns(const CString& structureType) {
    // The branches must stay the same as those of EndDiaphragmWidths: ReadDiaphragmBoxData puts
    // these names in its refusal, and a branch changed in one function alone would send the user
    // to a column the width did not come from.
    if (structureType.Left(4) == "简支") return {"DiaphragmWidth", "DiaphragmWidth"};
    if (structureType == "连续变截面箱梁桥") return {"DiaphragmPlyL", "DiaphragmPlyR"};
    return {"DiaphragmWidthL", "DiaphragmWidthR"};
}

// The two variable-depth kinds carry a height of their own for the girder's end, which is the one
// wanted at a support; the other kinds have a single BoxHeight.
double SupportHeight(const CString& structureType, const BoxGirderSpanData& g) {
    if (structureType == "简支变截面箱梁桥") return g.BoxEndHeight;
    if (structureType == "连续变截面箱梁桥") return g.BoxEndHeightL;
    return g.BoxHeight;
}

void RefuseDiaphragm(const CString& text) { RefuseInMessageBox(text); }

}  // namespace

std::span<const rows::Column<DiaphragmRebarRow>> DiaphragmRebarRow::Columns() {
    using R = DiaphragmRebarRow;
    // The array is static because the returned span only points at it; a local array would be gone
    // when the caller walks the columns.
    static const rows::Column<R> columns[] = {
        {"横隔梁名称", &R::Name},
        {"混凝土标号", &R::ConcreteGrade},
        {"横隔梁支撑中心线数量", &R::SupportLineCount},
        {"左侧支撑中心线至边缘的距离", &R::FirstSupportOffset},
        {"支撑中心线之间的距离", &R::SupportSpacing},
        {"横隔梁箍筋间距", &R::StirrupSpacing},
        {"骨架上层钢筋类型", &R::SkeletonTopBarKind},
        {"骨架上层钢筋直径", &R::SkeletonTopBarDiameter, rows::kBarDiameter},
        {"骨架下层钢筋类型", &R::SkeletonBottomBarKind},
        {"骨架下层钢筋直径", &R::SkeletonBottomBarDiameter, rows::kBarDiameter},
        {"骨架斜筋类型", &R::DiagonalBarKind},
        {"骨架斜筋直径", &R::DiagonalBarDiameter, rows::kBarDiameter},
        {"骨架斜筋间距", &R::DiagonalBarSpacing},
        {"骨架边柱外侧斜筋根数", &R::EdgeColumnOuterDiagonalCount},
        {"骨架边柱内侧斜筋根数", &R::EdgeColumnInnerDiagonalCount},
        {"骨架内柱一侧斜筋根数", &R::InnerColumnDiagonalCount},
        {"骨架中弯起钢筋的根数", &R::SkeletonBentBarCount},
        {"骨架中弯起钢筋信息", &R::SkeletonBentBarInfo},
        {"骨架钢筋片数", &R::SkeletonCount},
        {"箍筋支数", &R::StirrupLegCount},
        {"箍筋类型", &R::StirrupKind},
        {"箍筋直径", &R::StirrupDiameter, rows::kBarDiameter},
        {"侧面抗裂钢筋类型", &R::SideBarKind},
        {"抗裂钢筋直径", &R::SideBarDiameter, rows::kBarDiameter},
        {"抗裂钢筋间距", &R::SideBarSpacing},
        {"侧面保护层厚度", &R::SideCover},
    };
    return columns;
}

// Takes apart a name that begins "(a,b)箱梁". The result's ok is set only at the very end, so on an
// early return a and b may already be filled and a caller has to test ok before it uses the rest.
DiaphragmNameParts ParseDiaphragmName(const CString& name) {
    DiaphragmNameParts p;
    const int open = name.Find('('), comma = name.Find(','), close = name.Find(')');
    // The bracket must come first and both a and b must hold at least one character. For "(1,3)箱梁"
    // the bracket is at 0, the comma at 2 and the closing bracket at 4, which just meets comma >=
    // 2 and close >= comma + 2. Find gives -1 for a missing sign, which fails the same tests.
    if (open != 0 || comma < 2 || close < comma + 2 || name.Mid(close + 1, 4) != "箱梁") return p;
    p.a = name.Mid(1, comma - 1);
    p.b = name.Mid(comma + 1, close - comma - 1);
    char* end = nullptr;
    p.first = static_cast<int>(std::strtol(p.a, &end, 10));
    // When strtol read no digit, end still points at the start of the text; when something follows
    // the number, end points at a character other than the closing zero. Both are turned down, so
    // "3x" is no span number although atoi would read it as 3.
    if (end == static_cast<LPCTSTR>(p.a) || *end) return p;
    p.last = static_cast<int>(std::strtol(p.b, &end, 10));
    if (end == static_cast<LPCTSTR>(p.b) || *end) return p;
    const CString tail = name.Mid(close + 1);
    // The tail starts at "箱梁". Six bytes are dropped in front and six behind, that is three
    // double-byte characters each, and what stands between is the support's number. A tail of
    // twelve bytes or fewer leaves k empty, which atoi turns into support 0.
    p.k = tail.GetLength() > 12 ? tail.Mid(6, tail.GetLength() - 12) : CString();
    p.support = std::atoi(p.k);
    // Closing bracket and the four bytes of "箱梁" included: with the bracket at 4, Left(9) gives
    // "(1,3)箱梁". ReadDiaphragmBoxData looks up the girder's rebar row by this text.
    p.girderKey = name.Left(close + 5);
    p.ok = true;
    return p;
}

// Moves the segment sideways by d, to the right of the direction from p1 to p2 when d is positive:
// from (0,0) to (10,0) with d = 2 both ends come to y = -2. Swapping the two points therefore
// swaps the side.
void OffsetSegment(AcGePoint3d p1, AcGePoint3d p2, double d, AcGePoint3d* q1, AcGePoint3d* q2) {
    const double L = std::hypot(p2.x - p1.x, p2.y - p1.y);
    *q1 = p1;
    *q2 = p2;
    // Two equal points have no direction; the ends are handed back unmoved instead of dividing by
    // zero.
    if (L == 0) return;
    const double nx = (p2.y - p1.y) / L, ny = -(p2.x - p1.x) / L;
    q1->x += d * nx, q1->y += d * ny;
    q2->x += d * nx, q2->y += d * ny;
}

// Gives the crossing of the two lines, or nothing when IntersectLines finds none. With bounded set
// the crossing must also lie on the second segment; the first is not checked, so the order of the
// arguments matters.
std::optional<AcGePoint3d> CrossingOf(const DiaphragmLine& first, const DiaphragmLine& second, bool bounded) {
    AcGePoint3d p;
    if (!IntersectLines(first.a, first.b, second.a, second.b, &p)) return std::nullopt;
    if (bounded) {
        const double dx = second.b.x - second.a.x, dy = second.b.y - second.a.y, L2 = dx * dx + dy * dy;
        // t is the crossing's place along the second segment, 0 at its start and 1 at its end. The
        // slack is a length of 1e-9 turned into the same measure, so a crossing right at an end is
        // not lost to rounding whatever the segment's length. A second segment of no length gives
        // t = 0 and passes.
        const double t = L2 > 0 ? ((p.x - second.a.x) * dx + (p.y - second.a.y) * dy) / L2 : 0;
        const double slack = L2 > 0 ? 1e-9 / std::sqrt(L2) : 0;
        if (t < -slack || t > 1 + slack) return std::nullopt;
    }
    p.z = 0;
    return p;
}

// The inside is what lies to the right when going from p to q, as OffsetSegment has it, so a
// caller must run its outline in that sense or give a negative d.
DiaphragmLine InsideEdge(AcGePoint3d p, AcGePoint3d q, double d) {
    DiaphragmLine line;
    OffsetSegment(p, q, d, &line.a, &line.b);
    return line;
}

// For a view whose widths are stretched by 1/s while its heights are true, as when a section is
// drawn along a skewed support with s its sine. It finds the drawn distance that stands for a true
// distance d from the edge.
DiaphragmLine InsideEdgeAcross(AcGePoint3d p, AcGePoint3d q, double d, double s) {
    const double L = std::hypot(q.x - p.x, q.y - p.y);
    // Without a direction or a positive s the stretch cannot be worked out, and the plain offset
    // is used.
    if (L == 0 || !(s > 0)) return InsideEdge(p, q, d);
    const double cx = (q.x - p.x) / L, cy = (q.y - p.y) / L;
    // A level edge (cx = 1) keeps d, since heights are not stretched; an upright one (cy = 1) gets
    // d / s. With s = 0.5 and d = 3 that is 3 under a level edge and 6 beside an upright one, and
    // a sloping edge falls between.
    return InsideEdge(p, q, d * std::sqrt(cy * cy + s * s * cx * cx) / s);
}

// The line is twice the given height long, so that it runs well past a top edge at that height
// above its foot when the two are crossed.
DiaphragmLine UpFrom(double x, double y, double height) {
    return {AcGePoint3d(x, y, 0), AcGePoint3d(x, y + 2 * height, 0)};
}

// Draws one dimension between s1 and s2, with its text placed in view of the boxes in placed. With
// upward set, s1 and s2 are heights and at and line are x values; otherwise they are x values and
// at and line are heights.
void ClearDimension(const DrawingParameters& parameters, double s1, double s2, double at, double line, const char* text,
                    bool upward, std::vector<TextBox>& placed, const char* style, const char* group) {
    if (s1 > s2) std::swap(s1, s2);
    // A stretch this short would only show as a zero dimension, so nothing is drawn and no text is
    // placed. The ends are put in order first, so a reversed pair is not taken for an empty one.
    if (s2 - s1 < 1e-6) return;
    const DimensionTextSpot spot =
        PlaceDimensionTexts({{s1, s2, ShownDimensionText(s2 - s1, text)}}, line, upward,
                            DimensionTextMetricsOf(parameters, style), placed)
            .front();
    DimensionBuilder d;
    if (upward)
        d.SetAll(AcGePoint3d(at, s1, 0), AcGePoint3d(at, s2, 0), AcGePoint3d(line, 0, 0), text,
                 style, group);
    else
        d.SetAll(AcGePoint3d(s1, at, 0), AcGePoint3d(s2, at, 0), AcGePoint3d(0, line, 0), text,
                 style, group);
    // The text is pinned only where the placing moved it; otherwise the dimension keeps its own
    // text position.
    if (spot.moved) d.SetTextPosition(spot.textPoint);
    upward ? d.CreateVertical(1.0) : d.CreateHorizontal(1.0);
}

// The kind is the table's text, the diameter is in millimetres and the result in centimetres.
// Ribbed and plain bars take their outer diameter from the table of bar sizes; another kind counts
// with its nominal diameter, so 20 gives 2.0.
double BarOuterDiameter(const CString& kind, int diameter) {
    if (kind == "螺纹钢筋") return GetRebarOuterDiameter(diameter, 1) * 0.1;
    if (kind == "光圆钢筋") return GetRebarOuterDiameter(diameter, 0) * 0.1;
    return diameter * 0.1;
}

// Adds up the outer diameters of the bars marked "T" among the first count entries. Entries are
// parted by "/" and their fields by commas: kind, diameter and, at the very end, the mark. An
// entry that is skipped still uses up one of the count.
double WebBentBarAllowance(const CString& text, int count) {
    double sum = 0;
    CString rest = text;
    for (int i = 0; i < count && !rest.IsEmpty(); ++i) {
        const int slash = rest.Find('/');
        const CString entry = slash < 0 ? rest : rest.Left(slash);
        rest = slash < 0 ? CString() : rest.Mid(slash + 1);
        const int c1 = entry.Find(',');
        if (c1 < 0 || entry.IsEmpty() || entry.Right(1) != "T") continue;
        const CString kind = entry.Left(c1);
        if (kind != "螺纹钢筋" && kind != "光圆钢筋") continue;
        // atoi stops at the comma after the diameter, so the rest of the entry need not be cut
        // off.
        sum += BarOuterDiameter(kind, std::atoi(entry.Mid(c1 + 1)));
    }
    return sum;
}

// Turns the bent bars' text into records, one for each entry that BentBarEntryFields gives, which
// can be fewer than count; DiaphragmCountsFit compares the two numbers.
std::vector<SkeletonBentBar> ParseSkeletonBentBars(const CString& text, int count) {
    std::vector<SkeletonBentBar> bars;
    for (const std::vector<CString>& fields : BentBarEntryFields(text, count)) {
        // A field the entry lacks reads as empty text, so a missing number becomes 0 and, since
        // the two marks are tested for not being "F", a missing mark counts as yes.
        auto field = [&](std::size_t k) { return k < fields.size() ? fields[k] : CString(); };
        SkeletonBentBar bar;
        bar.kind = field(0);
        bar.diameter = std::atoi(field(1));
        bar.outside = std::atof(field(2));
        bar.endSupport = std::atof(field(3));
        bar.innerSupport = std::atof(field(4));
        bar.continuous = field(5).Left(1) != "F";
        bar.bendsOutside = field(6).Left(1) != "F";
        // A bar that does not bend outside the support has no distance there, whatever its field
        // says, so a leftover number cannot reach the views.
        if (!bar.bendsOutside) bar.outside = 0;
        bars.push_back(bar);
    }
    return bars;
}

// Nothing is read here. ReadDiaphragmBoxData and then ReadDiaphragmRebarTable fill the other
// members, and the name is parsed anew wherever it is needed.
CDiaphragmRebarDrawer::CDiaphragmRebarDrawer(CDaoDatabase* db, const CString& name, int firstSpan, int lastSpan,
                                             const DrawingParameters& style)
    : Database(db), DiaphragmName(name), LastSpan(lastSpan), FirstSpan(firstSpan), Style(style) {}

// Only the girder's two ends can have a groove. A girder of spans 1 to 3 has supports 0 to 3, and
// the last is 3 - 1 + 1 = 3. GrooveDepth and GrooveWidth come from ReadDiaphragmBoxData, so this
// has no meaning before it.
bool CDiaphragmRebarDrawer::HasGrooveDetail() const {
    const DiaphragmNameParts p = ParseDiaphragmName(DiaphragmName);
    return HasEndGroove(GrooveDepth, GrooveWidth) && (p.support == 0 || p.support == p.last - p.first + 1);
}

// Uses the name's parts as written, not as numbers: a = 1, b = 3 and k = 2 give "HGL_1_3_2" and
// the tail, which keeps the groups of one diaphragm's views apart.
CString CDiaphragmRebarDrawer::ViewGroupName(const char* tail) const {
    const DiaphragmNameParts p = ParseDiaphragmName(DiaphragmName);
    CString name;
    name.Format("HGL_%s_%s_%s%s", static_cast<LPCTSTR>(p.a), static_cast<LPCTSTR>(p.b), static_cast<LPCTSTR>(p.k),
                tail);
    return name;
}

// Returns 1 when everything was read and 0 otherwise. An empty name ends it without a word, the
// other failures are reported first. Members are filled step by step, so after a 0 some hold new
// values and some old ones, and nothing should be drawn from them.
int CDiaphragmRebarDrawer::ReadDiaphragmBoxData(double scale) {
    if (DiaphragmName.IsEmpty()) return 0;
    const DiaphragmNameParts name = ParseDiaphragmName(DiaphragmName);
    if (!name.ok) {
        CString text;
        text.Format("横隔梁名称“%s”不是“(a,b)箱梁…”的形式,无法绘制横隔梁钢筋图。", static_cast<LPCTSTR>(DiaphragmName));
        RefuseDiaphragm(text);
        return 0;
    }
    const int k = name.support, a = name.first;
    // A pier bears the number of the span that ends on it. For a girder of spans 3 to 5, support 0
    // is pier 2 at the start of span 3, support 1 is pier 3 at the end of span 3, and support 3 is
    // pier 5 at the end of span 5. Support 0 is the only one seen from the span to its right.
    const int pier = a + k - 1, span = k == 0 ? a : a + k - 1;

    // 1. The span's kind.
    SpanRow spanRow;
    if (!ReportRowRead(ReadFirstRow(Database, spanRow, SpanRowOf(span)), {ReadNeed::Row, "数据库中没有上构布置信息"}))
        return 0;
    const CString structureType = spanRow.StructureType;
    const BoxKind* kind = FindBoxKind(structureType);
    if (!kind) {
        CString text;
        text.Format("第%d跨的结构类型“%s”不是箱梁,无法绘制横隔梁钢筋图。", span, static_cast<LPCTSTR>(structureType));
        RefuseDiaphragm(text);
        return 0;
    }
    // 2. Height, section type and the diaphragm's thickness: at an inner support of a continuous
    // girder the diaphragms of both spans make one.
    BoxGirderSpanData girder;
    const ReadReportMode noGirder{ReadNeed::Row, "数据库中没有所需箱梁立面、平面信息"};
    // This read also sets TransectType, by which the support section is looked up further down.
    if (!ReportRowRead(kind->readGirderRow(Database, span, scale, &girder, &TransectType), noGirder)) return 0;
    if (const std::optional<Refusal> refusal = BoxGirderSizesRefusal(structureType, span, girder, scale, false)) {
        RefuseDiaphragm(refusal->said);
        return 0;
    }
    BoxHeight = SupportHeight(structureType, girder);
    double left = 0, right = 0;
    EndDiaphragmWidths(structureType, girder, &left, &right);
    // ThicknessFrom and ThicknessTo are measured from the support line, negative towards the span
    // before it, and their difference is DiaphragmWidth. At the girder's start the whole thickness
    // lies on the positive side.
    if (k == 0) {
        DiaphragmWidth = left;
        ThicknessFrom = 0, ThicknessTo = left;
    } else if (structureType.Left(4) == "简支" || girder.Position == "右边跨") {
        // Simply supported spans do not share a diaphragm, so at the end of each one, as at the
        // end of a continuous girder's last span, only the span's own width counts.
        DiaphragmWidth = right;
        ThicknessFrom = -right, ThicknessTo = 0;
    } else {
        // The next span's section type goes into a local, since TransectType must stay that of the
        // span whose section is read. With 60 at the end of this span and 50 at the start of the
        // next the diaphragm is 110 thick, from -60 to 50.
        BoxGirderSpanData next;
        CString nextType;
        if (!ReportRowRead(kind->readGirderRow(Database, span + 1, scale, &next, &nextType), noGirder)) return 0;
        double nextLeft = 0, nextRight = 0;
        EndDiaphragmWidths(structureType, next, &nextLeft, &nextRight);
        DiaphragmWidth = right + nextLeft;
        ThicknessFrom = -right, ThicknessTo = nextLeft;
    }
    // A diaphragm of no thickness has no bars to stand in it.
    if (!(DiaphragmWidth > 0)) {
        // The refusal names the columns the width came from, for a shared diaphragm as the sum
        // over both spans, and divides by scale so that the user sees the figure as it stands in
        // the table.
        const auto [startColumn, endColumn] = EndDiaphragmColumns(structureType);
        const char* own = k == 0 ? startColumn : endColumn;
        CString fields;
        fields.Format("第%d跨的%s", span, own);
        if (k != 0 && structureType.Left(4) != "简支" && girder.Position != "右边跨")
            fields += CString("与第") + std::to_string(span + 1).c_str() + "跨的" + startColumn + "之和";
        RefuseDiaphragm("数据错误：" + DiaphragmName + "：[" + kind->girderTable + "]中" + fields + "（横隔梁厚）为" +
                        TableSizeText(scale > 0 ? DiaphragmWidth / scale : DiaphragmWidth) +
                        "，须大于0，不能用于绘图。请修改" + own + "。");
        return 0;
    }
    // 3. The groove at the girder's ends, from the girder's rebar row.
    BoxRebarTable girderRebar;
    const RowRead rebar =
        ReadFirstRow(Database, girderRebar, RowQuery::Where(BoxRebarTable::kTable, "箱梁编号", name.girderKey));
    if (!ReportRowRead(rebar, {ReadNeed::Row, "数据库中没有所需箱梁的普通钢筋信息"})) return 0;
    // The groove is scaled like the girder's other lengths, because it is held against
    // DiaphragmWidth in GrooveHoldsSkeletons.
    GrooveDepth = girderRebar.GrooveDepth * scale;
    GrooveWidth = girderRebar.GrooveWidth * scale;
    // 4. The skew of the support; the elevation is cut along it and divides by its sine.
    SubstructureRow pierRow;
    const RowQuery pierQuery =
        RowQuery::Where(SubstructureRow::kTable, "PierAbutNum", pier).Requiring({"PierAbutAngle"});
    if (!ReportRowRead(ReadFirstRow(Database, pierRow, pierQuery), {ReadNeed::Row, "数据库中没有下构布置信息表"}))
        return 0;
    // Both limits are shut out because the sine is zero there and the elevation could not be
    // divided by it. A square support has 90.
    if (!(pierRow.PierAbutAngle > 0 && pierRow.PierAbutAngle < 180)) {
        CString text;
        text.Format("下构布置信息表中%d号墩台的斜交角度PierAbutAngle为%g度,应大于0度且小于180度,无法绘制横隔梁钢筋图。",
                    pier, pierRow.PierAbutAngle);
        RefuseDiaphragm(text);
        return 0;
    }
    SkewAngle = pierRow.PierAbutAngle * kDiaphragmRadiansPerDegree;
    // 5. The support section.
    if (const std::optional<Refusal> refusal = BoxTransectTypeRefusal(span, kind->girderTable, TransectType)) {
        RefuseDiaphragm(refusal->said);
        return 0;
    }
    CString position;
    // Section rows are keyed by span and place: for span 3 the support section is "3_支点" and the
    // mid-span one "3_跨中".
    position.Format("%d_支点", span);
    BoxSectionDims s;
    if (!ReportRowRead(ReadBoxSection(Database, TransectType, position, scale, &s),
                       {ReadNeed::Row, "数据库中没有所需箱梁横断面信息"}))
        return 0;
    std::optional<Refusal> refusal = BoxSectionSizesRefusal(TransectType, position, s, scale);
    // Tried only when the section's own sizes passed, so the first trouble is the one told.
    if (!refusal) refusal = BoxSectionCellRefusal(structureType, span, girder, TransectType, 1, s, scale);
    if (refusal) {
        RefuseDiaphragm(refusal->said);
        return 0;
    }
    SupportSection = s;
    SupportSpan = span;
    // Cleared first so that a second reading cannot keep an earlier span's section. A missing
    // mid-span section is no failure: it stays empty, and ReadDiaphragmRebarTable then checks the
    // slab at the support alone.
    MidSpanSection.reset();
    position.Format("%d_跨中", span);
    if (BoxSectionDims mid; ReadBoxSection(Database, TransectType, position, scale, &mid)) MidSpanSection = mid;
    // Only separate boxes side by side have a gap at the bottom, connecting slabs and two bottom
    // slopes. The other types get zeros there and their single slope on both sides, so the views
    // can use the same members for each type.
    const bool multiBox = TransectType == "多箱单室";
    CellCount = TransectType == "单箱单室" ? 1 : s.BoxNumber;
    BottomSpace = multiBox ? s.BottomSpace : 0;
    ConnectWidth1 = multiBox ? s.ConnectWidth1 : 0;
    ConnectWidth2 = multiBox ? s.ConnectWidth2 : 0;
    SuspendHeight4 = multiBox ? s.SuspendHeight4 : 0;
    BottomLeftSlope = multiBox ? s.BottomLeftSlope : s.BottomSlope;
    BottomRightSlope = multiBox ? s.BottomRightSlope : s.BottomSlope;
    TopWidth = s.TopWidth;
    BottomWidth = s.BottomWidth;
    SuspendWidth1 = s.SuspendWidth1;
    SuspendWidth2 = s.SuspendWidth2;
    SuspendHeight1 = s.SuspendHeight1;
    SuspendHeight2 = s.SuspendHeight2;
    SuspendHeight3 = s.SuspendHeight3;
    TopLeftSlope = s.TopLeftSlope;
    TopRightSlope = s.TopRightSlope;
    // The diaphragm is drawn from the support section alone; where it and the mid-span section break
    // the box's thickness rule (which stops the girder's own sheets) the sheet says so.
    ThicknessNote.Empty();
    if (const std::optional<Refusal> refusal = ReadBoxThicknessRefusal(Database, span)) {
        ThicknessNote = refusal->said + "。横隔梁按支点截面绘制。";
        acutPrintf("\n%s", static_cast<const char*>(ThicknessNote));
    }
    return 1;
}

// Must follow ReadDiaphragmBoxData: the checks need its DiaphragmWidth, TransectType, support and
// mid-span sections and groove. Returns 1 only when the row, the girder's row, the counts and the
// ducts all pass.
int CDiaphragmRebarDrawer::ReadDiaphragmRebarTable() {
    const RowRead own =
        ReadFirstRow(Database, Rebar, RowQuery::Where(DiaphragmRebarRow::kTable, "横隔梁名称", DiaphragmName));
    if (!ReportRowRead(own, {ReadNeed::Row, "数据库中没有所需横隔梁的普通钢筋信息"})) return 0;
    if (const std::optional<Refusal> refusal = BarSizeRefusal(Rebar, DiaphragmRebarRow::kTable, DiaphragmName)) {
        RefuseDiaphragm(refusal->said);
        return 0;
    }
    // The views step by these spacings.
    const std::pair<const char*, double> spacings[] = {{"横隔梁箍筋间距", Rebar.StirrupSpacing},
                                                        {"骨架斜筋间距", Rebar.DiagonalBarSpacing},
                                                        {"抗裂钢筋间距", Rebar.SideBarSpacing}};
    // Zero would leave a stepping loop standing still and a negative spacing would send it
    // backwards. This comes before the room check below, which then works with positive spacings
    // only.
    for (const auto& [column, value] : spacings)
        if (!(value > 0)) {
            RefuseDiaphragm(BadValueText(DiaphragmName, DiaphragmRebarRow::kTable, column, TableSizeText(value), "须大于0"));
            return 0;
        }
    // Each run of bars stands its bars' room apart.
    const auto run = [](const char* column, double spacing, const char* bars, const CString& kind, int diameter) {
        // BarOuterDiameter gives centimetres; ten times that is millimetres, the unit of the
        // nominal diameter beside it.
        return BarRun{column, spacing, spacing, bars, static_cast<double>(diameter), 10 * BarOuterDiameter(kind, diameter)};
    };
    const BarRun runs[] = {
        run("横隔梁箍筋间距", Rebar.StirrupSpacing, "箍筋", Rebar.StirrupKind, Rebar.StirrupDiameter),
        run("骨架斜筋间距", Rebar.DiagonalBarSpacing, "骨架斜筋", Rebar.DiagonalBarKind, Rebar.DiagonalBarDiameter),
        run("抗裂钢筋间距", Rebar.SideBarSpacing, "侧面抗裂钢筋", Rebar.SideBarKind, Rebar.SideBarDiameter),
    };
    for (const BarRun& r : runs)
        if (const std::optional<Refusal> refusal = BarRunRefusal(DiaphragmName, DiaphragmRebarRow::kTable, r)) {
            RefuseDiaphragm(refusal->said);
            return 0;
        }
    // The key is made from the spans given to the constructor, while ReadDiaphragmBoxData takes it
    // from the diaphragm's name. The two must mean the same girder, or groove and covers would
    // come from different rows.
    const CString key = BoxGirderKey(FirstSpan, LastSpan);
    BoxRebarTable row;
    const RowRead girder = ReadFirstRow(Database, row, RowQuery::Where(BoxRebarTable::kTable, "箱梁编号", key));
    if (!ReportRowRead(girder, {ReadNeed::Row, "数据库中没有所需箱梁的普通钢筋信息"})) return 0;
    // The girder's slab bars and covers the diaphragm's bars keep clear of: the covers held as the
    // slab sheets hold them (its top bars under the top slab's upper and lower layers and the
    // cantilevers' edges, its bottom bars over the bottom slab's lower layer), and the top slab at the
    // support thick enough for its two layers at those covers: the diaphragm's cantilever stirrups
    // stand between them, and a cover deeper than the slab leaves them upside down out of it.
    std::optional<Refusal> refusal = BoxRebarRowRefusal(row, key);
    if (!refusal) refusal = BoxCoverRefusal(row, key, false, true, false);
    if (!refusal) {
        std::vector<SlabLayersSection> sections;
        // The second value tells the place: 0 for mid-span, 1 for the support. The entries point
        // at the members themselves, which outlive the check.
        if (MidSpanSection) sections.push_back({SupportSpan, 0, TransectType, &*MidSpanSection});
        sections.push_back({SupportSpan, 1, TransectType, &SupportSection});
        refusal = SlabLayersRefusal(row, sections, true, false);
    }
    if (refusal) {
        RefuseDiaphragm(refusal->said);
        return 0;
    }
    TopUpperCover = row.TopUpperCover;
    TopLowerCover = row.TopLowerCover;
    CantileverOuterCover = row.TopCantOuterCover;
    BottomLowerCover = row.BottomLowerCover;
    TopLongitudinalBarKind = row.TopUpperLongMainKind;
    TopLongitudinalBarDiameter = row.TopUpperLongMainDia;
    TopTransverseBarKind = row.TopUpperTransMainKind;
    TopTransverseBarDiameter = row.TopUpperTransMainDia;
    CantileverTransverseBarKind = row.TopLowerCantTransDistKind;
    CantileverTransverseBarDiameter = row.TopLowerCantTransDistDia;
    BottomLongitudinalBarKind = row.BottomLowerLongMainKind;
    BottomLongitudinalBarDiameter = row.BottomLowerLongMainDia;
    BottomTransverseBarKind = row.BottomTransDistKind;
    BottomTransverseBarDiameter = row.BottomTransDistDia;
    WebBentBarCount = row.SkeletonBentBarCount;
    WebBentBarInfo = row.SkeletonBentBarInfo;
    // The counts come after the covers are copied because their check uses BottomLowerCover, and
    // the ducts are read only once the counts fit.
    return DiaphragmCountsFit() && ReadDiaphragmDucts() ? 1 : 0;
}

// Tests whether GrooveWidth leaves room for the skeletons under and beside the groove, and if not
// tells the range that would. chord is the thicker outer diameter of the skeleton's bars and leg
// the stirrup's, both in centimetres.
bool CDiaphragmRebarDrawer::GrooveHoldsSkeletons(double chord, double leg) const {
    // Under the groove's floor one skeleton stands beside the one at the groove's wall, a skeleton's
    // room (two chords) apart; beside the groove the wall's skeleton and the one at the far face stand
    // as far apart, each inside its face's cover and stirrup.
    const double least = std::ceil(2 * chord * 10 - 1e-9) / 10;
    // The cover runs to the stirrup's centre, so half a leg at each face makes one leg in all.
    // With a thickness of 100, covers of 5, leg 1.2 and chord 2.7 the width may run from 5.4 to
    // 100 - 10 - 1.2 - 8.1 = 80.7. The lower limit is rounded up and the upper down to a tenth, so
    // the figures told to the user pass when typed in; 1e-9 keeps an exact tenth from slipping a
    // step.
    const double most = std::floor((DiaphragmWidth - 2 * Rebar.SideCover - leg - 3 * chord) * 10 + 1e-9) / 10;
    if (GrooveWidth >= least && GrooveWidth <= most) return true;
    const CString depthColumn = "顶板边跨梁端伸缩缝预留槽深度", widthColumn = "顶板边跨梁端伸缩缝预留槽宽度";
    const CString head = "数据错误：" + DiaphragmName + "：[" + BoxRebarTable::kTable + "]的";
    const CString depth = depthColumn + "为" + TableSizeText(GrooveDepth);
    const CString width = widthColumn + "为" + TableSizeText(GrooveWidth);
    const CString thickness = "横隔梁厚" + TableSizeText(DiaphragmWidth) + "cm";
    const CString noGroove = "或将" + depthColumn + "改为0（梁端不设预留槽）";
    // Three cases: no width at all would do, so the advice is to drop the groove, thin the cover
    // or thicken the diaphragm; the groove is too narrow; or it is too wide. The first must be
    // tested first, as the other two quote a range that has to exist. A negative limit is shown as
    // 0.
    if (most < least)
        RefuseDiaphragm(head + depth + "、" + width + "，" + thickness + "除两侧保护层、箍筋与槽外两片骨架所余的槽宽至多" +
                        FigureText(std::max(most, 0.0)) + "cm，小于槽下一片骨架所需的" + FigureText(least) +
                        "cm，不能用于绘图。请将" + depthColumn + "改为0（梁端不设预留槽），或减小[" + DiaphragmRebarRow::kTable +
                        "]的侧面保护层厚度，或加大横隔梁厚。");
    else if (GrooveWidth < least)
        RefuseDiaphragm(head + depth + "、" + width + "，槽下放不下一片骨架（槽宽至少为骨架钢筋外径的两倍" +
                        FigureText(least) + "cm），不能用于绘图。请将" + widthColumn + "加大到" + FigureText(least) +
                        "～" + FigureText(most) + "cm，" + noGroove + "。");
    else
        RefuseDiaphragm(head + width + "，" + thickness + "除两侧保护层、箍筋与槽外两片骨架所余的槽宽至多" +
                        FigureText(most) + "cm，槽外放不下骨架，不能用于绘图。请将" + widthColumn + "减小到" +
                        FigureText(most) + "cm以下，" + noGroove + "。");
    return false;
}

// Holds the row's numbers against the girder's width and the diaphragm's thickness. The checks run
// in order and the first that fails is told and ends them; later ones rely on earlier ones, such
// as counts that are not negative.
bool CDiaphragmRebarDrawer::DiaphragmCountsFit() const {
    const CString& name = DiaphragmName;
    // In the one form: the row's fields with their values, why no diaphragm takes them, the change.
    auto refuse = [&](const CString& fields, const CString& why, const CString& change) {
        // Returns false each time, so that a check can tell the user and leave in one statement.
        RefuseDiaphragm("数据错误：" + name + "：[" + DiaphragmRebarRow::kTable + "]的" + fields + "，" + why +
                        "，不能用于绘图。" + change);
        return false;
    };
    auto is = [](const char* column, double value) { return CString(column) + "为" + TableSizeText(value); };
    const DiaphragmRebarRow& r = Rebar;
    // The order of the entries matters: the check of the inclined bars below picks entries 1, 2
    // and 3 by index.
    const struct {
        const char* column;
        int count;
    } counts[] = {
        {"横隔梁支撑中心线数量", r.SupportLineCount},       {"骨架边柱外侧斜筋根数", r.EdgeColumnOuterDiagonalCount},
        {"骨架边柱内侧斜筋根数", r.EdgeColumnInnerDiagonalCount}, {"骨架内柱一侧斜筋根数", r.InnerColumnDiagonalCount},
        {"骨架中弯起钢筋的根数", r.SkeletonBentBarCount},    {"骨架钢筋片数", r.SkeletonCount},
        {"箍筋支数", r.StirrupLegCount},
    };
    for (const auto& c : counts)
        if (c.count < 0) {
            RefuseDiaphragm(BadValueText(name, DiaphragmRebarRow::kTable, c.column, TableSizeText(c.count), kNotBelowZeroWhy));
            return false;
        }
    // The section lays a skeleton at each side at least.
    if (r.SkeletonCount < 2)
        return refuse(is("骨架钢筋片数", r.SkeletonCount), "须不小于2（横隔梁两侧各一片骨架）", "请修改骨架钢筋片数。");
    const CString width = "箱梁顶板宽（横断面的TopWidth）" + TableSizeText(TopWidth) + "cm";
    // The bearings and the diagonals beside them lie across the girder's width.
    const double lastLine = r.FirstSupportOffset + (r.SupportLineCount - 1) * r.SupportSpacing;
    // Four lines with the first at 100 and a spacing of 300 put the last at 1000, which must not
    // pass TopWidth. A single line has no spacing to blame and is left to the checks that follow.
    if (r.SupportLineCount > 1 && lastLine > TopWidth)
        return refuse(is("横隔梁支撑中心线数量", r.SupportLineCount) + "、" +
                          is("左侧支撑中心线至边缘的距离", r.FirstSupportOffset) + "、" +
                          is("支撑中心线之间的距离", r.SupportSpacing),
                      "末条支撑中心线距左边缘" + FigureText(lastLine) + "cm，超出" + width,
                      "请减小左侧支撑中心线至边缘的距离或支撑中心线之间的距离，或减少横隔梁支撑中心线数量。");
    // The bearings stand under the box's bottom, the skeleton beside each end bearing (its bent bars'
    // bends outside it, its outer inclined bars with their legs) inside the web there: a bearing under
    // the cantilever carried them out through its underside.
    if (TransectType != "多箱单室" && r.SupportLineCount > 0 && r.SkeletonBentBarCount <= static_cast<int>(
                                                                   BentBarEntryFields(r.SkeletonBentBarInfo, r.SkeletonBentBarCount).size())) {
        // The outer inclined bars step over the bends of the bent bars bent outside (a spacing more for each, and
        // one to come down in), and end inside the chord and the bent bars along the web, side by side,
        // their upper legs ten diameters long.
        const std::vector<SkeletonBentBar> bent = ParseSkeletonBentBars(r.SkeletonBentBarInfo, r.SkeletonBentBarCount);
        const double diagonal = BarOuterDiameter(r.DiagonalBarKind, r.DiagonalBarDiameter);
        const double outside = static_cast<double>(
            std::count_if(bent.begin(), bent.end(), [](const SkeletonBentBar& b) { return b.bendsOutside; }));
        // A diameter in millimetres read as centimetres is ten diameters, hence the bare
        // DiagonalBarDiameter. With two outer bars of 20 at a spacing of 10, one bar bent outside
        // and a bottom bar of 25, nominal sizes taken, this is (2 + 1 + 1) * 10 + 2.5 + 2 * 2.0 +
        // 20 = 66.5.
        double reach = (r.EdgeColumnOuterDiagonalCount + outside + 1) * r.DiagonalBarSpacing +
                       BarOuterDiameter(r.SkeletonBottomBarKind, r.SkeletonBottomBarDiameter) +
                       r.EdgeColumnOuterDiagonalCount * diagonal + r.DiagonalBarDiameter;
        for (const SkeletonBentBar& b : bent) {
            reach += BarOuterDiameter(b.kind, b.diameter);
            // A bar bent outside also needs its own distance and ten diameters beyond it: 80 and a
            // bar of 25 ask for at least 105, even where the inclined bars end sooner.
            if (b.bendsOutside) reach = std::max(reach, b.outside + b.diameter);
        }
        // The bottom slab is taken as centred under the top one. Widths of 1200 and 700 with a
        // cover of 4 give a corner of 254; with a reach of 66.5 the lines must stand between 320.5
        // and 879.5, narrowed to whole centimetres as 321 and 879.
        const double corner = (TopWidth - BottomWidth) / 2 + BottomLowerCover;
        const double least = std::ceil(corner + reach - 1e-9), most = std::floor(TopWidth - corner - reach + 1e-9);
        const CString bottom = "箱梁底板（横断面的TopWidth " + TableSizeText(TopWidth) + "、BottomWidth " +
                               TableSizeText(BottomWidth) + "）距左边缘" + TableSizeText((TopWidth - BottomWidth) / 2) + "～" +
                               TableSizeText((TopWidth + BottomWidth) / 2) + "cm";
        const CString skeleton = "，支撑中心线外侧的骨架钢筋（弯起钢筋外侧弯点、外侧斜筋及其直段）伸出腹板，须距底板边缘（含保护层）" +
                                 FigureText(reach) + "cm以上";
        if (least > most)
            return refuse(is("左侧支撑中心线至边缘的距离", r.FirstSupportOffset), bottom + skeleton + "，底板两侧放不下",
                          "请减少骨架边柱外侧斜筋根数或减小骨架斜筋间距。");
        if (r.FirstSupportOffset < least || lastLine > most) {
            // The first line's range that keeps the last one in too; where none, the spacing that does.
            const int lines = r.SupportLineCount;
            const double highest = most - (lines - 1) * r.SupportSpacing;
            CString change;
            if (least <= highest)
                change = "请将左侧支撑中心线至边缘的距离改为" + TableSizeText(least) +
                         (highest > least ? "～" + TableSizeText(highest) : CString()) + "。";
            else
                change = "请将左侧支撑中心线至边缘的距离改为" + TableSizeText(least) + "，支撑中心线之间的距离改为不大于" +
                         TableSizeText(std::floor((most - least) / (lines - 1) + 1e-9)) + "。";
            CString fields = is("左侧支撑中心线至边缘的距离", r.FirstSupportOffset);
            if (lines > 1)
                fields = is("横隔梁支撑中心线数量", lines) + "、" + fields + "、" + is("支撑中心线之间的距离", r.SupportSpacing);
            const CString where = lines > 1 ? "支撑中心线距左边缘" + FigureText(r.FirstSupportOffset) + "～" + FigureText(lastLine) +
                                                  "cm，"
                                            : CString();
            return refuse(fields, where + bottom + skeleton, change);
        }
    }
    // A bound on the run's length alone: the count times the spacing, for the outer, inner and
    // middle-column inclined bars in turn, must fit in the girder's width.
    for (const auto& c : {counts[1], counts[2], counts[3]})
        if (c.count * r.DiagonalBarSpacing > TopWidth)
            return refuse(is(c.column, c.count) + "、" + is("骨架斜筋间距", r.DiagonalBarSpacing),
                          "按骨架斜筋间距排布长" + FigureText(c.count * r.DiagonalBarSpacing) + "cm，超出" + width,
                          CString("请减少") + c.column + "或减小骨架斜筋间距。");
    // The skeletons and the stirrups' legs stand side by side in the diaphragm's thickness.
    const CString thickness = "横隔梁厚" + TableSizeText(DiaphragmWidth) + "cm";
    // The top and bottom bars of a skeleton lie in one plane, so the thicker one sets the room it
    // takes.
    const double chord = std::max(BarOuterDiameter(r.SkeletonTopBarKind, r.SkeletonTopBarDiameter),
                                  BarOuterDiameter(r.SkeletonBottomBarKind, r.SkeletonBottomBarDiameter));
    // Centre to centre from the first skeleton to the last, touching: 20 of them at 2.7 need 51.3
    // and are refused in a diaphragm 50 thick.
    if ((r.SkeletonCount - 1) * chord > DiaphragmWidth)
        return refuse(is("骨架钢筋片数", r.SkeletonCount),
                      "各片骨架钢筋并排宽" + FigureText((r.SkeletonCount - 1) * chord) + "cm，大于" + thickness,
                      "请减少骨架钢筋片数或减小骨架钢筋直径。");
    const double leg = BarOuterDiameter(r.StirrupKind, r.StirrupDiameter);
    // The stirrup stands its cover inside both faces, the skeletons inside it.
    // The side cover is the stirrup's centre's: its outer face keeps the least clear cover.
    const std::optional<Refusal> sideCover = CoverRefusal(
        name,
        "：[" + CString(DiaphragmRebarRow::kTable) + "]的" + is("侧面保护层厚度", r.SideCover) + "（至箍筋中心，该筋外径" +
            FigureText(leg, 0.01) + "）",
        r.SideCover - leg / 2,
        "请将侧面保护层厚度改为不小于" + FigureText(LeastCoverToCentre(leg / 2)));
    // CoverRefusal was given the clear cover, SideCover less half the stirrup's outer diameter,
    // while the advice is turned back into a distance to the centre, which is what the column
    // holds.
    if (sideCover) {
        RefuseDiaphragm(sideCover->said);
        return false;
    }
    if (2 * (r.SideCover + leg) + chord > DiaphragmWidth)
        return refuse(is("侧面保护层厚度", r.SideCover),
                      "两侧保护层、箍筋与骨架钢筋共宽" + FigureText(2 * (r.SideCover + leg) + chord) + "cm，大于" + thickness,
                      "请减小侧面保护层厚度。");
    if ((r.StirrupLegCount - 1) * leg > DiaphragmWidth)
        return refuse(is("箍筋支数", r.StirrupLegCount),
                      "各支箍筋并排宽" + FigureText((r.StirrupLegCount - 1) * leg) + "cm，大于" + thickness,
                      "请减少箍筋支数或减小箍筋直径。");
    // Only the supports at the girder's ends have a groove to fit. The call tells its own refusal,
    // so there is nothing more to say here.
    if (HasGrooveDetail() && !GrooveHoldsSkeletons(chord, leg)) return false;
    const long given = static_cast<long>(BentBarEntryFields(r.SkeletonBentBarInfo, r.SkeletonBentBarCount).size());
    // The count may not exceed the entries in the text, as ParseSkeletonBentBars would return
    // fewer bars than the count promises.
    if (r.SkeletonBentBarCount > given) {
        CString why;
        why.Format("骨架中弯起钢筋信息只给出%ld根", given);
        return refuse(is("骨架中弯起钢筋的根数", r.SkeletonBentBarCount), why,
                      "请在骨架中弯起钢筋信息中补足各根的位置，或减少骨架中弯起钢筋的根数。");
    }
    return true;
}

// The T-beam's cross-section outline.
#include "superstructure/tbeam_section_shape.h"

#include <algorithm>
#include <cmath>

#include "draw/number_text.h"
#include "project/refusals.h"
#include "project/row_sizes.h"
#include "superstructure/dimension_rows.h"

TBeamFlanges MiddleBeamFlanges(const TBeamDimensions& b) {
    return {b.TopWidth / 2, b.FlangeWidth, b.TopWidth / 2, b.FlangeWidth};
}

TBeamFlanges EdgeBeamFlanges(const TBeamDimensions& b) { return {b.TopWidth, b.FlangeWidth, b.TopWidth2, b.FlangeWidth2}; }

TBeamSectionWidths TBeamSectionWidthsAt(const TBeamDimensions& b, int position) {
    if (position == 0) return {b.BottomWidth1, b.WebWidth1, b.ToeHeight1, b.BotFlangeHeight1};
    return {b.BottomWidth2, b.WebWidth2, b.ToeHeight2, b.BotFlangeHeight2};
}

TBeamSectionWidths TBeamSectionWidthsAlong(const TBeamDimensions& b, double d) {
    const TBeamSectionWidths end = TBeamSectionWidthsAt(b, 1), mid = TBeamSectionWidthsAt(b, 0);
    if (d < b.DistToChangeSect) return end;
    if (!(d < b.DistToChangeSect + b.ChangeSectLength)) return mid;
    const double t = (d - b.DistToChangeSect) / b.ChangeSectLength;
    const auto between = [t](double a, double c) { return a + (c - a) * t; };
    return {between(end.bottom, mid.bottom), between(end.web, mid.web), between(end.toe, mid.toe),
            between(end.bulb, mid.bulb)};
}

std::array<AcGePoint3d, 14> TBeamSectionOutline(const TBeamDimensions& b, const TBeamFlanges& f,
                                                const TBeamSectionWidths& w, double crossfall, AcGePoint3d base) {
    const double X0 = base.x, Y0 = base.y, xa = X0 + w.bottom / 2;
    const auto yT = [&](double x) { return Y0 + b.TBeamHeight + crossfall * (x - xa); };
    const double xs[] = {X0,
                         X0 + w.bottom,
                         X0 + w.bottom,
                         xa + w.web / 2,
                         xa + w.web / 2,
                         xa + f.wr - f.Fr,
                         xa + f.wr,
                         xa + f.wr,
                         xa - f.wl,
                         xa - f.wl,
                         xa - f.wl + f.Fl,
                         xa - w.web / 2,
                         xa - w.web / 2,
                         X0};
    const double bulb = Y0 + w.toe + w.bulb;
    const double ys[] = {Y0,
                         Y0,
                         Y0 + w.toe,
                         bulb,
                         yT(xs[4]) - b.RootFlangePly,
                         yT(xs[5]) - b.CenterFlangePly,
                         yT(xs[6]) - b.EndFlangePly,
                         yT(xs[7]),
                         yT(xs[8]),
                         yT(xs[9]) - b.EndFlangePly,
                         yT(xs[10]) - b.CenterFlangePly,
                         yT(xs[11]) - b.RootFlangePly,
                         bulb,
                         Y0 + w.toe};
    std::array<AcGePoint3d, 14> outline;
    for (int k = 0; k < 14; ++k) outline[static_cast<std::size_t>(k)] = AcGePoint3d(xs[k], ys[k], base.z);
    return outline;
}

namespace {

// The first size of the beam's row, read as its table `Row`, not above 0.
template <class Row>
std::optional<RowSize> NotAbove(const TBeamDimensions& b) {
    Row row;
    static_cast<TBeamDimensions&>(row) = b;
    return FirstNotAbove(row);
}

}  // namespace

std::optional<Refusal> TBeamShapeRefusal(const TBeamDimensions& b, const char* table, bool edge) {
    // The sizes its table declares above 0 (superstructure/tbeam_dimensions.cpp), in the table's order.
    if (const std::optional<RowSize> size = edge ? NotAbove<EdgeBeamRow>(b) : NotAbove<MiddleBeamRow>(b))
        return Refusal(BadValueText(b.TBeamType, table, size->field, TableSizeText(size->value), kAboveZeroWhy));
    // The bulb, its toe and the flange's thin tip part may be none, never less.
    const struct {
        const char* column;
        double value;
    } notBelowZero[] = {{"BotFlangeHeight1", b.BotFlangeHeight1}, {"ToeHeight1", b.ToeHeight1},
                        {"BotFlangeHeight2", b.BotFlangeHeight2}, {"ToeHeight2", b.ToeHeight2},
                        {"CenterFlangePly", b.CenterFlangePly},   {edge ? "FlangeWidth1" : "FlangeWidth", b.FlangeWidth},
                        {edge ? "FlangeWidth2" : "", b.FlangeWidth2}};
    for (const auto& [column, value] : notBelowZero)
        if (*column && value < 0) return Refusal(BadValueText(b.TBeamType, table, column, TableSizeText(value), kNotBelowZeroWhy));
    // Each flange reaches past the web, at the end and at mid-span, by at least its thin tip part.
    const double web = std::max(b.WebWidth1, b.WebWidth2);
    const TBeamFlanges f = edge ? EdgeBeamFlanges(b) : MiddleBeamFlanges(b);
    const struct {
        const char* column;
        double value, reach, tip;
        const char* tipColumn;
    } flanges[] = {{edge ? "TopWidth1" : "TopWidth", b.TopWidth, f.wl, f.Fl, edge ? "FlangeWidth1" : "FlangeWidth"},
                   {edge ? "TopWidth2" : "TopWidth", b.TopWidth2, f.wr, f.Fr, edge ? "FlangeWidth2" : "FlangeWidth"}};
    for (const auto& [column, value, reach, tip, tipColumn] : flanges)
        if (reach < web / 2 + tip - 1e-9) {
            const double least = edge ? web / 2 + tip : web + 2 * tip;
            return Refusal(BadValueText(b.TBeamType, table, column, TableSizeText(value),
                                        CString("翼缘须自腹板（宽") + TableSizeText(web) + "）伸出其端部" + tipColumn + "（" +
                                            TableSizeText(tip) + "），至少" + TableSizeText(least),
                                        CString("请将") + column + "改为不小于" + TableSizeText(std::ceil(least - 1e-9)) +
                                            "，或减小" + tipColumn));
        }
    // The web stands between the bulb's top and the flange's root, at mid-span and at the end.
    for (int position : {0, 1}) {
        const TBeamSectionWidths w = TBeamSectionWidthsAt(b, position);
        const double below = w.toe + w.bulb + b.RootFlangePly;
        if (below < b.TBeamHeight - 1e-9) continue;
        const char* toe = position == 0 ? "ToeHeight1" : "ToeHeight2";
        const char* bulb = position == 0 ? "BotFlangeHeight1" : "BotFlangeHeight2";
        return Refusal(BadValueText(b.TBeamType, table, "TBeamHeight", TableSizeText(b.TBeamHeight),
                                    CString("不大于") + toe + "、" + bulb + "与RootFlangePly之和" + TableSizeText(below) +
                                        "，腹板没有高度",
                                    "请将TBeamHeight加大至" + TableSizeText(std::floor(below) + 1) + "以上，或减小" + toe + "、" +
                                        bulb + "或RootFlangePly"));
    }
    return std::nullopt;
}

std::optional<Refusal> TBeamDiaphragmsRefusal(const TBeamDimensions& middle, const TBeamDimensions& edge, int beams,
                                               double transverseDist, int span) {
    const double m = middle.DiaphragmNum > 0 ? middle.DiaphragmWidth : 0, e = edge.DiaphragmNum > 0 ? edge.DiaphragmWidth : 0;
    struct Pair {
        bool present;
        double reach;
    } pairs[] = {{beams >= 4, 2 * m}, {beams >= 3, m + e}, {beams == 2, 2 * e}};
    for (const Pair& p : pairs) {
        if (!p.present || p.reach <= transverseDist + 1e-9) continue;
        CString text;
        text.Format("数据错误：第%d孔：[中梁尺寸信息表]中%s的DiaphragmWidth（横隔板自梁轴线伸出宽度）为%s、[边梁尺寸信息表]中%s的"
                    "DiaphragmWidth为%s，相邻两梁的横隔板共伸出%s，大于[T梁布置信息表]第%d孔的TransverseDist（梁间距）%s，"
                    "相互重叠，不能用于绘图。请将DiaphragmWidth改为不大于%s，或将TransverseDist加大至%s。",
                    span, static_cast<LPCTSTR>(middle.TBeamType), static_cast<LPCTSTR>(TableSizeText(middle.DiaphragmWidth)),
                    static_cast<LPCTSTR>(edge.TBeamType), static_cast<LPCTSTR>(TableSizeText(edge.DiaphragmWidth)),
                    static_cast<LPCTSTR>(TableSizeText(p.reach)), span, static_cast<LPCTSTR>(TableSizeText(transverseDist)),
                    static_cast<LPCTSTR>(TableSizeText(FigureAtMost(transverseDist / 2))),
                    static_cast<LPCTSTR>(TableSizeText(std::ceil(std::max(2 * m, std::max(m + e, 2 * e)) - 1e-9))));
        return Refusal(text);
    }
    return std::nullopt;
}

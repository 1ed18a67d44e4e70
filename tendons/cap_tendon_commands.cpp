#include "tendons/cap_tendon_commands.h"

#include <initializer_list>
#include <optional>
#include <string>

#include "caprebar/cap_layout_fault.h"
#include "caprebar/invt_cap_beam_layout.h"
#include "caprebar/invt_cap_beam_rebar.h"
#include "caprebar/invt_cap_beam_rows.h"
#include "caprebar/single_column_cap_rows.h"
#include "caprebar/t_cap_beam_layout.h"
#include "caprebar/t_cap_beam_rows.h"
#include "platform/ed/print.h"
#include "project/row_sizes.h"
#include "rebarsheet/member_rebar_frame.h"
#include "tendons/cap_tendon_sheet.h"
#include "tendons/tendons_state.h"
#include "project/refusals.h"

namespace {

const MemberRebarTexts kTCapTendonTexts = {"", "绘双柱墩帽梁预应力钢束构造图", "\n没有建立双柱墩帽梁钢筋布置信息。",
                                           "", "", "", false, ""};
const MemberRebarTexts kInvertedTCapTendonTexts = {
    "", "绘倒T形截面双柱墩帽梁预应力钢束构造图", "\n没有建立倒T形截面双柱墩帽梁钢筋布置信息。", "", "", "", false, ""};

const MemberRebarTexts kSingleColumnCapTendonTexts = {"", "绘独柱墩帽梁预应力钢束构造图",
                                                     "\n没有建立独柱墩帽梁钢筋布置信息。", "", "", "", false, ""};

struct TendonField {
    const char* column;
    bool present;
};
bool Present(const std::optional<double>& number) { return number.has_value(); }
bool Present(const CString& text) { return text != "NULL"; }

// False, with the missing-data line and the first empty field named, when a field the drawing needs
// is empty; a modulus that is not positive is a data error.
bool TendonFieldsPresent(const CString& name, const char* table, const MemberRebarTexts& texts,
                         std::initializer_list<TendonField> fields, const std::optional<double>& modulus) {
    for (const TendonField& f : fields)
        if (!f.present) {
            acutPrintf("%s", texts.missingLine);
            NoteRefusal(texts.missingLine);
            acutPrintf("\n%s的%s为空。", static_cast<LPCTSTR>(name), f.column);
            return false;
        }
    if (!(*modulus > 0)) return BadMemberValue(name, table, "弹性模量", *modulus, "须大于0");
    return true;
}

std::string Text(const CString& text) { return static_cast<LPCTSTR>(text); }

// The tendon columns the double-column beams share: false (said) when one is empty; else the
// strand values, the elevation text and the three section texts.
template <class Row>
bool ReadDoubleColumnTendons(const Row& r, const MemberRebarTexts& texts, CapTendonDrawing& d) {
    if (!TendonFieldsPresent(r.Name, Row::kTable, texts,
                             {{"公称直径", Present(r.StrandDiameter)},
                              {"公称面积", Present(r.StrandArea)},
                              {"每沿米重量", Present(r.StrandWeight)},
                              {"张拉控制应力", Present(r.ControlStress)},
                              {"弹性模量", Present(r.StrandModulus)},
                              {"管道摩阻系数", Present(r.DuctFriction)},
                              {"工作长度", Present(r.WorkingLength)},
                              {"梁端钢束横断面", Present(r.EndTendons)},
                              {"支点钢束横断面", Present(r.SupportTendons)},
                              {"跨中钢束横断面", Present(r.MidSpanTendons)},
                              {"钢束立面", Present(r.TendonElevation)}},
                             r.StrandModulus))
        return false;
    // A working length below 0 would shorten every strand the tables count past its curve.
    if (*r.WorkingLength < 0) return BadMemberValue(r.Name, Row::kTable, "工作长度", *r.WorkingLength, kNotBelowZeroWhy);
    d.member = r.Name;
    d.table = Row::kTable;
    d.material = {*r.StrandDiameter, *r.StrandArea,    *r.StrandWeight,  *r.ControlStress,
                  *r.StrandModulus,  *r.DuctFriction, *r.WorkingLength};
    d.ductDiameter = r.DuctDiameter.value_or(0);
    d.elevation = Text(r.TendonElevation);
    d.sections = {Text(r.EndTendons), Text(r.SupportTendons), Text(r.MidSpanTendons)};
    return true;
}

}  // namespace

void DrawTCapTendonSheet(const DrawingContext& context) {
    const std::optional<DoubleColumnCapBeamRecord> row =
        ChooseRebarMember<DoubleColumnCapBeamRecord>(context.project, kTCapTendonTexts);
    CapTendonDrawing d;
    if (!row || !ReadDoubleColumnTendons(*row, kTCapTendonTexts, d)) return;
    const DoubleColumnCapBeamRecord& r = *row;
    using R = DoubleColumnCapBeamRecord;
    // The beam's sizes by the rule its rebar sheet and its solid refuse them by.
    if (const std::optional<Refusal> refusal = TCapBeamSizeRefusal(r)) {
        RefuseCapBeam(r.Name, R::kTable, *refusal);
        return;
    }
    if (const std::optional<Refusal> refusal = CapColumnsRefusal({rows::LabelOf(&R::FirstColumn), r.FirstColumn, rows::LabelOf(&R::ColumnSpacing),
                                            r.ColumnSpacing, rows::LabelOf(&R::L), r.L, rows::LabelOf(&R::ColumnAcross),
                                            r.ColumnAcross})) {
        RefuseCapBeam(r.Name, R::kTable, *refusal);
        return;
    }
    CapTendonBeam& b = d.beam;
    b.kind = CapTendonBeamKind::TSection;
    b.L = r.L, b.Wt = r.TopWidth, b.Wb = r.BottomWidth, b.E = r.Ledge, b.H = r.H;
    b.CL = r.ChamferLength, b.CH = r.ChamferHeight;
    b.BT = r.BlockThickness, b.BH = r.BlockHeight, b.BL = r.BlockLeft, b.BR = r.BlockRight;
    b.S = r.ColumnSpacing, b.Dc = r.ColumnAlong, b.Wc = r.ColumnAcross, b.A = r.FirstColumn;
    DrawCapTendonSheet(context, d, g_TendonsState.capBeamOrdinals["MLGJ31"]);
}

void DrawInvertedTCapTendonSheet(const DrawingContext& context) {
    const std::optional<InvertedTCapBeamRebarRecord> row =
        ChooseRebarMember<InvertedTCapBeamRebarRecord>(context.project, kInvertedTCapTendonTexts);
    CapTendonDrawing d;
    if (!row || !ReadDoubleColumnTendons(*row, kInvertedTCapTendonTexts, d)) return;
    const InvertedTCapBeamRebarRecord& r = *row;
    using R = InvertedTCapBeamRebarRecord;
    // The beam's sizes by the rule its rebar sheet and its solid refuse them by.
    if (const InvtCapBeamLayoutResult sizes = CheckInvtCapBeamSizes(r); sizes.unreasonable) {
        SayUnreasonableSection(r);
        return;
    } else if (sizes.refusal) {
        RefuseCapBeam(r.Name, R::kTable, *sizes.refusal);
        return;
    }
    if (const std::optional<Refusal> refusal = CapColumnsRefusal({rows::LabelOf(&R::A), r.A, rows::LabelOf(&R::C), r.C, rows::LabelOf(&R::B1), r.B1,
                                            rows::LabelOf(&R::E), r.E})) {
        RefuseCapBeam(r.Name, R::kTable, *refusal);
        return;
    }
    CapTendonBeam& b = d.beam;
    b.kind = CapTendonBeamKind::InvertedT;
    b.L = r.B1, b.W1 = r.W1, b.W2 = r.W2, b.W = r.W, b.H = r.H1, b.H2 = r.H2, b.H3 = r.H3, b.H4 = r.H4;
    b.CL = r.B2, b.CH = r.H5, b.BT = r.S, b.BH = r.T, b.BL = r.D1, b.BR = r.D2;
    b.S = r.C, b.Dc = r.D, b.Wc = r.E, b.A = r.A;
    DrawCapTendonSheet(context, d, g_TendonsState.capBeamOrdinals["MLGJ21"]);
}

void DrawSingleColumnCapTendonSheet(const DrawingContext& context) {
    const std::optional<SingleColumnCapBeamRecord> row =
        ChooseRebarMember<SingleColumnCapBeamRecord>(context.project, kSingleColumnCapTendonTexts);
    if (!row) return;
    const SingleColumnCapBeamRecord& r = *row;
    if (!TendonFieldsPresent(r.Name, SingleColumnCapBeamRecord::kTable, kSingleColumnCapTendonTexts,
                             {{"公称直径", Present(r.StrandDiameter)},
                              {"公称面积", Present(r.StrandArea)},
                              {"每沿米重量", Present(r.StrandWeight)},
                              {"张拉控制应力", Present(r.ControlStress)},
                              {"弹性模量", Present(r.StrandModulus)},
                              {"管道摩阻系数", Present(r.DuctFriction)},
                              {"钢束横断面布置", Present(r.SectionTendons)},
                              {"钢束立面布置", Present(r.TendonElevation)}},
                             r.StrandModulus))
        return;
    using R = SingleColumnCapBeamRecord;
    if (const auto size = FirstNegative(r)) {
        RefuseCapBeam(r.Name, R::kTable, Refusal(size->field, size->value, kNotBelowZeroWhy));
        return;
    }
    if (const auto size = FirstNotAbove(r)) {
        RefuseCapBeam(r.Name, R::kTable, Refusal(size->field, size->value, kAboveZeroWhy));
        return;
    }
    if (const std::optional<Refusal> refusal = SingleColumnOnBeamRefusal({rows::LabelOf(&R::B2), rows::LabelOf(&R::B3), rows::LabelOf(&R::ColumnAcross),
                                                    r.B1, r.B2, r.B3, r.B4, r.ColumnAcross})) {
        RefuseCapBeam(r.Name, R::kTable, *refusal);
        return;
    }
    CapTendonDrawing d;
    // No working length in the table: a metre at each end, as the notes say.
    d.member = r.Name;
    d.table = SingleColumnCapBeamRecord::kTable;
    d.material = {*r.StrandDiameter, *r.StrandArea,    *r.StrandWeight, *r.ControlStress,
                  *r.StrandModulus,  *r.DuctFriction, 100};
    d.ductDiameter = r.DuctDiameter.value_or(0);
    d.elevation = Text(r.TendonElevation);
    d.sections = {Text(r.SectionTendons)};
    d.elevationField = "钢束立面布置";
    d.sectionFields = {"钢束横断面布置"};
    d.xHeader = "到梁中心距离X(m)";
    d.yHeader = "到梁上缘距离Y(m)";
    CapTendonBeam& b = d.beam;
    b.kind = CapTendonBeamKind::SingleColumn;
    b.B1 = r.B1, b.B2 = r.B2, b.B3 = r.B3, b.B4 = r.B4, b.H1 = r.H1, b.Hl = r.H2, b.C = r.C;
    b.i1 = r.i1 * 0.01, b.i2 = r.i2 * 0.01, b.i3 = r.i3 * 0.01, b.Dc = r.ColumnAlong, b.Wc = r.ColumnAcross;
    CompleteSingleColumnHeights(b);
    DrawCapTendonSheet(context, d, g_TendonsState.capBeamOrdinals["DZMLYYL"]);
}

void MLGJ31() { DrawTCapTendonSheet(CommandContext()); }
void MLGJ21() { DrawInvertedTCapTendonSheet(CommandContext()); }
void DZMLYYL() { DrawSingleColumnCapTendonSheet(CommandContext()); }

/*
 * Ties the titles of the cap beam table to the members of CapBeamRebarRecord and says which checks
 * a cell must pass. Columns() hands out one shared table that pairs a title with a member pointer
 * and, where needed, a set of flags, so whoever reads a row needs no code of its own per field.
 * BentBars and ShortBars then pick one of four text members by cage type, which lets callers loop
 * over the types instead of naming A to D.
 */
#include "caprebar/cap_beam_rows.h"

std::span<const rows::Column<CapBeamRebarRecord>> CapBeamRebarRecord::Columns() {
    using R = CapBeamRebarRecord;
    // The three flag sets build on each other: above holds the bits of size, and size those of q.
    // The skew takes q alone, so a negative angle is not turned away by kNotBelowZero.
    constexpr unsigned q = rows::kRequired;
    constexpr unsigned size = q | rows::kNotBelowZero;  // a length, count or spacing
    constexpr unsigned above = size | rows::kAboveZero;  // a length no beam has at 0
    // Static, because the returned span only points at the array, which must outlive the call; it
    // is built on the first call and shared by later ones. The two top diameters alone carry
    // kNoBarAtZero, and the two top grades go without the kBarGrade check the other grades have.
    static const rows::Column<R> columns[] = {
        {"帽梁名称", &R::Name},
        {"帽梁长度", &R::L, above},
        {"帽梁宽度", &R::W, above},
        {"帽梁高度", &R::H, above},
        {"帽梁顶部宽度", &R::StepWidth, size},
        {"帽梁顶部高度", &R::StepDepth, size},
        {"抹角长度", &R::ChamferLength, size},
        {"抹角高度", &R::ChamferHeight, size},
        {"挡块厚度", &R::BlockThickness, size},
        {"挡块高度", &R::BlockHeight, size},
        {"挡块左襟边", &R::BlockLeft, size},
        {"挡块右襟边", &R::BlockRight, size},
        {"挡块二厚度", &R::Block2Thickness, size},
        {"挡块二高度", &R::Block2Height, size},
        {"挡块二左襟边", &R::Block2Left, size},
        {"挡块二右襟边", &R::Block2Right, size},
        {"立柱间距", &R::ColumnSpacing, size},
        {"立柱顺桥向宽", &R::ColumnAlong, size},
        {"立柱横桥向宽", &R::ColumnAcross, above},
        {"左立柱距离", &R::FirstColumn, size},
        {"桥墩斜度", &R::Skew, q},
        {"上缘保护层", &R::TopCover, size},
        {"下缘保护层", &R::BottomCover, size},
        {"边缘保护层", &R::SideCover, size},
        {"最下层水平分布钢筋中心至帽梁底距离", &R::LowestSideBar, size},
        {"水平分布钢筋间距", &R::SideBarPitch, size},
        {"梁顶分布钢筋间距", &R::TopBarPitch, size},
        {"上缘直通主筋直径", &R::TopMainDiameter, q | rows::kBarDiameter},
        {"下缘直通主筋直径", &R::BottomMainDiameter, q | rows::kBarDiameter},
        {"水平分布钢筋直径", &R::SideBarDiameter, q | rows::kBarDiameter},
        {"箍筋直径", &R::StirrupDiameter, q | rows::kBarDiameter},
        {"梁顶分布钢筋直径", &R::TopBarDiameter, q | rows::kBarDiameter | rows::kNoBarAtZero},
        {"梁顶箍筋直径", &R::TopStirrupDiameter, q | rows::kBarDiameter | rows::kNoBarAtZero},
        {"跨中箍筋间距", &R::SpanPitch, size},
        {"悬臂箍筋间距", &R::CantileverPitch, size},
        {"箍筋加密间距", &R::DensePitch, size},
        {"柱顶箍筋间距", &R::ColumnTopPitch, size},
        {"立柱个数", &R::ColumnCount, size | rows::kAtMostMembers},
        {"水平分布钢筋根数", &R::SideBars, size | rows::kAtMostMembers},
        {"箍筋肢数", &R::Legs, size | rows::kAtMostMembers},
        {"梁顶箍筋肢数", &R::TopLegs, size | rows::kAtMostMembers},
        {"边柱外侧箍筋加密个数", &R::EdgeOuterDense, size | rows::kAtMostMembers},
        {"边柱内侧箍筋加密个数", &R::EdgeInnerDense, size | rows::kAtMostMembers},
        {"中柱两侧箍筋加密个数", &R::InnerDense, size | rows::kAtMostMembers},
        {"立柱形状", &R::ColumnShape},
        {"骨架布置方式", &R::Cages},
        {"水平分布钢筋等级", &R::SideBarGrade, rows::kBarGrade},
        {"箍筋等级", &R::StirrupGrade, rows::kBarGrade},
        {"梁顶分布钢筋等级", &R::TopBarGrade},
        {"梁顶箍筋等级", &R::TopStirrupGrade},
        {"骨架A弯起钢筋位置", &R::BentA},
        {"骨架B弯起钢筋位置", &R::BentB},
        {"骨架C弯起钢筋位置", &R::BentC},
        {"骨架D弯起钢筋位置", &R::BentD},
        {"骨架A短斜筋位置", &R::ShortA},
        {"骨架B短斜筋位置", &R::ShortB},
        {"骨架C短斜筋位置", &R::ShortC},
        {"骨架D短斜筋位置", &R::ShortD},
    };
    return columns;
}

// The type indexes the array unchecked, so it must be 0 to 3; type 2 gives BentC. The result
// refers to the record's own member and is valid only as long as the record.
const CString& CapBeamRebarRecord::BentBars(int type) const {
    const CString* texts[] = {&BentA, &BentB, &BentC, &BentD};
    return *texts[type];
}

const CString& CapBeamRebarRecord::ShortBars(int type) const {
    // Must keep the order of the array in BentBars, so that one type number means the same cage in
    // both.
    const CString* texts[] = {&ShortA, &ShortB, &ShortC, &ShortD};
    return *texts[type];
}

/*
 * Ties the cap beam row's table columns to the record's members and turns a cage type's number
 * into that type's text. Code reading the table goes through Columns(), where a column's name,
 * member and checks sit in one entry; drawing code then asks BentBars and ShortBars by type, so it
 * need not know the eight separate text members.
 */
#include "caprebar/single_column_cap_rows.h"

std::span<const rows::Column<SingleColumnCapBeamRecord>> SingleColumnCapBeamRecord::Columns() {
    using R = SingleColumnCapBeamRecord;
    // The three sets build on one another: size includes q, and above includes size. The slopes
    // take q alone, since an arm may fall along +x and its slope be negative.
    constexpr unsigned q = rows::kRequired;
    constexpr unsigned size = q | rows::kNotBelowZero;  // a length, count or spacing
    constexpr unsigned above = size | rows::kAboveZero;  // a length no beam has at 0
    // Static because the span returned points into this array, which must outlive the call.
    static const rows::Column<R> columns[] = {
        {"帽梁名称", &R::Name},
        {"帽梁长度B1", &R::B1, size},
        {"帽梁长度B2", &R::B2, above},
        {"帽梁长度B3", &R::B3, above},
        {"帽梁长度B4", &R::B4, size},
        {"帽梁高度H1", &R::H1, above},
        {"帽梁高度H2", &R::H2, size},
        {"帽梁宽度C", &R::C, above},
        {"帽梁坡度i1", &R::i1, q},
        {"帽梁坡度i2", &R::i2, q},
        {"帽梁坡度i3", &R::i3, q},
        {"立柱形状", &R::ColumnShape},
        {"立柱顺桥向宽D", &R::ColumnAlong, size},
        {"立柱横桥向宽W", &R::ColumnAcross, above},
        {"上缘保护层", &R::TopCover, size},
        {"下缘保护层", &R::BottomCover, size},
        {"边缘保护层", &R::SideCover, size},
        {"上缘直通主筋直径", &R::TopBarDiameter, q | rows::kBarDiameter},
        {"下缘直通主筋直径", &R::BottomBarDiameter, q | rows::kBarDiameter},
        {"骨架布置方式", &R::Cages},
        {"最下层水平分布钢筋中心至帽梁底距离", &R::LowestSideBar, size},
        {"间距", &R::SideBarPitch, size},
        {"根数", &R::SideBars, size | rows::kAtMostMembers},
        {"直径", &R::SideBarDiameter, q | rows::kBarDiameter},
        {"等级", &R::SideBarGrade, rows::kBarGrade},
        {"箍筋肢数", &R::Legs, size | rows::kAtMostMembers},
        {"箍筋直径", &R::StirrupDiameter, q | rows::kBarDiameter},
        {"箍筋等级", &R::StirrupGrade, rows::kBarGrade},
        {"骨架A弯起钢筋位置", &R::BentA},
        {"骨架B弯起钢筋位置", &R::BentB},
        {"骨架C弯起钢筋位置", &R::BentC},
        {"骨架D弯起钢筋位置", &R::BentD},
        {"骨架A短斜筋位置", &R::ShortA},
        {"骨架B短斜筋位置", &R::ShortB},
        {"骨架C短斜筋位置", &R::ShortC},
        {"骨架D短斜筋位置", &R::ShortD},
        {"悬臂箍筋间距", &R::ArmPitch, size},
        {"箍筋加密间距", &R::DensePitch, size},
        {"柱顶箍筋间距", &R::ColumnTopPitch, size},
        {"中柱两侧箍筋加密个数", &R::Dense, size | rows::kAtMostMembers},
        {"最外侧箍筋到梁端距离", &R::EndDistance, size},
        {"公称直径", &R::StrandDiameter},
        {"公称面积", &R::StrandArea},
        {"每沿米重量", &R::StrandWeight},
        {"波纹管直径", &R::DuctDiameter},
        {"张拉控制应力", &R::ControlStress},
        {"弹性模量", &R::StrandModulus},
        {"管道摩阻系数", &R::DuctFriction},
        {"钢束类型数", &R::TendonTypes},
        {"钢束横断面布置", &R::SectionTendons},
        {"钢束立面布置", &R::TendonElevation},
    };
    return columns;
}

// Type indexes the array directly, so it must be 0 to 3. The reference is to a member and lasts as
// long as the record.
const CString& SingleColumnCapBeamRecord::BentBars(int type) const {
    const CString* texts[] = {&BentA, &BentB, &BentC, &BentD};
    return *texts[type];
}

// Same order and range as BentBars, so one type number picks matching texts from both.
const CString& SingleColumnCapBeamRecord::ShortBars(int type) const {
    const CString* texts[] = {&ShortA, &ShortB, &ShortC, &ShortD};
    return *texts[type];
}

#include "caprebar/invt_cap_beam_rows.h"

std::span<const rows::Column<InvertedTCapBeamRebarRecord>> InvertedTCapBeamRebarRecord::Columns() {
    using R = InvertedTCapBeamRebarRecord;
    constexpr unsigned q = rows::kRequired;
    constexpr unsigned size = q | rows::kNotBelowZero;  // a length, count or spacing
    constexpr unsigned above = size | rows::kAboveZero;  // a length no beam has at 0
    static const rows::Column<R> columns[] = {
        {"帽梁名称", &R::Name},
        {"帽梁长度B1", &R::B1, above},
        {"帽梁顶宽W1", &R::W1, size},
        {"帽梁底宽W2", &R::W2, size},
        {"帽梁全宽W", &R::W, above},
        {"帽梁高度H1", &R::H1, above},
        {"帽梁高度H2", &R::H2, q},  // the stem's top above the left ledge's, below it where negative: no size
        {"帽梁高度H3", &R::H3, above},
        {"帽梁高度H4", &R::H4, size},
        {"抹角长度B2", &R::B2, size},
        {"抹角高度H5", &R::H5, size},
        {"挡块厚度S", &R::S, size},
        {"挡块高度T", &R::T, size},
        {"挡块左襟边D1", &R::D1, size},
        {"挡块右襟边D2", &R::D2, size},
        {"立柱间距C", &R::C, size},
        {"立柱顺桥向宽D", &R::D, size},
        {"立柱横桥向宽E", &R::E, above},
        {"左立柱距离A", &R::A, size},
        {"上缘保护层", &R::TopCover, rows::kNotBelowZero},
        {"下缘保护层", &R::BottomCover, rows::kNotBelowZero},
        {"边缘保护层", &R::SideCover, rows::kNotBelowZero},
        {"最下层水平分布钢筋中心至帽梁底距离", &R::LowestSideBar, rows::kNotBelowZero},
        {"间距", &R::SideBarPitch, rows::kNotBelowZero},
        {"跨中箍筋间距", &R::SpanPitch, rows::kNotBelowZero},
        {"悬臂箍筋间距", &R::CantileverPitch, rows::kNotBelowZero},
        {"箍筋加密间距", &R::DensePitch, rows::kNotBelowZero},
        {"柱顶箍筋间距", &R::ColumnTopPitch, rows::kNotBelowZero},
        {"上缘骨架钢筋直径", &R::TopCageDiameter, rows::kBarDiameter},
        {"下缘骨架钢筋直径", &R::BottomCageDiameter, rows::kBarDiameter},
        {"上缘非骨架筋直径", &R::TopOtherDiameter, rows::kBarDiameter},
        {"下缘非骨架筋直径", &R::BottomOtherDiameter, rows::kBarDiameter},
        {"直径", &R::SideBarDiameter, rows::kBarDiameter},
        {"箍筋直径", &R::StirrupDiameter, rows::kBarDiameter},
        {"斜撑筋直径", &R::BraceDiameter, rows::kBarDiameter},
        {"骨架间距", &R::CageSpacing, rows::kNotBelowZero},
        {"根数", &R::SideBars, rows::kAtMostMembers | rows::kNotBelowZero},
        {"箍筋肢数", &R::Legs, rows::kAtMostMembers | rows::kNotBelowZero},
        {"边柱外侧箍筋加密个数", &R::OuterDense, rows::kAtMostMembers | rows::kNotBelowZero},
        {"边柱内侧箍筋加密个数", &R::InnerDense, rows::kAtMostMembers | rows::kNotBelowZero},
        {"中柱两侧箍筋加密个数", &R::MiddleDense, rows::kNotBelowZero},
        {"骨架片数", &R::Cages, rows::kAtMostMembers | rows::kNotBelowZero},
        {"立柱形状", &R::ColumnShape},
        {"上缘左侧主筋布置方式", &R::TopLeftBars},
        {"上缘中部主筋布置方式", &R::TopMiddleBars},
        {"上缘右侧主筋布置方式", &R::TopRightBars},
        {"下缘主筋布置方式", &R::BottomBars},
        {"等级", &R::SideBarGrade, rows::kBarGrade},
        {"箍筋等级", &R::StirrupGrade, rows::kBarGrade},
        {"骨架弯起钢筋位置", &R::BentBars},
        {"骨架短斜筋位置", &R::ShortBars},
        {"斜撑筋等级", &R::BraceGrade},
        {"设置斜撑筋", &R::Braces},
        {"公称直径", &R::StrandDiameter},
        {"公称面积", &R::StrandArea},
        {"每沿米重量", &R::StrandWeight},
        {"波纹管直径", &R::DuctDiameter},
        {"张拉控制应力", &R::ControlStress},
        {"弹性模量", &R::StrandModulus},
        {"管道摩阻系数", &R::DuctFriction},
        {"工作长度", &R::WorkingLength},
        {"钢束类型数", &R::TendonTypes},
        {"梁端钢束横断面", &R::EndTendons},
        {"支点钢束横断面", &R::SupportTendons},
        {"跨中钢束横断面", &R::MidSpanTendons},
        {"钢束立面", &R::TendonElevation},
    };
    return columns;
}

RowQuery InvtCapBeamRebarQuery() {
    return RowQuery::All().Requiring(
        {"上缘保护层", "下缘保护层", "边缘保护层", "最下层水平分布钢筋中心至帽梁底距离", "间距",
         "跨中箍筋间距", "悬臂箍筋间距", "箍筋加密间距", "柱顶箍筋间距", "上缘骨架钢筋直径",
         "下缘骨架钢筋直径", "上缘非骨架筋直径", "下缘非骨架筋直径", "直径", "箍筋直径", "根数", "箍筋肢数",
         "边柱外侧箍筋加密个数", "边柱内侧箍筋加密个数", "骨架片数"});
}

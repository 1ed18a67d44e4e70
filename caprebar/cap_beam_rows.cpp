#include "caprebar/cap_beam_rows.h"

std::span<const rows::Column<CapBeamRebarRecord>> CapBeamRebarRecord::Columns() {
    using R = CapBeamRebarRecord;
    constexpr unsigned q = rows::kRequired;
    static const rows::Column<R> columns[] = {
        {"帽梁名称", &R::Name},
        {"帽梁长度", &R::L, q, "帽梁长度"},
        {"帽梁宽度", &R::W, q, "帽梁宽度"},
        {"帽梁高度", &R::H, q, "帽梁高度"},
        {"帽梁顶部宽度", &R::StepWidth, q, "帽梁顶部宽度"},
        {"帽梁顶部高度", &R::StepDepth, q, "帽梁顶部高度"},
        {"抹角长度", &R::ChamferLength, q, "抹角长度"},
        {"抹角高度", &R::ChamferHeight, q, "抹角高度"},
        {"挡块厚度", &R::BlockThickness, q, "挡块厚度"},
        {"挡块高度", &R::BlockHeight, q, "挡块高度"},
        {"挡块左襟边", &R::BlockLeft, q, "挡块左襟边"},
        {"挡块右襟边", &R::BlockRight, q, "挡块右襟边"},
        {"挡块二厚度", &R::Block2Thickness, q, "挡块二厚度"},
        {"挡块二高度", &R::Block2Height, q, "挡块二高度"},
        {"挡块二左襟边", &R::Block2Left, q, "挡块二左襟边"},
        {"挡块二右襟边", &R::Block2Right, q, "挡块二右襟边"},
        {"立柱间距", &R::ColumnSpacing, q, "立柱间距"},
        {"立柱顺桥向宽", &R::ColumnAlong, q, "立柱顺桥向宽"},
        {"立柱横桥向宽", &R::ColumnAcross, q, "立柱横桥向宽"},
        {"左立柱距离", &R::FirstColumn, q, "左立柱距离"},
        {"桥墩斜度", &R::Skew, q},
        {"上缘保护层", &R::TopCover, q, "上缘保护层"},
        {"下缘保护层", &R::BottomCover, q, "下缘保护层"},
        {"边缘保护层", &R::SideCover, q, "边缘保护层"},
        {"最下层水平分布钢筋中心至帽梁底距离", &R::LowestSideBar, q, "最下层水平分布钢筋中心至帽梁底距离"},
        {"水平分布钢筋间距", &R::SideBarPitch, q, "水平分布钢筋间距"},
        {"梁顶分布钢筋间距", &R::TopBarPitch, q, "梁顶分布钢筋间距"},
        {"上缘直通主筋直径", &R::TopMainDiameter, q | rows::kBarDiameter},
        {"下缘直通主筋直径", &R::BottomMainDiameter, q | rows::kBarDiameter},
        {"水平分布钢筋直径", &R::SideBarDiameter, q | rows::kBarDiameter},
        {"箍筋直径", &R::StirrupDiameter, q | rows::kBarDiameter},
        {"梁顶分布钢筋直径", &R::TopBarDiameter, q | rows::kBarDiameter | rows::kNoBarAtZero},
        {"梁顶箍筋直径", &R::TopStirrupDiameter, q | rows::kBarDiameter | rows::kNoBarAtZero},
        {"跨中箍筋间距", &R::SpanPitch, q, "跨中箍筋间距"},
        {"悬臂箍筋间距", &R::CantileverPitch, q, "悬臂箍筋间距"},
        {"箍筋加密间距", &R::DensePitch, q, "箍筋加密间距"},
        {"柱顶箍筋间距", &R::ColumnTopPitch, q, "柱顶箍筋间距"},
        {"立柱个数", &R::ColumnCount, q | rows::kAtMostMembers, "立柱个数"},
        {"水平分布钢筋根数", &R::SideBars, q | rows::kAtMostMembers, "水平分布钢筋根数"},
        {"箍筋肢数", &R::Legs, q | rows::kAtMostMembers, "箍筋肢数"},
        {"梁顶箍筋肢数", &R::TopLegs, q | rows::kAtMostMembers, "梁顶箍筋肢数"},
        {"边柱外侧箍筋加密个数", &R::EdgeOuterDense, q | rows::kAtMostMembers, "边柱外侧箍筋加密个数"},
        {"边柱内侧箍筋加密个数", &R::EdgeInnerDense, q | rows::kAtMostMembers, "边柱内侧箍筋加密个数"},
        {"中柱两侧箍筋加密个数", &R::InnerDense, q | rows::kAtMostMembers, "中柱两侧箍筋加密个数"},
        {"立柱形状", &R::ColumnShape},
        {"骨架布置方式", &R::Cages},
        {"水平分布钢筋等级", &R::SideBarGrade},
        {"箍筋等级", &R::StirrupGrade},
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

const CString& CapBeamRebarRecord::BentBars(int type) const {
    const CString* texts[] = {&BentA, &BentB, &BentC, &BentD};
    return *texts[type];
}

const CString& CapBeamRebarRecord::ShortBars(int type) const {
    const CString* texts[] = {&ShortA, &ShortB, &ShortC, &ShortD};
    return *texts[type];
}

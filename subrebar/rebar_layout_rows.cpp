#include "subrebar/rebar_layout_rows.h"

std::span<const rows::Column<PileRebarRecord>> PileRebarRecord::Columns() {
    using R = PileRebarRecord;
    static const rows::Column<R> columns[] = {
        {"墩台号", &R::PierNo},          {"桩数", &R::PileCount},
        {"桩径", &R::D},                 {"桩长", &R::L},
        {"无主筋段长度", &R::L3},        {"长主筋段长度", &R::L2},
        {"主筋直径", &R::MainDiameter},  {"主筋根数", &R::MainCount},
        {"主筋保护层厚度", &R::Cover},   {"主筋扩散角", &R::FlareAngle},
        {"锚固箍筋直径", &R::AnchorHoopDiameter}, {"加劲箍筋直径", &R::StiffenerDiameter},
        {"定位筋直径", &R::PositioningDiameter},  {"螺旋筋直径", &R::SpiralDiameter},
        {"加密段长度", &R::DenseLength}, {"加密段螺距", &R::DensePitch},
        {"一般螺距", &R::NormalPitch},   {"桩头嵌入长度", &R::Embedment},
        {"主筋等级", &R::MainGrade},     {"锚固箍筋等级", &R::AnchorHoopGrade},
        {"加劲箍筋等级", &R::StiffenerGrade}, {"定位筋等级", &R::PositioningGrade},
        {"螺旋筋等级", &R::SpiralGrade},
    };
    return columns;
}

std::span<const rows::Column<CircularColumnRebarRecord>> CircularColumnRebarRecord::Columns() {
    using R = CircularColumnRebarRecord;
    static const rows::Column<R> columns[] = {
        {"PierNo", &R::PierNo},
        {"ColumnCount", &R::ColumnCount},
        {"ColumnDiameter", &R::ColumnDiameter},
        {"BodyHeight", &R::BodyHeight},
        {"MainBarCount", &R::MainBarCount},
        {"MainBarDiameter", &R::MainBarDiameter},
        {"TopRingDiameter", &R::TopRingDiameter},
        {"BottomRingDiameter", &R::BottomRingDiameter},
        {"StiffenerDiameter", &R::StiffenerDiameter},
        {"SpiralDiameter", &R::SpiralDiameter},
        {"TopDenseLength", &R::TopDenseLength},
        {"BottomDenseLength", &R::BottomDenseLength},
        {"DensePitch", &R::DensePitch},
        {"NormalPitch", &R::NormalPitch},
        {"MainBarCover", &R::MainBarCover},
        {"TopFlareAngle", &R::TopFlareAngle},
        {"BottomFlareAngle", &R::BottomFlareAngle},
        {"MainBarGrade", &R::MainBarGrade},
        {"TopRingGrade", &R::TopRingGrade},
        {"BottomRingGrade", &R::BottomRingGrade},
        {"SpiralGrade", &R::SpiralGrade},
        {"StiffenerGrade", &R::StiffenerGrade},
    };
    return columns;
}

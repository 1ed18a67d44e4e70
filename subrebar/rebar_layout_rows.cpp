/*
 * Binds the columns of five substructure rebar tables to the fields of their row structs. Each
 * Columns() returns the list for its table, in which an entry joins a column's name to a pointer
 * to member, so that the field's own type (short, double or CString) goes with the column, and may
 * add flags and a second text. The lists hold no row values and are shared by every caller.
 * Entries stand in the order of the table's columns; two fields of one type exchanged by mistake
 * would still compile, so an edit must be checked against the struct.
 */
#include "subrebar/rebar_layout_rows.h"

// L3 comes before L2, against their numbering. Both are doubles, so the compiler would not notice
// a swap. OnPile has no entry here, so code that fills a record by this list alone leaves it as it
// was.
std::span<const rows::Column<PileRebarRecord>> PileRebarRecord::Columns() {
    using R = PileRebarRecord;
    // D, the row's key, carries kAboveZero besides kNotBelowZero. L2 carries only the latter of
    // the two, because 0 is a real value there: all main bars then have one length.
    static const rows::Column<R> columns[] = {
        {"墩台号", &R::PierNo},                                               {"桩数", &R::PileCount, rows::kNotBelowZero},
        {"桩径", &R::D, rows::kSection | rows::kNotBelowZero | rows::kAboveZero},                {"桩长", &R::L, rows::kLength | rows::kNotBelowZero},
        {"无主筋段长度", &R::L3, rows::kLength | rows::kNotBelowZero},        {"长主筋段长度", &R::L2, rows::kLength | rows::kNotBelowZero},
        {"主筋直径", &R::MainDiameter, rows::kBarDiameter},                   {"主筋根数", &R::MainCount, rows::kBarCount | rows::kNotBelowZero},
        {"主筋保护层厚度", &R::Cover, rows::kNotBelowZero},                   {"主筋扩散角", &R::FlareAngle},
        {"锚固箍筋直径", &R::AnchorHoopDiameter, rows::kBarDiameter},         {"加劲箍筋直径", &R::StiffenerDiameter, rows::kBarDiameter},
        {"定位筋直径", &R::PositioningDiameter, rows::kBarDiameter},          {"螺旋筋直径", &R::SpiralDiameter, rows::kBarDiameter},
        {"加密段长度", &R::DenseLength, rows::kLength | rows::kNotBelowZero}, {"加密段螺距", &R::DensePitch, rows::kNotBelowZero},
        {"一般螺距", &R::NormalPitch, rows::kNotBelowZero},                   {"桩头嵌入长度", &R::Embedment, rows::kNotBelowZero},
        {"主筋等级", &R::MainGrade, rows::kBarGrade},     {"锚固箍筋等级", &R::AnchorHoopGrade, rows::kBarGrade},
        {"加劲箍筋等级", &R::StiffenerGrade, rows::kBarGrade}, {"定位筋等级", &R::PositioningGrade, rows::kBarGrade},
        {"螺旋筋等级", &R::SpiralGrade, rows::kBarGrade},
    };
    // The array is static, built on the first call, so the span stays valid after the return. Over
    // a plain local array it would dangle.
    return columns;
}

std::span<const rows::Column<CircularColumnRebarRecord>> CircularColumnRebarRecord::Columns() {
    using R = CircularColumnRebarRecord;
    // The fourth item, the column name with its Chinese meaning, stands on just those entries that
    // carry kNotBelowZero. The flare angles have no sign flag: outwards is positive, so an inward
    // flare is negative. Spiral and stiffener change places between the two runs: diameters go
    // stiffener, spiral, but grades go spiral, stiffener. Pairing the runs by position would give
    // each the other's grade.
    static const rows::Column<R> columns[] = {
        {"PierNo", &R::PierNo},
        {"ColumnCount", &R::ColumnCount, rows::kNotBelowZero, "ColumnCount（立柱数）"},
        {"ColumnDiameter", &R::ColumnDiameter, rows::kSection | rows::kNotBelowZero | rows::kAboveZero, "ColumnDiameter（立柱直径）"},
        {"BodyHeight", &R::BodyHeight, rows::kLength | rows::kNotBelowZero | rows::kAboveZero, "BodyHeight（立柱高）"},
        {"MainBarCount", &R::MainBarCount, rows::kBarCount | rows::kNotBelowZero, "MainBarCount（主筋根数）"},
        {"MainBarDiameter", &R::MainBarDiameter, rows::kBarDiameter},
        {"TopRingDiameter", &R::TopRingDiameter, rows::kBarDiameter},
        {"BottomRingDiameter", &R::BottomRingDiameter, rows::kBarDiameter},
        {"StiffenerDiameter", &R::StiffenerDiameter, rows::kBarDiameter},
        {"SpiralDiameter", &R::SpiralDiameter, rows::kBarDiameter},
        {"TopDenseLength", &R::TopDenseLength, rows::kLength | rows::kNotBelowZero, "TopDenseLength（柱顶螺旋筋加密段长）"},
        {"BottomDenseLength", &R::BottomDenseLength, rows::kLength | rows::kNotBelowZero, "BottomDenseLength（柱底螺旋筋加密段长）"},
        {"DensePitch", &R::DensePitch, rows::kNotBelowZero, "DensePitch（加密段螺距）"},
        {"NormalPitch", &R::NormalPitch, rows::kNotBelowZero, "NormalPitch（一般螺距）"},
        {"MainBarCover", &R::MainBarCover, rows::kNotBelowZero, "MainBarCover（主筋保护层）"},
        {"TopFlareAngle", &R::TopFlareAngle},
        {"BottomFlareAngle", &R::BottomFlareAngle},
        {"MainBarGrade", &R::MainBarGrade, rows::kBarGrade},
        {"TopRingGrade", &R::TopRingGrade, rows::kBarGrade},
        {"BottomRingGrade", &R::BottomRingGrade, rows::kBarGrade},
        {"SpiralGrade", &R::SpiralGrade, rows::kBarGrade},
        {"StiffenerGrade", &R::StiffenerGrade, rows::kBarGrade},
    };
    return columns;
}

std::span<const rows::Column<RectColumnRebarRecord>> RectColumnRebarRecord::Columns() {
    using R = RectColumnRebarRecord;
    // Interval counts may be 0, but the spacings carry kAboveZero as well, since bars at a spacing
    // of 0 would all fall on one spot. The counts are of gaps, not bars: 10 width intervals mean
    // 11 bars on that face. Tie and stirrup change places between the diameters and the grades, as
    // the table has them.
    static const rows::Column<R> columns[] = {
        {"PierNo", &R::PierNo},
        {"ColumnCount", &R::ColumnCount, rows::kNotBelowZero, "ColumnCount（立柱数）"},
        {"SectionWidth", &R::SectionWidth, rows::kSection | rows::kNotBelowZero | rows::kAboveZero, "SectionWidth（截面宽度）"},
        {"SectionDepth", &R::SectionDepth, rows::kSection | rows::kNotBelowZero | rows::kAboveZero, "SectionDepth（截面厚度）"},
        {"BodyHeight", &R::BodyHeight, rows::kLength | rows::kNotBelowZero | rows::kAboveZero, "BodyHeight（立柱高）"},
        {"BottomAnchorage", &R::BottomAnchorage, rows::kLength | rows::kNotBelowZero, "BottomAnchorage（底部锚固长度）"},
        {"TopAnchorage", &R::TopAnchorage, rows::kLength | rows::kNotBelowZero, "TopAnchorage（顶部锚固长度）"},
        {"WidthBarIntervals", &R::WidthBarIntervals, rows::kBarCount | rows::kNotBelowZero, "WidthBarIntervals（宽度面钢筋间隔数）"},
        {"WidthBarSpacing", &R::WidthBarSpacing, rows::kNotBelowZero | rows::kAboveZero, "WidthBarSpacing（宽度面钢筋间距）"},
        {"DepthBarIntervals", &R::DepthBarIntervals, rows::kBarCount | rows::kNotBelowZero, "DepthBarIntervals（厚度面钢筋间隔数）"},
        {"DepthBarSpacing", &R::DepthBarSpacing, rows::kNotBelowZero | rows::kAboveZero, "DepthBarSpacing（厚度面钢筋间距）"},
        {"MainBarDiameter", &R::MainBarDiameter, rows::kBarDiameter},
        {"SideBarDiameter", &R::SideBarDiameter, rows::kBarDiameter},
        {"StirrupDiameter", &R::StirrupDiameter, rows::kBarDiameter},
        {"TieDiameter", &R::TieDiameter, rows::kBarDiameter},
        {"StirrupSpacing", &R::StirrupSpacing, rows::kNotBelowZero | rows::kAboveZero, "StirrupSpacing（箍筋间距）"},
        {"TieLevelSpacing", &R::TieLevelSpacing, rows::kNotBelowZero | rows::kAboveZero, "TieLevelSpacing（拉筋层距）"},
        {"TiesPerLevel", &R::TiesPerLevel, rows::kBarCount | rows::kNotBelowZero, "TiesPerLevel（每层拉筋数）"},
        {"MainBarGrade", &R::MainBarGrade, rows::kBarGrade},
        {"SideBarGrade", &R::SideBarGrade, rows::kBarGrade},
        {"TieGrade", &R::TieGrade, rows::kBarGrade},
        {"StirrupGrade", &R::StirrupGrade, rows::kBarGrade},
    };
    return columns;
}

std::span<const rows::Column<SolidPierRebarRecord>> SolidPierRebarRecord::Columns() {
    using R = SolidPierRebarRecord;
    // Only the height and the two level spacings carry kAboveZero; the four section sizes at top
    // and bottom do not, and they lack kSection too, unlike the section sizes of the column
    // tables. The grades run N1, N2, N4, N3 while the diameters run N1 to N4, so d3 belongs with
    // g3, the last entry.
    static const rows::Column<R> columns[] = {
        {"墩台号", &R::PierNo},                                {"数量", &R::K, rows::kNotBelowZero},
        {"顶宽B1", &R::B1, rows::kNotBelowZero},               {"顶厚T1", &R::T1, rows::kNotBelowZero},
        {"底宽B2", &R::B2, rows::kNotBelowZero},               {"底厚T2", &R::T2, rows::kNotBelowZero},
        {"高度H", &R::H, rows::kLength | rows::kNotBelowZero | rows::kAboveZero}, {"锚固长度La", &R::La, rows::kLength | rows::kNotBelowZero},
        {"N1单面根数", &R::m1, rows::kBarCount | rows::kNotBelowZero}, {"N1边距e1", &R::e1, rows::kNotBelowZero},
        {"N2单面根数", &R::m2, rows::kBarCount | rows::kNotBelowZero}, {"N1保护层e2", &R::e2, rows::kNotBelowZero},
        // c, the bars' top below the body's top, may be above it (in the cap): it is no size.
        {"竖筋顶距c", &R::c},                               {"N1直径", &R::d1, rows::kBarDiameter},
        {"N2直径", &R::d2, rows::kBarDiameter},             {"N3直径", &R::d3, rows::kBarDiameter},
        {"N4直径", &R::d4, rows::kBarDiameter},             {"箍筋间距", &R::t3, rows::kNotBelowZero | rows::kAboveZero},
        {"拉筋层距", &R::t4, rows::kNotBelowZero | rows::kAboveZero},          {"每层拉筋数", &R::q4, rows::kBarCount | rows::kNotBelowZero},
        {"N1等级", &R::g1, rows::kBarGrade}, {"N2等级", &R::g2, rows::kBarGrade}, {"N4等级", &R::g4, rows::kBarGrade}, {"N3等级", &R::g3, rows::kBarGrade},
    };
    return columns;
}

std::span<const rows::Column<RibPlateRebarRecord>> RibPlateRebarRecord::Columns() {
    using R = RibPlateRebarRecord;
    // Marks the columns the plate's geometry is made of. The pier number, plate count, remark and
    // bar texts go without it.
    constexpr unsigned q = rows::kRequired;
    constexpr unsigned size = q | rows::kNotBelowZero;  // a length, count or spacing
    // For the slope a 0 has no meaning: the front face runs H / m, so H = 600 and m = 4 give 150
    // cm, while m = 0 gives no finite run.
    constexpr unsigned above = q | rows::kAboveZero;    // a slope or spacing no plate has at 0
    // H alone joins size and kAboveZero, so it carries all three flags. The bar texts take neither
    // kBarDiameter nor kBarGrade, because one string holds both the grade symbol and the diameter.
    static const rows::Column<R> columns[] = {
        {"墩台号", &R::PierNo},                 {"肋板数", &R::PlateCount, rows::kNotBelowZero},
        {"高度H", &R::H, size | rows::kAboveZero}, {"顶厚L1", &R::L1, size},
        {"前坡m", &R::m, above},                {"宽度T", &R::T, size},
        {"横向间隔数n1", &R::n1, size},         {"横向间距D1", &R::D1, above},
        {"箍筋间隔数n2", &R::n2, size},         {"箍筋间距D2", &R::D2, above},
        {"锚固区箍筋间隔数n3", &R::n3, size},   {"锚固区箍筋间距D3", &R::D3, above},
        {"顶厚间隔数n4", &R::n4, size},         {"顶厚间距D4", &R::D4, above},
        {"侧面N2根数n5", &R::n5, size},         {"N2间距D5", &R::D5, above},
        {"备注", &R::Remark},                   {"N1钢筋", &R::N1Bar},
        {"N2钢筋", &R::N2Bar},                  {"N3钢筋", &R::N3Bar},
        {"N4钢筋", &R::N4Bar},                  {"N5钢筋", &R::N5Bar},
    };
    return columns;
}

#include "subrebar/member_rebar_rows.h"

std::span<const rows::Column<TieBeamRebarRecord>> TieBeamRebarRecord::Columns() {
    using R = TieBeamRebarRecord;
    constexpr unsigned q = rows::kRequired;
    constexpr unsigned size = q | rows::kNotBelowZero;  // a length, count or spacing
    static const rows::Column<R> columns[] = {
        {"N", &R::N, q},
        {"nc", &R::nc, size | rows::kAtMostMembers, "nc（立柱数）"}, {"S", &R::S, size, "S（立柱间距）"},
        {"B", &R::B, size, "B（系梁宽）"},      {"H", &R::H, size, "H（系梁高）"},        {"Dc", &R::Dc, size | rows::kAboveZero, "Dc（立柱直径）"},
        {"Dp", &R::Dp, size, "Dp（桩径）"},     {"La", &R::La, size, "La（伸入桩内长）"}, {"a2", &R::a2, size | rows::kAboveZero, "a2（箍筋间距）"},
        {"kx", &R::kx, size, "kx（横向间隔数）"}, {"ax", &R::ax, size | rows::kAboveZero, "ax（横向间距）"}, {"ky", &R::ky, size, "ky（竖向间隔数）"},
        {"ay", &R::ay, size | rows::kAboveZero, "ay（竖向间距）"}, {"g1", &R::g1, q | rows::kBarGrade},                        {"g2", &R::g2, q | rows::kBarGrade},
        {"d1", &R::d1, q | rows::kBarDiameter}, {"d2", &R::d2, q | rows::kBarDiameter},
    };
    return columns;
}

std::span<const rows::Column<PileCapRebarRecord>> PileCapRebarRecord::Columns() {
    using R = PileCapRebarRecord;
    constexpr unsigned q = rows::kRequired;
    constexpr unsigned size = q | rows::kNotBelowZero;  // a length, count or spacing
    static const rows::Column<R> columns[] = {
        {"CapNumber", &R::CapNumber, q},
        {"CapLength", &R::CapLength, size, "CapLength（承台长）"},
        {"CapWidth", &R::CapWidth, size, "CapWidth（承台宽）"},
        {"CapThickness", &R::CapThickness, size, "CapThickness（承台厚）"},
        {"PilesAlongLength", &R::PilesAlongLength, size, "PilesAlongLength（每排桩数）"},
        {"PilesAlongWidth", &R::PilesAlongWidth, size, "PilesAlongWidth（桩排数）"},
        {"PileSpacingAlongLength", &R::PileSpacingAlongLength, size, "PileSpacingAlongLength（桩距）"},
        {"PileSpacingAlongWidth", &R::PileSpacingAlongWidth, size, "PileSpacingAlongWidth（排距）"},
        {"PileDiameter", &R::PileDiameter, size, "PileDiameter（桩径）"},
        {"BottomLayerHeight", &R::BottomLayerHeight, size, "BottomLayerHeight（a，N2中心距承台底）"},
        {"SpacingAcrossWidth", &R::SpacingAcrossWidth, size | rows::kAboveZero, "SpacingAcrossWidth（s2，N1、N3间距）"},
        {"SideBarSpacing", &R::SideBarSpacing, size | rows::kAboveZero, "SideBarSpacing（s3，侧面钢筋层距）"},
        {"SpacingAlongLength", &R::SpacingAlongLength, size | rows::kAboveZero, "SpacingAlongLength（s1，N2、N4间距）"},
        {"BarGrade1", &R::BarGrade1, q | rows::kBarGrade},
        {"BarGrade2", &R::BarGrade2, q | rows::kBarGrade},
        {"BarGrade3", &R::BarGrade3, q | rows::kBarGrade},
        {"BarGrade4", &R::BarGrade4, q | rows::kBarGrade},
        {"BarGrade5", &R::BarGrade5, q | rows::kBarGrade},
        {"BarGrade6", &R::BarGrade6, q | rows::kBarGrade},
        {"BarDiameter1", &R::BarDiameter1, q | rows::kBarDiameter},
        {"BarDiameter2", &R::BarDiameter2, q | rows::kBarDiameter},
        {"BarDiameter3", &R::BarDiameter3, q | rows::kBarDiameter},
        {"BarDiameter4", &R::BarDiameter4, q | rows::kBarDiameter},
        {"BarDiameter5", &R::BarDiameter5, q | rows::kBarDiameter},
        {"BarDiameter6", &R::BarDiameter6, q | rows::kBarDiameter},
    };
    return columns;
}

int PileCapRebarRecord::Grade(int bar) const {
    const short grades[] = {0, BarGrade1, BarGrade2, BarGrade3, BarGrade4, BarGrade5, BarGrade6};
    return grades[bar];
}

double PileCapRebarRecord::Diameter(int bar) const {
    const double diameters[] = {0, BarDiameter1, BarDiameter2, BarDiameter3, BarDiameter4, BarDiameter5, BarDiameter6};
    return diameters[bar];
}

std::span<const rows::Column<SteppedFootingRebarRecord>> SteppedFootingRebarRecord::Columns() {
    using R = SteppedFootingRebarRecord;
    constexpr unsigned q = rows::kRequired;
    constexpr unsigned size = q | rows::kNotBelowZero;  // a length, count or spacing
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNumber", &R::PierAbutmentNumber, q},
        {"UpperStepWidth", &R::UpperStepWidth, size, "UpperStepWidth（上层台阶宽）"},
        {"UpperStepLength", &R::UpperStepLength, size, "UpperStepLength（上层台阶长）"},
        {"WidthProjection", &R::WidthProjection, size, "WidthProjection（宽向襟边）"},
        {"LengthProjection", &R::LengthProjection, size, "LengthProjection（长向襟边）"},
        {"UpperStepHeight", &R::UpperStepHeight, size, "UpperStepHeight（上层台阶高）"},
        {"LowerStepHeight", &R::LowerStepHeight, size, "LowerStepHeight（下层台阶高）"},
        {"LengthSpacing", &R::LengthSpacing, size | rows::kAboveZero, "LengthSpacing（sL）"},
        {"ProjectionSpacing", &R::ProjectionSpacing, size | rows::kAboveZero, "ProjectionSpacing（sQ）"},
        {"UpperSideSpacing", &R::UpperSideSpacing, size | rows::kAboveZero, "UpperSideSpacing（sU）"},
        {"LowerSideSpacing", &R::LowerSideSpacing, size | rows::kAboveZero, "LowerSideSpacing（sD）"},
        {"WidthSpacing", &R::WidthSpacing, size | rows::kAboveZero, "WidthSpacing（sW）"},
        {"BarGrade1", &R::BarGrade1, q | rows::kBarGrade},
        {"BarGrade2", &R::BarGrade2, q | rows::kBarGrade},
        {"BarGrade3", &R::BarGrade3, q | rows::kBarGrade},
        {"BarGrade4", &R::BarGrade4, q | rows::kBarGrade},
        {"BarGrade5", &R::BarGrade5, q | rows::kBarGrade},
        {"BarGrade6", &R::BarGrade6, q | rows::kBarGrade},
        {"BarGrade7", &R::BarGrade7, q | rows::kBarGrade},
        {"BarGrade8", &R::BarGrade8, q | rows::kBarGrade},
        {"BarDiameter1", &R::BarDiameter1, q | rows::kBarDiameter},
        {"BarDiameter2", &R::BarDiameter2, q | rows::kBarDiameter},
        {"BarDiameter3", &R::BarDiameter3, q | rows::kBarDiameter},
        {"BarDiameter4", &R::BarDiameter4, q | rows::kBarDiameter},
        {"BarDiameter5", &R::BarDiameter5, q | rows::kBarDiameter},
        {"BarDiameter6", &R::BarDiameter6, q | rows::kBarDiameter},
        {"BarDiameter7", &R::BarDiameter7, q | rows::kBarDiameter},
        {"BarDiameter8", &R::BarDiameter8, q | rows::kBarDiameter},
    };
    return columns;
}

int SteppedFootingRebarRecord::Grade(int bar) const {
    const short grades[] = {0, BarGrade1, BarGrade2, BarGrade3, BarGrade4, BarGrade5, BarGrade6, BarGrade7, BarGrade8};
    return grades[bar];
}

double SteppedFootingRebarRecord::Diameter(int bar) const {
    const double diameters[] = {0,           BarDiameter1, BarDiameter2, BarDiameter3, BarDiameter4,
                                BarDiameter5, BarDiameter6, BarDiameter7, BarDiameter8};
    return diameters[bar];
}

std::span<const rows::Column<BackWallRebarRecord>> BackWallRebarRecord::Columns() {
    using R = BackWallRebarRecord;
    constexpr unsigned q = rows::kRequired;
    constexpr unsigned size = q | rows::kNotBelowZero;  // a length, count or spacing
    static const rows::Column<R> columns[] = {
        {"N", &R::N, q},                            {"L", &R::L, size, "L（背墙长）"},
        {"t", &R::t, size, "t（背墙厚）"},          {"H", &R::H, size, "H（背墙高）"},
        {"alpha", &R::alpha, q},                    {"bp", &R::bp, size, "bp（牛腿挑出长）"},
        {"bt", &R::bt, size, "bt（牛腿顶距墙顶）"}, {"bv", &R::bv, size, "bv（牛腿外侧高）"},
        {"bs", &R::bs, size, "bs（牛腿斜底高）"},   {"la", &R::la, size, "la（锚固长度）"},
        {"nh", &R::nh, size | rows::kAboveZero, "nh（顶层钢筋横向间隔数）"}, {"reserve", &R::reserve},
        {"m1", &R::m1, size, "m1（第一区间隔数）"}, {"r1", &R::r1, size, "r1（第一区间距）"},
        {"m2", &R::m2, size, "m2（第二区层数）"},   {"r2", &R::r2, size, "r2（第二区间距）"},
        {"s", &R::s, size, "s（竖向钢筋间距）"},    {"lh", &R::lh, size, "lh（伸入耳墙长）"},
        {"G1", &R::G1, q | rows::kBarGrade}, {"G2", &R::G2, q | rows::kBarGrade}, {"G3", &R::G3, q | rows::kBarGrade}, {"G4", &R::G4, q | rows::kBarGrade}, {"G5", &R::G5, q | rows::kBarGrade},
        {"D1", &R::D1, q | rows::kBarDiameter}, {"D2", &R::D2, q | rows::kBarDiameter}, {"D3", &R::D3, q | rows::kBarDiameter},
        {"D4", &R::D4, q | rows::kBarDiameter}, {"D5", &R::D5, q | rows::kBarDiameter},
    };
    return columns;
}

int BackWallRebarRecord::Grade(int bar) const {
    const short grades[] = {0, G1, G2, G3, G4, G5};
    return grades[bar];
}

double BackWallRebarRecord::Diameter(int bar) const {
    const double diameters[] = {0, D1, D2, D3, D4, D5};
    return diameters[bar];
}

std::span<const rows::Column<EarWallRebarRecord>> EarWallRebarRecord::Columns() {
    using R = EarWallRebarRecord;
    constexpr unsigned q = rows::kRequired;
    constexpr unsigned size = q | rows::kNotBelowZero;  // a length, count or spacing
    static const rows::Column<R> columns[] = {
        {"N", &R::N, q},                              {"t", &R::t, size, "t（耳墙厚）"},
        {"alpha", &R::alpha, q},                      {"L", &R::L, size, "L（自由端至固定端）"},
        {"H1", &R::H1, size, "H1（固定端高出帽梁顶）"}, {"H2", &R::H2, size, "H2（帽梁高）"},
        {"Hf", &R::Hf, size, "Hf（自由端高）"},       {"la", &R::la, size, "la（锚固长度）"},
        {"b", &R::b, size, "b（固定端全高段长）"},    {"q1", &R::q1, size, "q1（第一区箍筋间隔数）"},
        {"s1", &R::s1, size, "s1（第一区箍筋间距）"}, {"q2", &R::q2, size, "q2（第二区箍筋间隔数）"},
        {"s2", &R::s2, size, "s2（第二区箍筋间距）"}, {"m1", &R::m1, size, "m1（第一区间隔数）"},
        {"r1", &R::r1, size | rows::kAboveZero, "r1（第一区间距）"},     {"m2", &R::m2, size, "m2（第二区间隔数）"},
        {"r2", &R::r2, size, "r2（第二区间距）"},     {"g", &R::g, size, "g（两区间隙）"},
        {"r3", &R::r3, size, "r3（第二区末层至底部钢筋）"},
        {"G1", &R::G1, q | rows::kBarGrade}, {"G2", &R::G2, q | rows::kBarGrade}, {"G3", &R::G3, q | rows::kBarGrade}, {"G4", &R::G4, q | rows::kBarGrade}, {"G5", &R::G5, q | rows::kBarGrade}, {"G6", &R::G6, q | rows::kBarGrade},
        {"D1", &R::D1, q | rows::kBarDiameter}, {"D2", &R::D2, q | rows::kBarDiameter}, {"D3", &R::D3, q | rows::kBarDiameter},
        {"D4", &R::D4, q | rows::kBarDiameter}, {"D5", &R::D5, q | rows::kBarDiameter}, {"D6", &R::D6, q | rows::kBarDiameter},
    };
    return columns;
}

int EarWallRebarRecord::Grade(int bar) const {
    const short grades[] = {0, G1, G2, G3, G4, G5, G6};
    return grades[bar];
}

double EarWallRebarRecord::Diameter(int bar) const {
    const double diameters[] = {0, D1, D2, D3, D4, D5, D6};
    return diameters[bar];
}

std::span<const rows::Column<ApproachSlabRebarRecord>> ApproachSlabRebarRecord::Columns() {
    using R = ApproachSlabRebarRecord;
    constexpr unsigned q = rows::kRequired;
    constexpr unsigned size = q | rows::kNotBelowZero;  // a length, count or spacing
    static const rows::Column<R> columns[] = {
        {"SlabNumber", &R::SlabNumber, q},
        {"SlabLength", &R::SlabLength, size, "SlabLength（搭板长）"},
        {"StartWidth", &R::StartWidth, size, "StartWidth（起端宽）"},
        {"EndWidth", &R::EndWidth, size, "EndWidth（终端宽）"},
        {"StartAngle", &R::StartAngle, q, "StartAngle（起端角度）"},
        {"EndAngle", &R::EndAngle, q, "EndAngle（终端角度）"},
        {"SlabThickness", &R::SlabThickness, size, "SlabThickness（搭板厚）"},
        {"TransverseSpaces", &R::TransverseSpaces, size, "TransverseSpaces（横向钢筋间隔数）"},
        {"LongitudinalSpaces", &R::LongitudinalSpaces, size, "LongitudinalSpaces（纵向钢筋间隔数）"},
        {"BarGrade1", &R::BarGrade1, q | rows::kBarGrade},
        {"BarGrade2", &R::BarGrade2, q | rows::kBarGrade},
        {"BarGrade3", &R::BarGrade3, q | rows::kBarGrade},
        {"BarGrade4", &R::BarGrade4, q | rows::kBarGrade},
        {"BarGrade5", &R::BarGrade5, q | rows::kBarGrade},
        {"BarDiameter1", &R::BarDiameter1, q | rows::kBarDiameter},
        {"BarDiameter2", &R::BarDiameter2, q | rows::kBarDiameter},
        {"BarDiameter3", &R::BarDiameter3, q | rows::kBarDiameter},
        {"BarDiameter4", &R::BarDiameter4, q | rows::kBarDiameter},
        {"BarDiameter5", &R::BarDiameter5, q | rows::kBarDiameter},
    };
    return columns;
}

int ApproachSlabRebarRecord::Grade(int bar) const {
    const short grades[] = {0, BarGrade1, BarGrade2, BarGrade3, BarGrade4, BarGrade5};
    return grades[bar];
}

double ApproachSlabRebarRecord::Diameter(int bar) const {
    const double diameters[] = {0, BarDiameter1, BarDiameter2, BarDiameter3, BarDiameter4, BarDiameter5};
    return diameters[bar];
}

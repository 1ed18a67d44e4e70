#include "subrebar/member_rebar_rows.h"

std::span<const rows::Column<TieBeamRebarRecord>> TieBeamRebarRecord::Columns() {
    using R = TieBeamRebarRecord;
    constexpr unsigned q = rows::kRequired;
    static const rows::Column<R> columns[] = {
        {"N", &R::N, q},
        {"nc", &R::nc, q | rows::kAtMostMembers, "nc（立柱数）"}, {"S", &R::S, q, "S（立柱间距）"},
        {"B", &R::B, q, "B（系梁宽）"},       {"H", &R::H, q, "H（系梁高）"},         {"Dc", &R::Dc, q, "Dc（立柱直径）"},
        {"Dp", &R::Dp, q, "Dp（桩径）"},      {"La", &R::La, q, "La（伸入桩内长）"},  {"a2", &R::a2, q, "a2（箍筋间距）"},
        {"kx", &R::kx, q, "kx（横向间隔数）"}, {"ax", &R::ax, q, "ax（横向间距）"},   {"ky", &R::ky, q, "ky（竖向间隔数）"},
        {"ay", &R::ay, q, "ay（竖向间距）"},  {"g1", &R::g1, q},                      {"g2", &R::g2, q},
        {"d1", &R::d1, q | rows::kBarDiameter}, {"d2", &R::d2, q | rows::kBarDiameter},
    };
    return columns;
}

std::span<const rows::Column<PileCapRebarRecord>> PileCapRebarRecord::Columns() {
    using R = PileCapRebarRecord;
    constexpr unsigned q = rows::kRequired;
    static const rows::Column<R> columns[] = {
        {"CapNumber", &R::CapNumber, q},
        {"CapLength", &R::CapLength, q, "CapLength（承台长）"},
        {"CapWidth", &R::CapWidth, q, "CapWidth（承台宽）"},
        {"CapThickness", &R::CapThickness, q, "CapThickness（承台厚）"},
        {"PilesAlongLength", &R::PilesAlongLength, q, "PilesAlongLength（每排桩数）"},
        {"PilesAlongWidth", &R::PilesAlongWidth, q, "PilesAlongWidth（桩排数）"},
        {"PileSpacingAlongLength", &R::PileSpacingAlongLength, q, "PileSpacingAlongLength（桩距）"},
        {"PileSpacingAlongWidth", &R::PileSpacingAlongWidth, q, "PileSpacingAlongWidth（排距）"},
        {"PileDiameter", &R::PileDiameter, q, "PileDiameter（桩径）"},
        {"BottomLayerHeight", &R::BottomLayerHeight, q, "BottomLayerHeight（a，N2中心距承台底）"},
        {"SpacingAcrossWidth", &R::SpacingAcrossWidth, q, "SpacingAcrossWidth（s2，N1、N3间距）"},
        {"SideBarSpacing", &R::SideBarSpacing, q, "SideBarSpacing（s3，侧面钢筋层距）"},
        {"SpacingAlongLength", &R::SpacingAlongLength, q, "SpacingAlongLength（s1，N2、N4间距）"},
        {"BarGrade1", &R::BarGrade1, q},
        {"BarGrade2", &R::BarGrade2, q},
        {"BarGrade3", &R::BarGrade3, q},
        {"BarGrade4", &R::BarGrade4, q},
        {"BarGrade5", &R::BarGrade5, q},
        {"BarGrade6", &R::BarGrade6, q},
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
    static const rows::Column<R> columns[] = {
        {"PierAbutmentNumber", &R::PierAbutmentNumber, q},
        {"UpperStepWidth", &R::UpperStepWidth, q, "UpperStepWidth（上层台阶宽）"},
        {"UpperStepLength", &R::UpperStepLength, q, "UpperStepLength（上层台阶长）"},
        {"WidthProjection", &R::WidthProjection, q, "WidthProjection（宽向襟边）"},
        {"LengthProjection", &R::LengthProjection, q, "LengthProjection（长向襟边）"},
        {"UpperStepHeight", &R::UpperStepHeight, q, "UpperStepHeight（上层台阶高）"},
        {"LowerStepHeight", &R::LowerStepHeight, q, "LowerStepHeight（下层台阶高）"},
        {"LengthSpacing", &R::LengthSpacing, q, "LengthSpacing（sL）"},
        {"ProjectionSpacing", &R::ProjectionSpacing, q, "ProjectionSpacing（sQ）"},
        {"UpperSideSpacing", &R::UpperSideSpacing, q, "UpperSideSpacing（sU）"},
        {"LowerSideSpacing", &R::LowerSideSpacing, q, "LowerSideSpacing（sD）"},
        {"WidthSpacing", &R::WidthSpacing, q, "WidthSpacing（sW）"},
        {"BarGrade1", &R::BarGrade1, q},
        {"BarGrade2", &R::BarGrade2, q},
        {"BarGrade3", &R::BarGrade3, q},
        {"BarGrade4", &R::BarGrade4, q},
        {"BarGrade5", &R::BarGrade5, q},
        {"BarGrade6", &R::BarGrade6, q},
        {"BarGrade7", &R::BarGrade7, q},
        {"BarGrade8", &R::BarGrade8, q},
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
    static const rows::Column<R> columns[] = {
        {"N", &R::N, q},                          {"L", &R::L, q, "L（背墙长）"},
        {"t", &R::t, q, "t（背墙厚）"},           {"H", &R::H, q, "H（背墙高）"},
        {"alpha", &R::alpha, q},                  {"bp", &R::bp, q, "bp（牛腿挑出长）"},
        {"bt", &R::bt, q, "bt（牛腿顶距墙顶）"},  {"bv", &R::bv, q, "bv（牛腿外侧高）"},
        {"bs", &R::bs, q, "bs（牛腿斜底高）"},    {"la", &R::la, q, "la（锚固长度）"},
        {"nh", &R::nh, q, "nh（顶层钢筋横向间隔数）"}, {"reserve", &R::reserve},
        {"m1", &R::m1, q, "m1（第一区间隔数）"},  {"r1", &R::r1, q, "r1（第一区间距）"},
        {"m2", &R::m2, q, "m2（第二区层数）"},    {"r2", &R::r2, q, "r2（第二区间距）"},
        {"s", &R::s, q, "s（竖向钢筋间距）"},     {"lh", &R::lh, q, "lh（伸入耳墙长）"},
        {"G1", &R::G1, q}, {"G2", &R::G2, q}, {"G3", &R::G3, q}, {"G4", &R::G4, q}, {"G5", &R::G5, q},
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
    static const rows::Column<R> columns[] = {
        {"N", &R::N, q},                            {"t", &R::t, q, "t（耳墙厚）"},
        {"alpha", &R::alpha, q},                    {"L", &R::L, q, "L（自由端至固定端）"},
        {"H1", &R::H1, q, "H1（固定端高出帽梁顶）"}, {"H2", &R::H2, q, "H2（帽梁高）"},
        {"Hf", &R::Hf, q, "Hf（自由端高）"},        {"la", &R::la, q, "la（锚固长度）"},
        {"b", &R::b, q, "b（固定端全高段长）"},     {"q1", &R::q1, q, "q1（第一区箍筋间隔数）"},
        {"s1", &R::s1, q, "s1（第一区箍筋间距）"},  {"q2", &R::q2, q, "q2（第二区箍筋间隔数）"},
        {"s2", &R::s2, q, "s2（第二区箍筋间距）"},  {"m1", &R::m1, q, "m1（第一区间隔数）"},
        {"r1", &R::r1, q, "r1（第一区间距）"},      {"m2", &R::m2, q, "m2（第二区间隔数）"},
        {"r2", &R::r2, q, "r2（第二区间距）"},      {"g", &R::g, q, "g（两区间隙）"},
        {"r3", &R::r3, q, "r3（第二区末层至底部钢筋）"},
        {"G1", &R::G1, q}, {"G2", &R::G2, q}, {"G3", &R::G3, q}, {"G4", &R::G4, q}, {"G5", &R::G5, q}, {"G6", &R::G6, q},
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
    static const rows::Column<R> columns[] = {
        {"SlabNumber", &R::SlabNumber, q},
        {"SlabLength", &R::SlabLength, q, "SlabLength（搭板长）"},
        {"StartWidth", &R::StartWidth, q, "StartWidth（起端宽）"},
        {"EndWidth", &R::EndWidth, q, "EndWidth（终端宽）"},
        {"StartAngle", &R::StartAngle, q},
        {"EndAngle", &R::EndAngle, q},
        {"SlabThickness", &R::SlabThickness, q, "SlabThickness（搭板厚）"},
        {"TransverseSpaces", &R::TransverseSpaces, q, "TransverseSpaces（横向钢筋间隔数）"},
        {"LongitudinalSpaces", &R::LongitudinalSpaces, q, "LongitudinalSpaces（纵向钢筋间隔数）"},
        {"BarGrade1", &R::BarGrade1, q},
        {"BarGrade2", &R::BarGrade2, q},
        {"BarGrade3", &R::BarGrade3, q},
        {"BarGrade4", &R::BarGrade4, q},
        {"BarGrade5", &R::BarGrade5, q},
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

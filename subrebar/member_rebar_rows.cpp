#include "subrebar/member_rebar_rows.h"

std::span<const rows::Column<TieBeamRebarRecord>> TieBeamRebarRecord::Columns() {
    using R = TieBeamRebarRecord;
    constexpr unsigned q = rows::kRequired;
    static const rows::Column<R> columns[] = {
        {"N", &R::N, q},   {"nc", &R::nc, q | rows::kAtMostMembers}, {"S", &R::S, q},   {"B", &R::B, q},   {"H", &R::H, q},
        {"Dc", &R::Dc, q}, {"Dp", &R::Dp, q}, {"La", &R::La, q}, {"a2", &R::a2, q}, {"kx", &R::kx, q},
        {"ax", &R::ax, q}, {"ky", &R::ky, q}, {"ay", &R::ay, q}, {"g1", &R::g1, q}, {"g2", &R::g2, q},
        {"d1", &R::d1, q | rows::kBarDiameter}, {"d2", &R::d2, q | rows::kBarDiameter},
    };
    return columns;
}

std::span<const rows::Column<PileCapRebarRecord>> PileCapRebarRecord::Columns() {
    using R = PileCapRebarRecord;
    constexpr unsigned q = rows::kRequired;
    static const rows::Column<R> columns[] = {
        {"CapNumber", &R::CapNumber, q},
        {"CapLength", &R::CapLength, q},
        {"CapWidth", &R::CapWidth, q},
        {"CapThickness", &R::CapThickness, q},
        {"PilesAlongLength", &R::PilesAlongLength, q},
        {"PilesAlongWidth", &R::PilesAlongWidth, q},
        {"PileSpacingAlongLength", &R::PileSpacingAlongLength, q},
        {"PileSpacingAlongWidth", &R::PileSpacingAlongWidth, q},
        {"PileDiameter", &R::PileDiameter, q},
        {"BottomLayerHeight", &R::BottomLayerHeight, q},
        {"SpacingAcrossWidth", &R::SpacingAcrossWidth, q},
        {"SideBarSpacing", &R::SideBarSpacing, q},
        {"SpacingAlongLength", &R::SpacingAlongLength, q},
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
        {"UpperStepWidth", &R::UpperStepWidth, q},
        {"UpperStepLength", &R::UpperStepLength, q},
        {"WidthProjection", &R::WidthProjection, q},
        {"LengthProjection", &R::LengthProjection, q},
        {"UpperStepHeight", &R::UpperStepHeight, q},
        {"LowerStepHeight", &R::LowerStepHeight, q},
        {"LengthSpacing", &R::LengthSpacing, q},
        {"ProjectionSpacing", &R::ProjectionSpacing, q},
        {"UpperSideSpacing", &R::UpperSideSpacing, q},
        {"LowerSideSpacing", &R::LowerSideSpacing, q},
        {"WidthSpacing", &R::WidthSpacing, q},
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
        {"N", &R::N, q},   {"L", &R::L, q},   {"t", &R::t, q},   {"H", &R::H, q},   {"alpha", &R::alpha, q},
        {"bp", &R::bp, q}, {"bt", &R::bt, q}, {"bv", &R::bv, q}, {"bs", &R::bs, q}, {"la", &R::la, q},
        {"nh", &R::nh, q}, {"reserve", &R::reserve}, {"m1", &R::m1, q}, {"r1", &R::r1, q},
        {"m2", &R::m2, q}, {"r2", &R::r2, q}, {"s", &R::s, q},   {"lh", &R::lh, q}, {"G1", &R::G1, q},
        {"G2", &R::G2, q}, {"G3", &R::G3, q}, {"G4", &R::G4, q}, {"G5", &R::G5, q}, {"D1", &R::D1, q | rows::kBarDiameter},
        {"D2", &R::D2, q | rows::kBarDiameter}, {"D3", &R::D3, q | rows::kBarDiameter}, {"D4", &R::D4, q | rows::kBarDiameter}, {"D5", &R::D5, q | rows::kBarDiameter},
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
        {"N", &R::N, q},   {"t", &R::t, q},   {"alpha", &R::alpha, q}, {"L", &R::L, q},   {"H1", &R::H1, q},
        {"H2", &R::H2, q}, {"Hf", &R::Hf, q}, {"la", &R::la, q},       {"b", &R::b, q},   {"q1", &R::q1, q},
        {"s1", &R::s1, q}, {"q2", &R::q2, q}, {"s2", &R::s2, q},       {"m1", &R::m1, q}, {"r1", &R::r1, q},
        {"m2", &R::m2, q}, {"r2", &R::r2, q}, {"g", &R::g, q},         {"r3", &R::r3, q}, {"G1", &R::G1, q},
        {"G2", &R::G2, q}, {"G3", &R::G3, q}, {"G4", &R::G4, q},       {"G5", &R::G5, q}, {"G6", &R::G6, q},
        {"D1", &R::D1, q | rows::kBarDiameter}, {"D2", &R::D2, q | rows::kBarDiameter}, {"D3", &R::D3, q | rows::kBarDiameter},       {"D4", &R::D4, q | rows::kBarDiameter}, {"D5", &R::D5, q | rows::kBarDiameter},
        {"D6", &R::D6, q | rows::kBarDiameter},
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
        {"SlabLength", &R::SlabLength, q},
        {"StartWidth", &R::StartWidth, q},
        {"EndWidth", &R::EndWidth, q},
        {"StartAngle", &R::StartAngle, q},
        {"EndAngle", &R::EndAngle, q},
        {"SlabThickness", &R::SlabThickness, q},
        {"TransverseSpaces", &R::TransverseSpaces, q},
        {"LongitudinalSpaces", &R::LongitudinalSpaces, q},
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

// The columns of the general rows, declared once.
#include "project/general_rows.h"

// Ties each general row struct to its table by pairing a column name with a pointer to the member
// that holds its value. A Columns() function builds its array once and hands out a span over it,
// so code given the span can reach a row's fields without naming them. A third entry, where there
// is one, flags a column that may be absent or is required. DrawingLayoutRowNamed adds the query
// that picks out one drawing's row.
std::span<const rows::Column<GeneralInfoRow>> GeneralInfoRow::Columns() {
    using R = GeneralInfoRow;
    // Static because the span only points at the array: a plain local would be gone at the return
    // and leave the span dangling.
    static const rows::Column<R> columns[] = {
        {"BridgeName", &R::BridgeName},
        {"ProjectName", &R::ProjectName},
        {"DeptName", &R::DeptName},
        {"LineMark", &R::LineMark},
        {"TransectType", &R::TransectType},
        {"LeftOrRight", &R::LeftOrRight},
        // Added after the first projects were made: older project files lack them.
        {"高程计算方法", &R::ElevationMethod, rows::kMayBeAbsent},
        {"超高过渡方法", &R::SuperelevationMethod, rows::kMayBeAbsent},
        {"BackwardSite", &R::BackwardSite},
        {"ForwardSite", &R::ForwardSite},
        {"BridgeWidth", &R::BridgeWidth},
        {"LeftBridgeWidth", &R::LeftBridgeWidth},
        {"RightBridgeWidth", &R::RightBridgeWidth},
        {"DividerWidth", &R::DividerWidth},
        {"Dist1", &R::Dist1},
        {"Dist2", &R::Dist2},
        {"Dist3", &R::Dist3},
    };
    return columns;
}

std::span<const rows::Column<DrawingLayoutRow>> DrawingLayoutRow::Columns() {
    using R = DrawingLayoutRow;
    // The compiler checks a member's type, not its meaning: GCSX paired with &R::GCSY would still
    // build and put the value in the wrong field.
    static const rows::Column<R> columns[] = {
        {"DrawingName", &R::DrawingName},
        {"DrawingFile", &R::DrawingFile},
        {"DrawingType", &R::DrawingType},
        {"DrawingRange", &R::DrawingRange},
        {"TotalScale", &R::TotalScale},
        {"LocalScale", &R::LocalScale},
        {"IconType", &R::IconType},
        {"CornerIcon", &R::CornerIcon},
        {"BreadthLength", &R::BreadthLength},
        {"LBPX", &R::LBPX},
        {"LBPY", &R::LBPY},
        {"GCSX", &R::GCSX},
        {"GCSY", &R::GCSY},
        {"GCSA", &R::GCSA},
        {"SECSX", &R::SECSX},
        {"SECSY", &R::SECSY},
        {"FileName", &R::FileName},
    };
    return columns;
}

std::span<const rows::Column<SpanDivisionRow>> SpanDivisionRow::Columns() {
    using R = SpanDivisionRow;
    // SectSum and SpanSum bind to optional members, so a count left null stays distinct from a
    // stored 0.
    static const rows::Column<R> columns[] = {{"CenterStake", &R::CenterStake, rows::kRequired},
                                              {"CrossAngle", &R::CrossAngle},
                                              {"StartStake", &R::StartStake},
                                              {"SectSum", &R::SectSum},
                                              {"SpanSum", &R::SpanSum}};
    return columns;
}

std::span<const rows::Column<SuperstructureSectionRow>> SuperstructureSectionRow::Columns() {
    using R = SuperstructureSectionRow;
    static const rows::Column<R> columns[] = {{"SectNumber", &R::SectNumber},
                                              {"StructureType", &R::StructureType},
                                              {"SpansInSect", &R::SpansInSect},
                                              {"SpanLength", &R::SpanLength}};
    return columns;
}

// In the schema's order: readers of this table also take its fields by position.
std::span<const rows::Column<SubstructureRow>> SubstructureRow::Columns() {
    using R = SubstructureRow;
    // A column put in the middle moves all those after it: BentCapType is at position 2, counting
    // from 0, and would become 3 if one were added before it.
    static const rows::Column<R> columns[] = {
        {"PierAbutNum", &R::PierAbutNum},
        {"PierAbutStake", &R::PierAbutStake},
        {"BentCapType", &R::BentCapType},
        {"BodyType", &R::BodyType},
        {"ConnectType", &R::ConnectType},
        {"FoundationType", &R::FoundationType},
        {"BelowGroundDepth", &R::BelowGroundDepth},
        {"DeckToCapTop", &R::DeckToCapTop},
        {"PierAbutAngle", &R::PierAbutAngle},
        {"PierAbutGradient", &R::PierAbutGradient},
        {"BriCntrToCapX", &R::BriCntrToCapX},
        {"StakeOffset", &R::StakeOffset},
        {"CapOffsetX", &R::CapOffsetX},
        {"CapOffsetY", &R::CapOffsetY},
        {"BodyOffsetX", &R::BodyOffsetX},
        {"BodyOffsetY", &R::BodyOffsetY},
        {"ConnectOffsetX", &R::ConnectOffsetX},
        {"ConnectOffsetY", &R::ConnectOffsetY},
    };
    return columns;
}

std::span<const rows::Column<PavementRow>> PavementRow::Columns() {
    using R = PavementRow;
    // The crown thickness is required because girder tops lie below the design line by this
    // amount; a silent 0 would lift them up to that line.
    static const rows::Column<R> columns[] = {{"CenterThickness", &R::CenterThickness, rows::kRequired},
                                              {"LeftThickness", &R::LeftThickness},
                                              {"RightThickness", &R::RightThickness}};
    return columns;
}

// Selects on DrawingName alone; the drawing's type is not part of the condition, whereas
// DrawingRowForRun can test it too.
RowQuery DrawingLayoutRowNamed(const CString& name) {
    return RowQuery::Where(DrawingLayoutRow::kTable, "DrawingName", name);
}

// The columns of the general rows, declared once.
#include "shell/project/general_rows.h"

std::span<const rows::Column<GeneralInfoRow>> GeneralInfoRow::Columns() {
    using R = GeneralInfoRow;
    static const rows::Column<R> columns[] = {
        {"BridgeName", &R::BridgeName},
        {"ProjectName", &R::ProjectName},
        {"DeptName", &R::DeptName},
        {"LineMark", &R::LineMark},
        {"TransectType", &R::TransectType},
        {"LeftOrRight", &R::LeftOrRight},
        {"高程计算方法", &R::ElevationMethod},
        {"超高过渡方法", &R::SuperelevationMethod},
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

RowQuery DrawingLayoutRowNamed(const CString& name) {
    return RowQuery::Where(DrawingLayoutRow::kTable, "DrawingName", name);
}

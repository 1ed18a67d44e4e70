// The box-girder tables as row types of their records. A girder table ([...立面、平面信息表], one per
// box kind) reads into the kind's members and its TransectType, which the kind keeps as its section
// type; a section table ([...箱梁横断面信息表], one per section type) reads into the section record,
// its slopes in per cent (kSlopes, which the reader turns into fractions).
#pragma once
#include "boxgirder/box_girder_span_data.h"
#include "boxgirder/box_section_dims.h"
#include "project/project_rows.h"

struct SimpleUniformBoxRow : BoxGirderSpanData {
    static constexpr const char* kTable = "简支等截面箱梁立面、平面信息表";
    static std::span<const rows::Column<SimpleUniformBoxRow>> Columns();
    CString TransectType;
};

struct SimpleVariableBoxRow : BoxGirderSpanData {
    static constexpr const char* kTable = "简支变截面箱梁立面、平面信息表";
    static std::span<const rows::Column<SimpleVariableBoxRow>> Columns();
    CString TransectType;
};

struct ContinuousUniformBoxRow : BoxGirderSpanData {
    static constexpr const char* kTable = "连续等截面箱梁立面、平面信息表";
    static std::span<const rows::Column<ContinuousUniformBoxRow>> Columns();
    CString TransectType;
};

struct ContinuousVariableBoxRow : BoxGirderSpanData {
    static constexpr const char* kTable = "连续变截面箱梁立面、平面信息表";
    static std::span<const rows::Column<ContinuousVariableBoxRow>> Columns();
    CString TransectType;
};

struct SingleCellSectionRow : BoxSectionDims {
    static constexpr const char* kTable = "单箱单室箱梁横断面信息表";
    static std::span<const rows::Column<SingleCellSectionRow>> Columns();
    static constexpr double BoxSectionDims::*kSlopes[] = {&BoxSectionDims::TopLeftSlope,
                                                          &BoxSectionDims::TopRightSlope, &BoxSectionDims::BottomSlope};
};

struct MultiCellSectionRow : BoxSectionDims {
    static constexpr const char* kTable = "单箱多室箱梁横断面信息表";
    static std::span<const rows::Column<MultiCellSectionRow>> Columns();
    static constexpr double BoxSectionDims::*kSlopes[] = {&BoxSectionDims::TopLeftSlope,
                                                          &BoxSectionDims::TopRightSlope, &BoxSectionDims::BottomSlope};
};

struct MultiBoxSectionRow : BoxSectionDims {
    static constexpr const char* kTable = "多箱单室箱梁横断面信息表";
    static std::span<const rows::Column<MultiBoxSectionRow>> Columns();
    static constexpr double BoxSectionDims::*kSlopes[] = {
        &BoxSectionDims::TopLeftSlope, &BoxSectionDims::TopRightSlope, &BoxSectionDims::BottomLeftSlope,
        &BoxSectionDims::BottomRightSlope};
};

// The project's general rows that every part of the application reads: the bridge's general
// information ([一般信息表], one row), the drawing list ([图形布置信息表], one row per drawing), the
// span division ([桥孔划分信息表], one row), the superstructure's segments ([上构布置信息表], one row
// per segment of spans of one structure) and the piers and abutments ([下构布置信息表], one row per
// pier or abutment, which the drawing list's names, the layout and the substructure drawings refer to).
#pragma once
#include "project/project_rows.h"
#include "project/vocabulary.h"

struct GeneralInfoRow {
    static constexpr const char* kTable = "一般信息表";
    static std::span<const rows::Column<GeneralInfoRow>> Columns();
    CString BridgeName;
    CString ProjectName;
    CString DeptName;
    CString LineMark;      // the route's stake prefix
    CString TransectType;  // "整体式", "分离式(左右半桥相同)", "分离式(左右半桥不同)"
    CString LeftOrRight;   // which half this project is, for a bridge of two halves
    CString ElevationMethod;   // 高程计算方法
    CString SuperelevationMethod;  // 超高过渡方法
    CString BackwardSite;
    CString ForwardSite;
    double BridgeWidth = 0;
    double LeftBridgeWidth = 0;
    double RightBridgeWidth = 0;
    double DividerWidth = 0;
    double Dist1 = 0;
    double Dist2 = 0;
    double Dist3 = 0;
};

struct DrawingLayoutRow {
    static constexpr const char* kTable = kDrawingLayoutTable;
    static std::span<const rows::Column<DrawingLayoutRow>> Columns();
    CString DrawingName;
    CString DrawingFile;
    CString DrawingType;
    CString DrawingRange;
    double TotalScale = 0;
    double LocalScale = 0;
    CString IconType;
    CString CornerIcon;
    double BreadthLength = 0;
    double LBPX = 0;
    double LBPY = 0;
    double GCSX = 0;
    double GCSY = 0;
    double GCSA = 0;
    double SECSX = 0;
    double SECSY = 0;
    CString FileName;
};

// The bridge centre is always needed; a read that computes with the start or the crossing angle
// requires it (layout's SpanDivisionWith). The counts are nothing when null.
struct SpanDivisionRow {
    static constexpr const char* kTable = "桥孔划分信息表";
    static std::span<const rows::Column<SpanDivisionRow>> Columns();
    double CenterStake = 0;  // the bridge centre
    double CrossAngle = 0;   // between the route and the crossed road or river
    double StartStake = 0;   // the bridge start
    std::optional<double> SectSum;  // segments of one structure
    std::optional<double> SpanSum;  // spans
};

// One segment of spans of one structure; the numbers are nothing when null.
struct SuperstructureSectionRow {
    static constexpr const char* kTable = "上构布置信息表";
    static std::span<const rows::Column<SuperstructureSectionRow>> Columns();
    std::optional<double> SectNumber;
    CString StructureType;
    std::optional<double> SpansInSect;
    std::optional<double> SpanLength;  // metres
};

struct SubstructureRow {
    static constexpr const char* kTable = "下构布置信息表";
    static std::span<const rows::Column<SubstructureRow>> Columns();
    short PierAbutNum = 0;  // 0 the start abutment
    double PierAbutStake = 0;
    CString BentCapType;
    CString BodyType;
    CString ConnectType;
    CString FoundationType;
    double BelowGroundDepth = 0;
    double DeckToCapTop = 0;
    double PierAbutAngle = 0;
    double PierAbutGradient = 0;
    double BriCntrToCapX = 0;
    double StakeOffset = 0;
    double CapOffsetX = 0;
    double CapOffsetY = 0;
    double BodyOffsetX = 0;
    double BodyOffsetY = 0;
    double ConnectOffsetX = 0;
    double ConnectOffsetY = 0;
};

// The deck pavement over the girders: the design elevation is its top at the crown, so every
// girder top lies CenterThickness under the design line.
struct PavementRow {
    static constexpr const char* kTable = "桥面铺装信息表";
    static std::span<const rows::Column<PavementRow>> Columns();
    double CenterThickness = 0;  // cm, at the crown
    double LeftThickness = 0;    // cm, at the left edge
    double RightThickness = 0;   // cm, at the right edge
};

// The row of the drawing named `name`: WHERE (((图形布置信息表.DrawingName)="name")).
RowQuery DrawingLayoutRowNamed(const CString& name);

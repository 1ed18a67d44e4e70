// One span of a box girder as the box-girder rebar drawings read it: the girder's elevation and plan
// members from its kind's table ([简支等截面箱梁立面、平面信息表] and its three siblings), its
// mid-span and support cross-sections ([单箱单室箱梁横断面信息表], [单箱多室箱梁横断面信息表],
// [多箱单室箱梁横断面信息表], read by the box girders' own row types), the skew and stake of the
// piers at both ends and the stakes where the girder begins and ends in the span.
#pragma once
#include <vector>

#include "boxgirder/box_section_dims.h"
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"

// A list of points of a view: an outline, a cell, the corners handed to a drawer.
using BoxPointList = std::vector<AcGePoint3d>;

// Lengths in centimetres times the load's scale, stakes in metres, pier angles in degrees as
// stored, slopes as fractions (the table's per cent times 0.01).
struct BoxSectionRecord {
    // "单跨" (a simply supported girder), "左边跨", "中跨" or "右边跨".
    CString SpanPosition;
    double BoxLength = 0;
    double EndHeightL = 0;  // girder depth at the left end, the right end and mid-span
    double EndHeightR = 0;
    double CenterHeight = 0;
    double EndLineLengthL = 0;  // variable depth: the straight soffit at each end and in the middle;
    double EndLineLengthR = 0;  // -1 for a constant-depth girder
    double CenterLineLength = 0;
    double DistToBearing = 0;
    double DiaphragmWidthL = 0;
    double DiaphragmWidthR = 0;
    double WebChangeSect1 = 0;  // F1, F2: where the webs thicken towards the left and right end
    double WebChangeSect2 = 0;
    // The slab thickening next to the end diaphragms: top a, b and bottom c, d, at each end.
    double CavityTopWidth1 = 0;
    double CavityTopHeight1 = 0;
    double CavityBotWidth1 = 0;
    double CavityBotHeight1 = 0;
    double CavityTopWidth2 = 0;
    double CavityTopHeight2 = 0;
    double CavityBotWidth2 = 0;
    double CavityBotHeight2 = 0;
    double PierAngleStart = 0;  // PierAbutAngle of the piers at the span's start and end
    double PierAngleEnd = 0;
    double GirderStartStake = 0;
    double GirderEndStake = 0;
    double PierStakeStart = 0;
    double PierStakeEnd = 0;
    CString TransectType;  // "单箱单室", "单箱多室" or "多箱单室"
    CString GirderTable;   // the kind's girder table the span was read from: "连续等截面箱梁立面、平面信息表"
    // The girder's depth at each section as its table holds it, and that column ("BoxHeight").
    double SectionDepth[2] = {0, 0};
    CString SectionDepthColumn[2];
    int BoxNumber = 0;     // cells of a multi-cell box, boxes of a multi-box section; 1 for a single cell
    // [0] the mid-span section ("%d_跨中"), [1] the support section ("%d_支点"). Every section type
    // fills BottomLeftSlope and BottomRightSlope (a single box's BottomSlope twice) and
    // SuspendHeight4 (a single box's SuspendHeight3); BoxSectionDims::BottomSlope stays as read.
    BoxSectionDims Section[2];
};

// The bridge cross-section (横断面图) of the layout drawing: HDM marks a cut on the layout elevation
// by two points on a vertical line, finds the span and the support at the cut, lets the user choose
// the title and, in "定义横断面属性", the direction and the content, and draws the section (for the
// whole bridge or each half) magnified against the elevation, with the cut marks on the elevation
// and the title above the section. The steps the automatic layout run shares with it are here too.
#pragma once
#include <vector>

#include "layout/bearing_room.h"
#include "layout/half_bridge_calls.h"
#include "platform/ge/point.h"
#include "project/drawing_parameters.h"
#include "project/general_rows.h"

void HDM();

// The support at the cut: the first, in PierAbutNum order, whose stake is not below the cut's.
struct CutSupport {
    int pier = 0;      // its PierAbutNum
    double skew = 0;   // its PierAbutAngle, radians
};
// False, after a message box, when [下构布置信息表] cannot be read ("数据库中没有下构布置信息") or the
// stake lies outside the first and the last support ("剖切点超出桥梁范围。").
bool FindCutSupport(CDaoDatabase* db, double stake, CutSupport* cut);

// The calls for the bridge's halves the drawing shows (its half-bridge choice); false, after a
// message box, when they must be offset along a support that runs with the route (a skew of 0 or
// 180 degrees) and so have no place.
bool SectionHalfCalls(const GeneralInfoRow& info, const CutSupport& cut, const CString& halfBridge,
                      std::vector<HalfCall>* calls);

// How long the stroke of a cut mark is: it runs this far down from the upper point, up from the lower.
double CutMarkStroke(const DrawingParameters& dp);
// The cut marks on the elevation at the upper point p1 and the lower point p2, with the title number,
// into "Title_%d_Cross_%d_V" of (span, direction code), on layer 标题 (left current).
void DrawCutMarks(AcGePoint3d p1, AcGePoint3d p2, const CString& number, const CString& direction, int span,
                  const DrawingParameters& dp);
// Writes the drawing's cross-section scale (LocalScale) into the layout drawing's row of
// [图形布置信息表] (its row kept for the run, when the project could not take it); false after
// "打开图形布置信息表失败！" or "没有桥型布置图绘图信息！".
bool SaveSectionScale(CDaoDatabase* project, double localScale);
// The section's title at (B.x, B.y + 4·h·m) with its two underlines, into the section's group
// "_%d_%d_" (erased first by the caller), and its base point stored in the project.
void DrawSectionTitle(CDaoDatabase* project, AcGePoint3d B, const CString& title, double m, const CString& group,
                      const DrawingParameters& dp);
// The section's own group: "_%d_%d_" of (span, direction code).
CString SectionGroupName(int span, int R);

using SectionPartsDrawer = BearingRoom (*)(CDaoDatabase*, CDaoDatabase*, int, double, int, int, const CString&, const CString&, double,
                                    AcGePoint3d, const DrawingParameters&);
// Draws each half's section by the calls, the halves offset 100·Dist·m / |sin θ| from B; then says
// every girder short of room over the support, under the section's title, on the terminal and in a
// note under the section.
void DrawSectionHalves(CDaoDatabase* project, const std::vector<HalfCall>& calls, const GeneralInfoRow& info, const CutSupport& cut,
                       AcGePoint3d B, double stake, int span, int pier, const CString& content,
                       const CString& direction, double m, const DrawingParameters& dp, SectionPartsDrawer draw,
                       const CString& title);

// The closing steps every cap-beam rebar drawing takes once its views are drawn: the scratch file
// read back, a detail and a schedule row for every bar shape, the schedule, the material table with
// the beam's concrete, the notes with the weld length (half the thickest bar of the drawing), what
// the covers are measured to (the main bars' centre lines) and what a bar's length is (its cut length:
// the lengths its detail shows less its bends' deductions), the scratch file closed, the sheet.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "caprebar/bar_shape_file.h"
#include "shell/rebar_sheet.h"
#include "subrebar/member_rebar_frame.h"

// The sheet's rules: "LM" 1, "PM" 2, "HDM" 4, "Note" 5, the details and the cage views ("GuJia") 6,
// tables 7; the plan and the cage views lined up under the elevation, the sections beside it.
RebarSheetSteps CapBeamSheetSteps();

// "\n不能写入钢筋形状临时文件…，未绘制钢筋大样。"
void SayScratchFileFailed(const std::string& path);

// Draws and records the detail of a recorded bar shape into the group, its points handed back where
// the detail stands; false when refused.
using ShapeDetailPlacer =
    std::function<bool(AcGePoint3dArray& points, const BarShapeRecord& record, std::string& group)>;
// Details drawn in the rebar line width by the placer.
ShapeDetailPlacer LineWidthDetails(RebarDetailPlacer place);

// The detail of a recorded bar shape, placed and recorded, its segments labelled with their lengths
// where they stand clear of its mark and of each other, and its schedule row appended. False when
// the placer refuses it.
bool PlaceCapBeamDetail(const BarShapeRecord& record, CStringArray& scheduleRows, const ShapeDetailPlacer& place,
                        double h);

// The closing steps on the written file. Ends early, keeping what it drew, when the placer refuses a
// bar, or (said) when the file could not be written or read back. `kindInGradeField`: the file holds
// the bar kind (0 plain, 1 ribbed) where the grade belongs, and the grade read back is one more.
void CloseCapBeamSheet(const DrawingContext& context, BarShapeFile& file, const std::string& scratch,
                       const MemberRebarTexts& texts, double concreteVolume, const ShapeDetailPlacer& place, double h,
                       std::map<int, int>& ordinals, bool kindInGradeField = false);

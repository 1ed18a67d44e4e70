// The closing steps every cap-beam rebar drawing takes once its views are drawn: the bars the views
// added passed through the run's scratch file (the scratch file removed), a detail for every bar (its segments labelled with their lengths), the schedule, the
// material table with the beam's concrete, the notes with the weld length (half the thickest bar of
// the drawing), what the covers are measured to (the main bars' centre lines) and what a bar's
// length is (its cut length: the lengths its detail shows less its bends' deductions), the sheet.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "caprebar/bar_shape_file.h"
#include "caprebar/cap_bars.h"
#include "rebar/bar_sheet.h"
#include "rebarsheet/member_rebar_frame.h"
#include "shell/rebar_sheet.h"

// The sheet's rules: "LM" 1, "PM" 2, "HDM" 4, "Note" 5, the details and the cage views ("GuJia") 6,
// tables 7; the plan and the cage views lined up under the elevation, the sections beside it.
RebarSheetSteps CapBeamSheetSteps();

// A detail's segments labelled with their lengths where each stands clear of the detail's mark and
// of the labels before it (a segment whose label fits on neither side goes without: the bends of a
// bar lie a few centimetres apart where its label is several long); then each segment whose length
// varies over the bars the detail stands for with its range (the bar's ranged labels), outside the
// detail, said once a range and written even where it finds no clear side; h the notes text height.
void LabelCapBeamDetail(const RebarBar& bar, const PlacedDetail& detail, const DrawingParameters& style, double h);

// "\n不能写入钢筋形状临时文件…，未绘制钢筋大样。"
void SayScratchFileFailed(const std::string& path);
// Makes the run's scratch file in the settings home; false (said) when it cannot be made.
bool CreateScratchFile(BarShapeFile& file);

// The closing steps on the bars, through the scratch file made for the run. Ends early, keeping what
// it drew, when the placer refuses a bar, or (said) when the file could not be written or read back.
// The notes end with what the sheet said of the tables it draws from (`said`).
void CloseCapBeamSheet(const DrawingContext& context, const CapBars& bars, BarShapeFile& file,
                       const MemberRebarTexts& texts, double concreteVolume, const BarDetailPlacer& place, double h,
                       std::map<int, int>& ordinals, const std::vector<CString>& said = {});

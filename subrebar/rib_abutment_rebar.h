// The rebar drawing of every rib plate of the rib abutments at once (LeBan), from
// [肋板式台身钢筋布置信息表], one row a plate in table order: the views and bar details of plate 1
// (elevation, side view, top and bottom plans), a parameter table of all plates when there are
// several (the views then name their dimensions, the table gives each plate's values), the schedule
// of every plate by classes of equal plates, the material quantities of all plates and the notes. It keeps model
// space and the rebar store; its groups have fixed names, so a second run replaces only its own.
//
// A plate stands between the foundation and the cap with a vertical back face and a front face
// sloping outwards to the bottom (the thickness grows from L1 by H/m). Its bars:
//   N1 vertical bars of the back face and the side faces    N2 side-face bars in the sloping part
//   N3 front-face bars (a leg in the cap, one along the slope)
//   N4 stirrups in the cap zone                             N5 stirrups in the plate and the foundation
// The stirrups stand in three zones from the foundation up: n3 spaces of D3, n2 of D2, n3 of D3,
// each zone's last stirrup the next one's first.
#pragma once
#include <array>
#include <vector>
#include "platform/dao/dao.h"
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"
#include "project/drawing_parameters.h"
#include "subrebar/rebar_layout_rows.h"
#include "rebarsheet/member_rebar_frame.h"
#include "rebarsheet/rebar_drawing_frame.h"

// A bar's text: grade 1 for the plain symbol "φ", 2 for the ribbed "Φ", 1 without either; the
// diameter the number behind the symbol (every digit of it); the outer diameter from the bar table.
void GradeFromSymbol(const CString& text, double* diameter, double* outerDiameter, int* grade);

// What a plate derives (cm) and its own bars' diameters, outer diameters and grades (N1 to N5).
struct RibPlate {
    RibPlateRebarRecord row;
    double H1 = 0;  // the anchorage zones' depth, n3 D3 + 10
    double L2 = 0;  // thickness at the bottom, L1 + H/m
    double C1 = 0, C2 = 0, C3 = 0;
    std::array<double, 5> d{}, O{};
    std::array<int, 5> g{};
};
RibPlate RibPlateOf(const RibPlateRebarRecord& row);

// Each plate's H made its rib's height as worked out (substructure/body_heights.h: the abutment's
// plates in table order its ribs from the left, each under a sloped cap its own), and the line said
// where a row gives another (`lines`); an abutment whose body is no rib body keeps its rows'. False
// where an abutment cannot be loaded, or its ribs' feet run past their pile cap (RibFeetOnPileCap),
// after what the load or the refusal said.
bool TakeRibHeights(CDaoDatabase* project, std::vector<RibPlateRebarRecord>& rows, std::vector<CString>* lines);

// The plate as the messages name it: its abutment and its place among that abutment's rows, from 1
// ("7号桥台第1块肋板").
CString RibPlateName(const std::vector<RibPlate>& plates, std::size_t i);
// Refuses (said, naming the plate as `member` and the column) a plate the drawing cannot work with,
// and (naming the columns and the figures) bars that do not reach it: the plate's stirrups leaving
// its ends more than the anchorage zones' stirrups cover, the outer bars across the width or the top
// thickness so near the faces that the stirrup stands out of the plate. Bars that run past their
// face are refused with the count and the spacing that fit ("请将侧面N2根数n5改为5或以下，或将N2间距D5
// 改为17.5或以下").
bool CheckRibPlate(const RibPlate& plate, const CString& member);
// The N1 bars' runs across the width and the top thickness.
std::vector<FaceBarRun> RibPlateFaceRuns(const RibPlate& plate);
// The gaps (BarGap) of each plate, named as RibPlateName names it: its outer N1 bars to the faces,
// and its side bars N2 at the foot of the slope to the front bar N3; said where wider than their
// spacing (a wider bay the plate can be built with).
std::vector<BarGap> RibPlateBarGaps(const std::vector<RibPlate>& plates);
// What the sheet says of an abutment whose plates (one row of the table each) are not as many as its
// rows' 肋板数 or its body row's n (肋板式台身信息表), one line an abutment so: the sheet draws and
// counts the rows it has.
std::vector<CString> RibPlateCountDifferences(CDaoDatabase* project, const std::vector<RibPlateRebarRecord>& rows);

// The five bars of a plate: counts, cut lengths and grades for every plate; the shapes and labels
// are those of the details, from the elevation's, the side view's and the plans' base points.
std::vector<RebarBar> RibPlateBars(const RibPlate& plate, AcGePoint3d elevation, AcGePoint3d side,
                                    AcGePoint3d plan);

// The schedule of every plate: one block a class of equal plates, its member cell the plates' numbers
// (their places in the table, from 1), its parameter cell the height; the bars of the class's first
// plate in every block.
std::vector<RebarScheduleBlock> RibPlateScheduleBlocks(const std::vector<RibPlate>& plates);

// The views of a plate; `single` (one plate in the table): measured dimension texts, else the
// parameters' names; in the style given.
void DrawRibElevationRebar(AcGePoint3d base, const RibPlate& plate, bool single, const char* group,
                           const DrawingParameters& style);
void DrawRibSideRebar(AcGePoint3d base, const RibPlate& plate, bool single, const char* group,
                      const DrawingParameters& style);
void DrawRibTopPlanRebar(AcGePoint3d base, const RibPlate& plate, bool single, const char* group,
                         const DrawingParameters& style);
void DrawRibBottomPlanRebar(AcGePoint3d base, const RibPlate& plate, bool single, const char* group,
                            const DrawingParameters& style);

void LeBan();

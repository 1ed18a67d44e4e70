// The cross-section of a rectangular pier body with its bar cage, shared by the rectangular-column
// and the solid-pier drawings: the outline, the stirrup round the cage, the cross-ties across the
// depth with their "N4" labels, the vertical bars as dots with short leaders, the marks "1" of the
// width faces' bars and "2" of the depth faces', the title above and the dimension chains below and
// left.
#pragma once
#include <optional>
#include <string>
#include <vector>
#include "draw/refusal.h"
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"
#include "project/drawing_parameters.h"

// The x of the cross-ties of one level, relative to the cage's axis: k1 intervals of s1 across the
// width, q ties, each standing beside every p-th bar counted from either side inwards (p = k1/(q + 1)
// rounded), `offset` (half the bar's and the tie's outer diameters, cm) off the bar; an odd count puts
// its last tie beside the axis. The ties left of the axis come first, from the outside in.
std::vector<double> CrossTiePositions(int k1, double s1, int q, double offset);

// B wide and T deep about the centre; the cage of k1 intervals of s1 across the width and k2 of s2
// across the depth between bar axes, whatever B and T are. Outer diameters in mm (od2 unused: the
// depth faces' bars are drawn as the others).
void DrawRectSectionRebar(AcGePoint3d centre, double B, double T, int k1, double s1, int k2, double s2, double od1,
                          double od3, double od4, int q, const char* title, const char* group,
                          const DrawingParameters& style);

// The section's cage as a table gives it: k1 intervals of s1 across the width (N1 on both width
// faces, corners included), k2 of s2 across the depth (N2 between the corners); the bars' nominal and
// outer diameters (mm); the words the table's fields are named by, for what is said.
struct RectCage {
    int k1 = 0;
    double s1 = 0;
    int k2 = 0;
    double s2 = 0;
    double d1 = 0, od1 = 0, d2 = 0, od2 = 0;
    const char *s1Named = "", *s2Named = "", *d1Named = "", *d2Named = "";
};
// Why two neighbouring bars of the section stand closer than a bar's diameter, clear
// (rebarsheet/bar_room.h): N1 beside N1 along a width face; along a depth face the corner N1 beside the
// first N2 (or the other corner, without N2), N2 beside N2. `whose` names the member and its table
// ("的立柱（[…]"), member the pier ("1号墩台"). None where they have their room.
std::optional<Refusal> RectCageBarRoomRefusal(const std::string& member, const std::string& whose, const RectCage& cage);
// The stirrup wraps the corner bars N1 and the N2 between them stand on its line: an N2 thicker than
// N1 would run through it. Where the cage has N2 (k2 of 2 at least) of an outer diameter above N1's,
// the refusal in the one form naming N2's diameter (d2Named), its value and the largest that draws
// (N1's), in `table` of `member`; else none. Every rectangular cage holds its N2 to this rule.
std::optional<Refusal> RectCageSideBarRefusal(const CString& member, const char* table, const RectCage& cage);

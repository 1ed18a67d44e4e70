// The multi-box single-cell section ("多箱单室"): BoxNumber single-cell boxes of BottomWidth,
// BottomSpace apart, centred as a row on the centre line (an odd count centres its middle box on it,
// an even count its middle joint). Each box has its bottom, two webs and a top flange; neighbouring
// flanges thin over ConnectWidth1 to SuspendHeight4 and meet at a joint of ConnectWidth2; the two
// outer boxes carry the cantilevers.
//
// The outline runs P0 to P[6N+4]: the crown P0, the left deck edge top P1 and bottom P2, the left
// cantilever's break P3; then box by box, k = 0 to N - 1: its left flange end at the joint P[6k+3]
// (k >= 1), left flange root P[6k+4], bottom corners P[6k+5] and P[6k+6], right flange root
// P[6k+7] and right flange end P[6k+8] (k <= N - 2); then the right cantilever's break P[6N+2] and
// the right deck edge bottom P[6N+3] and top P[6N+4]. The outer boxes and the middle box stand on
// the two bottom lines and hang their flanges from the deck; the boxes between are chained outwards
// from them.
//
// The simply supported drawers draw two boxes or more, the continuous drawers one or more (a single
// box has no joint: its outline is the crown, the left cantilever, the box and the right
// cantilever); a smaller count draws nothing and says so. The general form adds 6N + 10
// dimensions (deck halves and width, cantilevers, each box's bottom and webs, each joint) and two
// chamfer labels in every cell.
#pragma once
#include <optional>
#include <vector>

#include "boxgirder/box_section_dims.h"
#include "boxgirder/section_frame.h"
#include "draw/refusal.h"
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"

class SectionDrawing;

struct MultiBoxOutline {
    int N = 0;
    std::vector<AcGePoint3d> P;  // 6N + 5 points
    double X0 = 0;
    double BottomY = 0;  // the line of the box bottoms on the centre line
    double CrownY = 0;
};

// A record of fewer boxes than the rules draw (two for Simple, one for Continuous): why the section is
// not drawn ("多箱单室箱梁的箱数为0,少于2个,横断面未画出。"); none where it is.
std::optional<Refusal> MultiBoxCountRefusal(const BoxSectionDims& s, SectionRules rules);

// The outline of the record's BoxNumber boxes with the girder height; none (N 0, no points) for a
// count below 1.
MultiBoxOutline BuildMultiBoxOutline(const BoxSectionDims& s, double height, AcGePoint3d base);

void DrawMultiBoxSection(SectionDrawing& d);

/*
 * Draws one bar label: two leader lines, two texts beside the shoulder, and the bar number with
 * its circle. The shoulder's angle is first rounded to an axis and the end point recomputed from
 * it; the shoulder line, the text positions and the circle follow from that new end. Every piece
 * is given the same group name.
 */
#include "rebar/count_label.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/plane_geometry.h"
#include "rebar/bar_marks.h"

namespace {

// The shoulder's direction bounds: a quarter turn either side of each axis.
constexpr double kEighth = 0.7853981633975;
constexpr double kThreeEighths = 2.3561944901925003;
constexpr double kFiveEighths = 3.9269908169875;
constexpr double kSevenEighths = 5.4977871437825;

}  // namespace

void DrawRebarCountLabel(AcGePoint3d anchor, AcGePoint3d elbow, AcGePoint3d end, int number, int markKind,
                         double diameter, double length, int count, const DrawingParameters& style,
                         const char* group, bool averaged) {
    const double d = Distance2d(elbow, end);
    double w = 0;
    AngleOfPoints(elbow, end, &w);
    double leg = 0;
    // The sector round 0 wraps past the full turn, so its two bounds are joined by "or": 6.0 and
    // 0.5 both give 0, while 1.0 gives a quarter turn.
    if (w >= kSevenEighths || w <= kEighth) leg = 0;
    else if (w < kThreeEighths) leg = kHalfPi;
    else if (w <= kFiveEighths) leg = kPi;
    else leg = 3 * kHalfPi;
    const bool turned = leg == kHalfPi || leg == 3 * kHalfPi;
    PolarPoint(elbow, leg, d, &end);

    ScopedCurrentLayer layer("注释");
    const double h = AnnotationTextHeight(style);
    const std::string name = group && *group ? group : "N" + std::to_string(number);
    AddLinePolyline(anchor, elbow, name.c_str(), -1);
    AddLinePolyline(elbow, end, name.c_str(), -1);

    AcGePoint3d m;
    MidPoint(&m, elbow, end);
    m.z = 0;
    // A text turned a quarter reads upwards, so its upper side faces -x: the count goes left of a
    // vertical shoulder, the length right.
    const AcGeVector3d across = turned ? AcGeVector3d(-0.75 * h, 0, 0) : AcGeVector3d(0, 0.75 * h, 0);
    const double rotation = turned ? kHalfPi : 0;
    char upper[64], lower[64], numberText[32];
    std::snprintf(upper, sizeof upper, "%d%c%.0f", count, RebarMarkChar(markKind), diameter);
    std::snprintf(lower, sizeof lower, averaged ? "平均%.1lf" : "%.1lf", length);
    std::snprintf(numberText, sizeof numberText, "%d", number);
    const char* textStyle = AnnotationTextStyle(style);
    AddText(m + across, upper, textStyle, name.c_str(), -1, rotation, -1, -1);
    AddText(m - across, lower, textStyle, name.c_str(), -1, rotation, -1, -1);

    // The direction comes from leg, not from the text rotation: a shoulder running left has its
    // circle on the left though its texts stay upright.
    const AcGePoint3d centre = end + AcGeVector3d(std::cos(leg), std::sin(leg), 0) * h;
    AddRebarDot(centre, h, name.c_str(), -1);
    AddText(centre, numberText, textStyle, name.c_str(), -1, rotation, -1, -1);
}

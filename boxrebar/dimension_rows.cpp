/*
 * Draws each dimension as it is added, its text placed against those already in texts_, so the
 * order of Add calls decides which text gives way.
 */
#include "boxrebar/dimension_rows.h"

#include <cmath>

#include "draw/dimension_builder.h"

DimensionRow::DimensionRow(const DrawingParameters& parameters, double y, AcGePoint3d linePoint, const char* style,
                           const char* group)
    : y_(y), line_(linePoint), style_(style), group_(group), metrics_(DimensionTextMetricsOf(parameters, style)) {}

void DimensionRow::Add(double x1, double x2, const char* text) {
    // A run of no length draws nothing and takes no room from later texts.
    if (std::fabs(x2 - x1) < 1e-6) return;
    const DimensionTextSpot spot =
        PlaceDimensionTexts({{x1, x2, ShownDimensionText(x2 - x1, text)}}, line_.y, false, metrics_, texts_).front();
    DimensionBuilder b;
    b.SetAll(AcGePoint3d(x1, y_, 0), AcGePoint3d(x2, y_, 0), line_, text, style_, group_);
    if (spot.moved) b.SetTextPosition(spot.textPoint);
    b.CreateHorizontal(1.0);
}

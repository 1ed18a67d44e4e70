/*
 * Draws the marks that rebar views repeat and works out their texts. The free functions are
 * independent: two format names and chain texts, two place a single dimension, one draws a marker
 * leader and one only computes points. ClearDimensions is the part with memory, since Across and
 * Along both feed Place, which hands the same texts_ to the placement on every call. The order of
 * its calls therefore matters: a chain placed earlier gets its text spots first, and later ones
 * must give way.
 */
#include "rebarsheet/rebar_view_marks.h"

#include <cmath>
#include <cstdio>

#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "drafting/annotation_symbols.h"
#include "draw/number_text.h"

// The result is cut at 63 characters, so long names that differ only beyond that would fall into
// one group.
std::string FormatGroupName(const char* format, int number) {
    char name[64];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

CString RebarChainText(int spaces, double spacing) {
    const double tenths = spacing * 10;
    CString text;
    text.Format(std::fabs(tenths - std::round(tenths)) < 1e-6 ? "%d×%.1lf" : "%d×%.2lf", spaces, spacing);
    return text;
}

void DimensionAcross(DimensionBuilder& dimension, AcGePoint3d a, AcGePoint3d b, double lineY, const char* text,
                     const char* group, const CString& textStyle) {
    dimension.SetAll(a, b, AcGePoint3d(a.x, lineY, 0), text, textStyle, group);
    dimension.CreateHorizontal(1.0);
}

void DimensionAlong(DimensionBuilder& dimension, AcGePoint3d a, AcGePoint3d b, double lineX, const char* text,
                    const char* group, const CString& textStyle) {
    dimension.SetAll(a, b, AcGePoint3d(lineX, a.y, 0), text, textStyle, group);
    dimension.CreateVertical(1.0);
}

void DrawMarkerLeader(const DrawingParameters& style, AcGePoint3d from, AcGePoint3d elbow, const char* marker,
                      const char* group) {
    // The polyline call names no layer and relies on the current one, while the circle is passed
    // its layer by name.
    ScopedCurrentLayer layer("注释");
    const double h = AnnotationTextHeight(style);
    const AcGePoint3d points[3] = {from, elbow, elbow + AcGeVector3d(2 * h, 0, 0)};
    AddPolylineRange(points, 3, group, -1, 1);
    DrawNumberCircle(style, points[2] + AcGeVector3d(h, 0, 0), marker, group, "注释");
}

std::vector<AcGePoint3d> SpiralZigzag(int count, double halfWidth, double start, int direction, double firstPoints,
                                      double firstPitch, double secondPitch) {
    std::vector<AcGePoint3d> points;
    const int m = static_cast<int>(firstPoints);
    for (int j = 0; j < count; ++j) {
        // The second pitch counts on from point m, so the zigzag has no jump. With firstPoints 4
        // and pitches 10 and 20, points 3, 4 and 5 travel 15, 20 and 30.
        const double travel = j < firstPoints ? j * firstPitch / 2 : m * firstPitch / 2 + (j - m) * secondPitch / 2;
        points.emplace_back(j % 2 == 0 ? -halfWidth : halfWidth, start + direction * travel, 0);
    }
    return points;
}

// Only the pointer to the group name is kept, so the caller's string must outlive this object.
ClearDimensions::ClearDimensions(const DrawingParameters& style, const char* group, const CString& textStyle)
    : group_(group), textStyle_(textStyle), metrics_(DimensionTextMetricsOf(style, textStyle)) {}

void ClearDimensions::Across(const std::vector<Dimension>& chain, double lineY) { Place(chain, lineY, false); }

void ClearDimensions::Along(const std::vector<Dimension>& chain, double lineX) { Place(chain, lineX, true); }

void ClearDimensions::Place(const std::vector<Dimension>& chain, double line, bool vertical) {
    std::vector<ChainDimension> texts;
    for (const Dimension& d : chain) {
        const double s1 = vertical ? d.a.y : d.a.x, s2 = vertical ? d.b.y : d.b.x;
        texts.push_back({s1, s2, ShownDimensionText(s2 - s1, d.text)});
    }
    // Texts and spots run parallel to the chain, so a piece skipped below must still keep its
    // entry in texts.
    const std::vector<DimensionTextSpot> spots = PlaceDimensionTexts(texts, line, vertical, metrics_, texts_);
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const Dimension& d = chain[i];
        if (std::fabs(texts[i].s2 - texts[i].s1) < 1e-6) continue;
        // A measured piece is given its text, to the hundredth it has (16.95, not 17 or 16.9 as its
        // last bits fall): what the placement measured, and what every reader of the drawing shows.
        DimensionBuilder b;
        b.SetAll(d.a, d.b, vertical ? AcGePoint3d(line, d.a.y, 0) : AcGePoint3d(d.a.x, line, 0),
                 texts[i].shown.c_str(), textStyle_, group_);
        if (spots[i].moved) b.SetTextPosition(spots[i].textPoint);
        if (vertical)
            b.CreateVertical(1.0);
        else
            b.CreateHorizontal(1.0);
    }
}

// The shape and label builders of the parametric rebar drawings' details. CRebarPolylineJig moves a
// bar's shape (points and bulges) so that its first point lies at the origin, where the drawing then
// draws the detail, and the sheet arrangement places it; CRebarLabelJig draws the label of such a
// detail at fixed offsets from its anchor (DrawRebarCountLabel). They are jigs, but no drawing drags
// them: BuildPolyline and CreateLabelEntity do their work at once.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "platform/ed/jig.h"
#include "platform/ge/array.h"
#include "platform/ge/point.h"
#include "project/drawing_parameters.h"

class AcDbPolyline;
class CSteelAttribute;

class CRebarPolylineJig : public AcEdJig {
public:
    // The points and their bulges (null: all 0), drawn in the line width given.
    CRebarPolylineJig(const AcGePoint3dArray& points, double width, const double* bulges = nullptr);
    // A bar seen end-on, a ring of two half circles: (cx - r, cy), (cx + r, cy), (cx - r, cy),
    // bulges 1 (not marked closed).
    CRebarPolylineJig(AcGePoint3d centre, double radius, double width);
    ~CRebarPolylineJig() override;

    // Builds the polyline (constant width: the width given) and moves the shape so
    // that its first point is the origin; the points then hold the moved shape, the bulges are
    // unchanged. The polyline never reaches the drawing. 1.
    int BuildPolyline();

    DragStatus sampler() override;
    bool update() override;
    AcDbEntity* entity() const override;

    AcGePoint3dArray m_points;
    std::vector<double> m_bulges;
    AcGePoint3d m_current{0, 0, 0};
    AcGePoint3d m_base;

private:
    double m_width = 0;
    std::unique_ptr<AcDbPolyline> m_polyline;
};

class CRebarLabelJig : public AcEdJig {
public:
    // markKind: 1 "^", 2 "&". h is the style's notes text height at construction.
    CRebarLabelJig(int number, int markKind, double diameter, double length, int count, AcGePoint3d anchor,
                   const DrawingParameters& style, const char* group);
    ~CRebarLabelJig() override;

    // Draws the label: the leader from the anchor up and to the right by 3h to a shoulder 6h long,
    // count and diameter above it, the length below, the number in a circle. 1.
    int CreateLabelEntity();

    DragStatus sampler() override;
    bool update() override;
    // The label's preview after CreateLabelEntity (stages 1 to 3), else none.
    AcDbEntity* entity() const override;

    int m_stage = 0;
    int m_number;
    int m_markKind;
    double m_diameter;
    double m_length;
    int m_count;
    std::string m_group;
    AcGePoint3d m_anchor;
    AcGePoint3d m_p1, m_p2, m_p3;
    DrawingParameters m_style;
    double m_h;

private:
    std::unique_ptr<CSteelAttribute> m_preview;
};

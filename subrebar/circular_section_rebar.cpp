/*
 * Draws the cross-section of a round member from the outline inwards: spiral, optional stiffening
 * hoop, then the main bars with their leaders, marker, title and diameter. The named group is
 * erased first, so a repeated call replaces the section. The current layer changes along the way,
 * and the bar loop sets it again on each pass because a leader leaves it on the notes' layer.
 */
#include "subrebar/circular_section_rebar.h"

#include "draw/annotation_text.h"
#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/plane_geometry.h"
#include "draw/view_title.h"
#include "drafting/annotation_symbols.h"
#include "project/drawing_parameters.h"
#include "rebarsheet/rebar_view_marks.h"

void DrawCircularSectionRebar(AcGePoint3d centre, int count, double D, double mainDiameter, double c,
                              double stiffenerDiameter, double spiralDiameter, int leaderMode, const char* marker,
                              const char* title, const char* group, const DrawingParameters& style,
                              double barRadius, bool withStiffener) {
    ScopedCurrentLayer saved;
    EraseNamedGroup(group);
    const double h = AnnotationTextHeight(style);
    const double w = style.ThickLineWidth;

    SetCurrentLayer("结构");
    AddRebarDot(centre, D / 2, group, -1);
    SetCurrentLayer("钢筋");
    // With D = 150, c = 4.6 and a 12 mm spiral the radius is 71 cm.
    AddRebarDot(centre, (D - 2 * c + 0.1 * spiralDiameter) / 2, group, w);
    if (withStiffener) AddRebarDot(centre, (D - 2 * c - 0.2 * mainDiameter - 0.1 * stiffenerDiameter) / 2, group, w);
    for (int i = 0; i < count; ++i) {
        const double angle = i * kTwoPi / count;
        AcGePoint3d bar, inner;
        PolarPoint(centre, angle, (D - 2 * c - 0.1 * mainDiameter) / 2, &bar);
        SetCurrentLayer("钢筋");
        const double dot = barRadius > 0 ? barRadius : w;
        // A circle of radius dot / 2 drawn with width dot is filled from its centre out to dot.
        AddRebarDot(bar, dot / 2, group, dot);
        const bool lead = leaderMode == kLeadEveryBar || (leaderMode == kLeadOddBars && i % 2 == 1) ||
                          (leaderMode == kLeadEvenBars && i % 2 == 0);
        if (!lead) continue;
        SetCurrentLayer("注释");
        // Leaders stop h short of the centre, where the marker goes.
        PolarPoint(centre, angle, h, &inner);
        AddLinePolyline(bar, inner, group, -1);
    }
    DrawNumberCircle(style, centre, marker, group, "注释");

    AcGePoint3d titleAt, dimLine;
    PolarPoint(centre, kHalfPi, 2 * h + 0.75 * D, &titleAt);
    DrawViewTitle(style, titleAt, title, group);
    PolarPoint(centre, -kHalfPi, 2 * h + D / 2, &dimLine);
    DimensionBuilder dimension;
    DimensionAcross(dimension, centre - AcGeVector3d(D / 2, 0, 0), centre + AcGeVector3d(D / 2, 0, 0), dimLine.y,
                    nullptr, group, style.DimTextStyle);
}

// What the three section types draw with: the view's record, height and base point, the outline
// and cell polylines, the dimensions and chamfer labels of the general form, and the centre line.
// One SectionDrawing serves one call of a section form.
#pragma once
#include <vector>

#include "boxgirder/section_cell.h"
#include "boxgirder/section_frame.h"

struct DimensionBuilder;

class SectionDrawing {
public:
    // dims: null for the layout form. noteHeight: T, the height of the notes style (general form).
    SectionDrawing(BoxSectionView& view, const char* group, DimensionBuilder* dims, double noteHeight);

    const BoxSectionDims& S() const { return view_.Section; }
    double H() const { return view_.SectionHeight; }
    AcGePoint3d Base() const { return view_.SectionBasePoint; }
    SectionRules Rules() const { return view_.Rules; }
    bool IsGeneral() const { return dims_ != nullptr; }
    double T() const { return noteHeight_; }

    // Layer 桥梁: the closed outline of the points, with the outline width.
    void Outline(const std::vector<AcGePoint3d>& points);
    void SetCrown(AcGePoint3d crown) { view_.DeckCrownPoint = crown; }
    // Layer 桥梁: the cell of the lines as a closed polyline with the outline width. A cell without
    // a shape (two of its lines parallel) is left out with a line on the command line naming it
    // (number counts from 1) and gives false.
    bool Cell(const CellLines& lines, const AcGePoint3d* apex, int number, ChamferedCell* cell);
    // General form: a horizontal, vertical or aligned dimension of a and b through the line point.
    void Horizontal(AcGePoint3d a, AcGePoint3d b, AcGePoint3d linePoint);
    void Vertical(AcGePoint3d a, AcGePoint3d b, AcGePoint3d linePoint);
    void Aligned(AcGePoint3d a, AcGePoint3d b, AcGePoint3d linePoint);
    // General form: the cell's two labels, "width×height" in the table's centimetres: the top
    // chamfer's from its upper-left chamfer down to the right, the bottom chamfer's from its
    // lower-right chamfer up to the left.
    void ChamferLabels(const ChamferedCell& cell);
    // Layer 点划线: the centre line from one end to the other, with the drawing's polyline width.
    void CentreLine(AcGePoint3d from, AcGePoint3d to);
    // Says on the command line why the section is not drawn.
    void Refuse(const CString& reason) const;

private:
    void Dimension(AcGePoint3d a, AcGePoint3d b, AcGePoint3d linePoint);

    BoxSectionView& view_;
    const char* group_;
    DimensionBuilder* dims_;
    double noteHeight_;
};

// The points straight above and below p at the distance d.
AcGePoint3d Up(AcGePoint3d p, double d);
AcGePoint3d Down(AcGePoint3d p, double d);

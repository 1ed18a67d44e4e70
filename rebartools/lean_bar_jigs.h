// The drags of the diagonal bars: the bar follows the cursor as a polyline in colour 140 while the
// engineer puts its bends (or, for the arc bar, its lowest point) in place; the offset of the
// dragged bend from its reference point shows in a tip beside the cursor, in whole drawing units.
// The one-way, symmetric and asymmetric bars then offer horizontal positioning dimensions; the bar
// is added to the drawing in the rebar colour and to its group. An Esc does not cancel the bar: it
// is added where the drag left it.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "platform/db/object_id.h"
#include "platform/ed/jig.h"
#include "platform/win/win32.h"
#include "project/drawing_parameters.h"
#include "rebar/bar.h"
#include "rebartools/lean_bar_shapes.h"

class AcDbPolyline;
class COffsetTipDialog;

class CLeanBarJig : public AcEdJig {
public:
    ~CLeanBarJig() override;
    // Runs the whole interaction; afterwards m_barId is the added bar (null when none was added).
    virtual void DragBar() = 0;
    AcDbEntity* entity() const override;

    AcDbObjectId m_barId;
    std::vector<AcGePoint3d> m_V;  // the bar's vertices
    long m_dx = 0, m_dy = 0;       // the last offsets of the dragged point from its base
    AcGePoint3d m_R;               // the reference point (the drag base of the bends)
    COffsetTipDialog* Tip() const;

protected:
    // kind: which of the five drags (its last sample is kept apart from the others').
    CLeanBarJig(int kind, const RebarBar& bar, LeanLines lines, const char* groupName, double width, const DrawingParameters& style);
    // The preview polyline of the vertices, the bulge of vertex 2 given.
    void MakePreview(double bulge2 = 0);
    // The mouse filter and the tip, before the first drag; the filter goes after the last.
    void StartTip();
    // Acquires the cursor from the base: clamp -1 keeps it from passing right of the base, +1 left
    // of it; the offsets are whole units; an unmoved cursor gives kNoChange.
    DragStatus SampleFrom(const AcGePoint3d* base, int clamp, bool wholeUnits);
    // The vertices into the preview and the offsets into the tip.
    void ShowVertices();
    void ShowTip();
    // Asks whether to dimension the bends and draws one horizontal dimension from the foot of R on
    // line 1 to the foot of each bend, 3 symbol sizes above; texts as given.
    void OfferPositioningDimensions(const std::vector<AcGePoint3d>& bends, const std::vector<long>& texts);
    // The preview added in the rebar colour and put in the group.
    void AppendBar();

    int m_kind;
    RebarBar m_bar;
    LeanLines m_lines;
    std::string m_group;
    double m_width;
    DrawingParameters m_style;  // the positioning dimensions' text style and offset
    std::unique_ptr<AcDbPolyline> m_preview;
    COffsetTipDialog* m_tip = nullptr;
    HWND m_tipWindow = nullptr;
    int m_tipWidth = 0, m_tipHeight = 0;
    AcGePoint3d m_cursor;
};

// LEAN_1: one bend dragged from R.
class CSingleLeanBarJig : public CLeanBarJig {
public:
    CSingleLeanBarJig(const RebarBar& bar, AcGePoint3d R, AcGePoint3d S1, AcGePoint3d E1, AcGePoint3d S2,
                      AcGePoint3d E2, double c1, double c2, const char* groupName, double width, const DrawingParameters& style);
    void DragBar() override;
    DragStatus sampler() override;
    bool update() override;
};

// LEAN_2 and LEAN_3: the left bend (stage 0), then the right one (stage 1).
class CSymmetricLeanBarJig : public CLeanBarJig {
public:
    CSymmetricLeanBarJig(const RebarBar& bar, AcGePoint3d R, AcGePoint3d S1, AcGePoint3d E1, AcGePoint3d S2,
                         AcGePoint3d E2, double c1, double c2, const char* groupName, double width, const DrawingParameters& style);
    void DragBar() override;
    DragStatus sampler() override;
    bool update() override;
    int m_stage = 0;

protected:
    CSymmetricLeanBarJig(int kind, const RebarBar& bar, AcGePoint3d R, LeanLines lines, const char* groupName,
                         double width, const DrawingParameters& style);
};

class CAsymmetricLeanBarJig : public CSymmetricLeanBarJig {
public:
    CAsymmetricLeanBarJig(const RebarBar& bar, AcGePoint3d R, AcGePoint3d S1, AcGePoint3d E1, AcGePoint3d S2,
                          AcGePoint3d E2, AcGePoint3d S3, AcGePoint3d E3, double c1, double c2, double c3,
                          const char* groupName, double width, const DrawingParameters& style);
};

// LEAN_4: the arc's lowest point dragged along offset line 1; no tip, no dimensions.
class CArcLeanBarJig : public CLeanBarJig {
public:
    CArcLeanBarJig(const RebarBar& bar, AcGePoint3d R, AcGePoint3d S1, AcGePoint3d E1, AcGePoint3d S2,
                   AcGePoint3d E2, double c1, double c2, const char* groupName, double width, const DrawingParameters& style);
    void DragBar() override;
    DragStatus sampler() override;
    bool update() override;
    double m_bulge = 0;
};

// LEAN_5: the two bends of every positioning point, left then right, point by point.
class CMultiLeanBarJig : public CLeanBarJig {
public:
    CMultiLeanBarJig(const RebarBar& bar, int n, const AcGePoint3d* points, const EdgeLine lines[4],
                     const double covers[4], const char* groupName, double width, const DrawingParameters& style);
    void DragBar() override;
    DragStatus sampler() override;
    bool update() override;
    int m_stage = 0;
    MultiLeanBar m_shape;
};

// The detail (大样) of one stored bar, dragged into place: its shape with hooks, its label and its
// segment lengths, all in the detail's group. CRebarStyleDetailJig draws a bar whose detail is a
// stored point list; CRebarReferenceDetailJig traces the reference polylines the store names (the
// spirals, the circular stirrups and the user bars), and AppendRebarDetailAt lays such a detail at
// the origin without a drag for the parametric drawings. The shape is shown in colour 140 while
// dragged and takes the rebar colour when it is added.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "platform/db/object_id.h"
#include "platform/ed/jig.h"
#include "platform/ge/point.h"
#include "project/drawing_parameters.h"
#include "rebar/bar.h"

class AcDbPolyline;
class SteelAttribute;

// What the two detail jigs share.
class CRebarDetailJig : public AcEdJig {
public:
    ~CRebarDetailJig() override;

    DragStatus sampler() override;
    bool update() override;
    AcDbEntity* entity() const override;

    int m_valid = 0;
    int m_stage = 0;
    std::vector<AcGePoint3d> m_points;
    AcDbObjectId m_shapeId;
    std::string m_number;
    RebarBar m_bar;
    AcGePoint3d m_base, m_current;
    AcGePoint3d m_anchor, m_p2, m_p3;
    double m_h = 0;
    double m_width = 0;
    DrawingParameters m_parameters;  // the command's: the segment lengths' offsets, the notes height
    std::string m_group;

protected:
    CRebarDetailJig(const char* number, const RebarBar& bar, AcGePoint3d base, const char* group, double width,
                    const DrawingParameters& parameters);
    // The dragged shape added in the rebar colour, then its hooks and label.
    void AppendShapeAndLabel();

    std::unique_ptr<AcDbPolyline> m_shape;
    std::unique_ptr<SteelAttribute> m_preview;
};

class CRebarStyleDetailJig : public CRebarDetailJig {
public:
    // Invalid (with a message and a Ctrl+C typed ahead) when the bar has no stored points; invalid
    // without a word when it has fewer than two.
    CRebarStyleDetailJig(const char* number, const RebarBar& bar, AcGePoint3d base, const char* group, double width,
                         const DrawingParameters& parameters);
    // Drags the shape; it is placed where the drag leaves it, whatever its end.
    void DragDetail();
};

class CRebarReferenceDetailJig : public CRebarDetailJig {
public:
    // Invalid, with a message naming the bar, when the bar's reference polyline cannot be read.
    CRebarReferenceDetailJig(const char* number, const RebarBar& bar, AcGePoint3d base, const char* group,
                             double width, const DrawingParameters& parameters);
    // Drags a copy of the reference polyline (its arcs kept); 1 when placed, 0 when the drag did
    // not end with a point (nothing is added). Styles other than 9 and 14 get their segment lengths,
    // ranges where the bar's length varies.
    int DragDetail(int detailStyle);
    // The same without a drag: the copy's first vertex at the origin.
    int AppendRebarDetailAt(int detailStyle);

    AcDbObjectId m_references[3];  // A, B, C; B and C may be null

private:
    void StartShape();
    int Finish(int detailStyle);
};

// The small steps every view of a substructure member takes: the note text height, whether view
// titles are drawn, dimension and elevation-mark texts, and turning or scaling points about a base
// point.
#pragma once
#include "draw/dimension_builder.h"
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"
#include "project/drawing_parameters.h"

// The height of the note text style; a drawing without the style gives the height a text of it
// would get, so labels keep their size and place.
double NoteTextHeight(const DrawingParameters& style);
// View titles ("平面", "立面", "侧面") are left out of the bridge layout drawing.
bool ViewTitlesShown();
// A view title, the current drawing's note height above the view.
void DrawPartViewTitle(const DrawingParameters& style, AcGePoint3d at, const char* title, const char* group);

// "%.1lf" of a length in the style's dimension unit (the builder cuts a trailing ".0").
CString DimensionText(double length, const DrawingParameters& style);
// An elevation mark's text: "%.3lf" of the elevation, or "H%d" of the mark number when the
// elevations are given in the control-elevation table instead.
CString MarkText(int drawElevationTexts, double elevation, int markNumber);
// The elevation triangle with its apex at the point, then the text centred at textAt in the note
// style (it lands on 标注, which the triangle leaves current).
void DrawMarkedPoint(AcGePoint3d apex, const CString& text, AcGePoint3d textAt, const DrawingParameters& style,
                     const char* group);

// The dimensions of one view: the style's dimension style, the view's group, and each given text
// shown as it is (an empty text shows the measured length).
// A dimension that shows a member's size from its table also carries that size ("body.H": the
// component, then the table's field), so the dimension table of several piers can label it.
class ViewDimensions {
public:
    ViewDimensions(const DrawingParameters& style, const char* group);
    void Horizontal(AcGePoint3d a, AcGePoint3d b, AcGePoint3d linePoint, const CString& text,
                    const char* size = nullptr);
    void Vertical(AcGePoint3d a, AcGePoint3d b, AcGePoint3d linePoint, const CString& text,
                  const char* size = nullptr);
    // Measured along x with the extension lines at the oblique angle (skewed ends).
    void Skewed(AcGePoint3d a, AcGePoint3d b, AcGePoint3d linePoint, double oblique, const CString& text);
    // Measured along the rotation's direction, the extension lines at the oblique angle.
    void Rotated(AcGePoint3d a, AcGePoint3d b, AcGePoint3d linePoint, double rotation, double oblique,
                 const CString& text);
    void Diametric(AcGePoint3d centre, double diameter, double angle, const CString& text);

private:
    const DrawingParameters& style_;
    const char* group_;
};

// p turned by angle about centre (axis z), and p scaled about centre.
AcGePoint3d RotatedAbout(AcGePoint3d p, double angle, AcGePoint3d centre);
AcGePoint3d ScaledAbout(AcGePoint3d p, double scale, AcGePoint3d centre);

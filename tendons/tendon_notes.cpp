// The tendon details' notes.
#include "tendons/tendon_notes.h"

#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/plane_geometry.h"
#include "platform/mfc/cstring.h"

namespace {
constexpr double kNotesUpward = 1.570796326795;
}  // namespace

void TendonNotes::Text(AcGePoint3d at, const char* text, double rotation) const {
    AddText(at, text, style, group, h, rotation, -1, -1);
}

void TendonNotes::Line(AcGePoint3d a, AcGePoint3d b) const { AddLinePolyline(a, b, group, -1); }

void TendonNotes::Height(AcGePoint3d at, double level, int side) const {
    Line(at, AcGePoint3d(at.x, at.y + 3 * h * side, 0));
    CString text;
    text.Format("%.1f", at.y - level);
    Text(AcGePoint3d(at.x - 0.7 * h, at.y + 1.5 * h * side, 0), text, kNotesUpward);
}

void TendonNotes::BendMark(AcGePoint3d at, double angle, const char* format, double radius) const {
    AcGePoint3d tip;
    PolarPoint(at, angle, 9 * h, &tip);
    Line(at, tip);
    CString text;
    text.Format(format, radius);
    Text(AcGePoint3d((at.x + tip.x) / 2 - 0.7 * h, (at.y + tip.y) / 2, 0), text, angle);
}

// The nosed solid bodies' shared steps.
#include "substructure/bodies/nosed_solid_body.h"

#include <variant>
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "substructure/bodies/solid_body_shape.h"
#include "substructure/caps/cap_values.h"
#include "substructure/view_support.h"

// Accepts or refuses the cap above a nosed shaft and draws the shaft's side view. What differs
// between the kinds, namely the messages, the cap shape and the ridge line, comes in through the
// NoseForm.
int CNosedSolidBodyDrawer::CheckCapAbove(const CapInterface& cap, const NoseForm& form) const {
    CString message;
    if (Placement.BentCapType != "2类墩帽") {
        message.Format(form.capTypeMessage, PierNumber);
        ShowDataError(message);
        return 0;
    }
    const AnyCapValues above = ReadCapRecord(cap);
    const PierCap2Values* type2 = std::get_if<PierCap2Values>(&above);
    // The shape is compared only when the record holds type 2 values; with another record the
    // check passes on the cap type alone.
    if (type2 && type2->CapShape != form.capShape) {
        message.Format(form.capShapeMessage, PierNumber);
        ShowDataError(message);
        return 0;
    }
    return 1;
}

void CNosedSolidBodyDrawer::DrawNosedSide(const char* group, const NoseForm& form) {
    const AcGePoint3d Q = SideBasePoint;
    const double w = Style.ThickLineWidth;
    const double Hs = ShaftSideHeight(Placement, CapDepth);
    auto at = [&](double dx, double dy) { return AcGePoint3d(Q.x + dx, Q.y + dy, Q.z); };
    // Uses the same height Hs as the outline, so the foot point lies level with the drawn foot.
    BottomSidePoint = at(-Placement.BodyOffsetY, -Hs);

    ScopedCurrentLayer layer("桥梁");
    const NosedSolidBodySide shape = NosedSolidBodySideAt(Nose(), Hs, Q);
    AddClosedPolyline(shape.outline.data(), 4, group, w);
    if (form.ridge) AddLinePolyline(shape.ridgeTop, shape.ridgeFoot, group, w);
}

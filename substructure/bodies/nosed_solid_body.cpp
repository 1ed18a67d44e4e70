// The nosed solid bodies' shared steps.
#include "substructure/bodies/nosed_solid_body.h"

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "substructure/view_support.h"

int CNosedSolidBodyDrawer::CheckCapAbove(const CapInterface& cap, const NoseForm& form) const {
    CString message;
    if (Placement.BentCapType != "2类墩帽") {
        message.Format(form.capTypeMessage, PierNumber);
        ShowDataError(message);
        return 0;
    }
    if (cap.CapKind == 2 && cap.CapText != form.capShape) {
        message.Format(form.capShapeMessage, PierNumber);
        ShowDataError(message);
        return 0;
    }
    return 1;
}

void CNosedSolidBodyDrawer::DrawNosedSide(const char* group, const NoseForm& form) {
    const AcGePoint3d Q = SideBasePoint;
    const double B = Width, w = Style.ThickLineWidth;
    const double Hs = ShaftSideHeight(Placement, CapDepth);
    const double e = Slope != 0 ? Hs / Slope : 0;
    auto at = [&](double dx, double dy) { return AcGePoint3d(Q.x + dx, Q.y + dy, Q.z); };
    BottomSidePoint = at(-Placement.BodyOffsetY, -Hs);

    ScopedCurrentLayer layer("桥梁");
    const AcGePoint3d outline[4] = {at(B / 2, 0), at(-B / 2, 0), at(-B / 2 - e, -Hs), at(B / 2 + e, -Hs)};
    AddClosedPolyline(outline, 4, group, w);
    if (form.ridge) AddLinePolyline(Q, at(0, -Hs), group, w);
}

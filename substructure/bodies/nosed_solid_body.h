// What the solid pier bodies with a nose at each end along the cap share — the pointed
// ("尖端形截面实体式墩身") and the round-ended ("圆端形截面实体式墩身"): they sit only under a type-2
// pier cap of their own shape, all their faces batter outward with one side slope, and their side
// view is the shaft whole at the design point.
#pragma once
#include "substructure/bodies/shaft_body.h"

class CNosedSolidBodyDrawer : public CShaftBodyDrawer {
public:
    using CShaftBodyDrawer::CShaftBodyDrawer;

    // The nosed shaft's values: every kind is its own record (bodies/body_values.h).
    virtual NosedSolidBodyValues& Nose() = 0;
    ShaftValues& Shaft() override { return Nose(); }

    // What tells the two noses apart.
    struct NoseForm {
        const char* capTypeMessage;   // the cap above is not "2类墩帽" (%d: the pier)
        const char* capShape;         // the type-2 cap's shape the body needs
        const char* capShapeMessage;  // the type-2 cap is of the other shape (%d: the pier)
        bool ridge;                   // the side view shows the nose's ridge end-on
    };

protected:
    // 1 under a type-2 cap of the nose's shape; else 0 after its message, before any table is read.
    int CheckCapAbove(const CapInterface& cap, const NoseForm& form) const;
    // The whole shaft at the design point, its faces battering by Hs/m; full size whatever the
    // scale; the part below hangs BodyOffsetY to the left.
    void DrawNosedSide(const char* group, const NoseForm& form);
};

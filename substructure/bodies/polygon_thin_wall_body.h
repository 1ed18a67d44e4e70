// The body "多边形截面薄壁墩身": a wall-like body whose plan section is a polygon of up to twelve
// corners — an end block of full length at each end along the bridge, a narrower middle part and
// sloped transitions between them — with an optional step at the top of the first end, from
// [多边形截面薄壁墩身信息表]. Its plan edges run hidden where the cap above stands on them; it draws
// the shaft whole in every view and has no dimensions.
#pragma once
#include "substructure/bodies/shaft_body.h"
#include "substructure/caps/cap_footprint.h"

class CPolygonThinWallBodyDrawer : public CShaftBodyDrawer {
public:
    CPolygonThinWallBodyDrawer(int pierNumber, const PierPlacement& placement);

    // Reads the ten values, normalises the step (K, J) in memory and writes the height back.
    int ReadData(CDaoDatabase* db, CapInterface cap) override;
    void DrawPlan(double scale, double rotation, const char* group) override;
    // The outline scaled by scale about the base point.
    void DrawElevation(double scale, double rotation, const char* group) override;
    void DrawSide(double scale, double rotation, double topElevation, const char* group) override;
    void SetUpperInterface(const BodyInterface& record) override;
    BodyInterface* GetLowerInterface(BodyInterface* out, int* pierOut) override;

    // The twelve corners of the section in plan about P, unturned, in drawing order.
    std::array<AcGePoint3d, 12> PlanCorners(AcGePoint3d P) const;
    // The section's whole length along the bridge.
    double SectionLength() const { return E1 + T1 + M + T2 + E2; }

    double L = 0;   // across the bridge (along the cap)
    double t = 0;   // side offset: the middle part is L - 2t long; negative widens it
    double E1 = 0, E2 = 0;  // end blocks along the bridge, first and second end
    double T1 = 0, T2 = 0;  // transitions next to them
    double M = 0;           // the middle part
    double K = 0;           // the top step's length from the first end
    double J = 0;           // the top step's height: positive rises above the top, negative lies below
    CapFootprint Footprint{};
};

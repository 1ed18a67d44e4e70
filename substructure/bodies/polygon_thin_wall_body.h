// The body "多边形截面薄壁墩身": a wall-like body whose plan section is a polygon of up to twelve
// corners — an end block of full length at each end along the bridge, a narrower middle part and
// sloped transitions between them — with an optional step at the top of the first end, from
// [多边形截面薄壁墩身信息表]. Its plan edges run hidden where the cap above stands on them; it draws
// the shaft whole in every view and has no dimensions.
#pragma once
#include "substructure/bodies/shaft_body.h"
#include "substructure/caps/cap_footprint.h"

class CPolygonThinWallBodyDrawer : public CShaftBodyDrawer, public PolygonThinWallBodyValues {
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
    ShaftValues& Shaft() override { return *this; }

    // The twelve corners of the section in plan about P, unturned, in drawing order (its shape,
    // bodies/wall_shape.h).
    std::array<AcGePoint3d, 12> PlanCorners(AcGePoint3d P) const;

    CapFootprint Footprint{};
};

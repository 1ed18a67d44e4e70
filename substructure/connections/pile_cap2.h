// The connection "2类承台": a row of n pile-cap blocks across the pier, one after another along x,
// joined over each gap by two parallel walls set back from the block faces, from [②类承台信息表].
// Its plan edges run hidden where the cap above stands on them, as the type-1 pile cap's do.
#pragma once
#include <vector>
#include "substructure/caps/cap_footprint.h"
#include "substructure/component_drawer.h"

class CPileCap2Drawer : public CConnectDrawer {
public:
    CPileCap2Drawer(int pierNumber, const PierPlacement& placement);

    // The block count is read as a whole number ("2.7" is 2) and must be at least 2.
    int ReadData(CDaoDatabase* db, CapInterface cap) override;
    // In the layout plan the outline, the holes and the point the piles hang from turn together.
    void DrawPlan(double scale, double rotation, const char* group) override;
    void DrawElevation(double scale, double rotation, const char* group) override;
    void DrawSide(double scale, double rotation, double topElevation, const char* group) override;
    void ComputeLowerInterface() override;
    void SetUpperInterface(const ConnectInterface& record) override;
    ConnectInterface* GetLowerInterface(ConnectInterface* out, int* pierOut) override;

    // The plan outline about P, unturned: 8n - 4 points, the tops of the blocks left to right with
    // the set-back walls over each gap, then the bottoms right to left.
    std::vector<AcGePoint3d> PlanOutline(AcGePoint3d P) const;
    // The space between the two walls over gap i (0 … n - 2), about P, unturned.
    std::array<AcGePoint3d, 4> PlanHole(AcGePoint3d P, int i) const;
    // The blocks' width across: the two walls, their spacing and set-backs.
    double BlockWidth() const { return 2 * (SetBack + WallThickness) + WallSpacing; }
    // The x of block i's centre from the base point.
    double BlockOffset(int i) const { return -(BlockCount - 1) * (BlockLength + Gap) / 2 + i * (BlockLength + Gap); }

    int BlockCount = 0;        // n
    double BlockLength = 0;    // a, along x
    double Gap = 0;            // g, between blocks
    double SetBack = 0;        // e, of the walls from the block faces
    double WallThickness = 0;  // t
    double WallSpacing = 0;    // s, between the two walls
    double Thickness = 0;      // H
    double Skew = 0;           // θ, radians
    CapFootprint Footprint{};
};

// The type-1 pier cap beam ("1类墩帽"): a straight rectangular cap beam on top of a pier, with an
// optional chamfer along its four bottom edges and an optional shear block (挡块) standing on its
// top near each end. Read from [①类帽梁信息表]; the head of the cap family.
#pragma once
#include "substructure/component_drawer.h"

class CPierCap1Drawer : public CBentCapDrawer {
public:
    CPierCap1Drawer(int pierNumber, const PierPlacement& placement);

    int ReadData(CDaoDatabase* db) override;
    void DrawPlan(double scale, double rotation, const char* group) override;
    void DrawElevation(double scale, double rotation, const char* group) override;
    void DrawSide(double scale, double rotation, double topElevation, const char* group) override;
    void ComputeLowerInterface() override;
    void SetUpperInterface(const CapInterface& record) override;
    CapInterface* GetLowerInterface(CapInterface* out, int* pierOut) override;

    // In the order of CapValues.
    double CapLength = 0;          // L, along the cap axis (across the bridge)
    double CapWidth = 0;           // B, square to the axis
    double CapHeight = 0;          // H
    double ChamferLength = 0;      // cL, at the two end faces
    double ChamferHeight = 0;      // cH, of every bottom chamfer
    double ChamferWidth = 0;       // cW, along the two long faces
    double BlockThickness = 0;     // t
    double BlockHeight = 0;        // hB, above the top at the block's centre line
    double LeftBlockSetback = 0;   // eL; negative: no left block
    double RightBlockSetback = 0;  // eR; negative: no right block
    double CapSkewAngle = 0;       // A, radians
    double CapGradient = 0;        // G, %
};

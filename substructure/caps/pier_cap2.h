// The type-2 pier cap beam ("2类墩帽"): the cap of a solid pier whose plan has a straight middle
// part and a round ("圆端形帽梁") or pointed ("尖端形帽梁") end on each side, with an optional shear
// block near each end, from [②类帽梁信息表]. The solid bodies under it check its shape.
#pragma once
#include "substructure/component_drawer.h"

class CPierCap2Drawer : public CBentCapDrawer {
public:
    CPierCap2Drawer(int pierNumber, const PierPlacement& placement);

    // A round-ended cap's ends are half-circles of the cap's width, whatever R the table holds.
    int ReadData(CDaoDatabase* db) override;
    void DrawPlan(double scale, double rotation, const char* group) override;
    void DrawElevation(double scale, double rotation, const char* group) override;
    void DrawSide(double scale, double rotation, double topElevation, const char* group) override;
    void ComputeLowerInterface() override;
    // The shape travels as CapText (CapValues[0] stays 0).
    void SetUpperInterface(const CapInterface& record) override;
    CapInterface* GetLowerInterface(CapInterface* out, int* pierOut) override;

    // The half length, centre to tip.
    double HalfLength() const { return MiddleLength / 2 + EndLength; }

    // In the order of CapValues.
    CString CapShape;
    double EndLength = 0;          // R, each end beyond the straight part, along the cap axis
    double MiddleLength = 0;       // M
    double CapWidth = 0;           // B
    double CapHeight = 0;          // H
    double BlockThickness = 0;     // t, along the cap axis
    double BlockHeight = 0;        // hB, above the top at the block's centre line
    double LeftBlockSetback = 0;   // eL, from the left tip; negative: no left block
    double RightBlockSetback = 0;  // eR, from the right tip; negative: no right block
    double CapSkewAngle = 0;       // A, radians
    double CapGradient = 0;        // G, %
};

// The type-3 pier cap beam ("3类墩帽"): a cap beam of stepped section, a high part and beside it a
// lower ledge across its width, so that two spans with bearings at different levels rest on one
// cap; shear blocks may stand on either, from [③类帽梁信息表].
#pragma once
#include <array>
#include "substructure/component_drawer.h"

class CPierCap3Drawer : public CBentCapDrawer {
public:
    CPierCap3Drawer(int pierNumber, const PierPlacement& placement);

    // A cap without a step (c4 = c5) or without one of its parts is the type-1 cap's to draw.
    int ReadData(CDaoDatabase* db) override;
    void DrawPlan(double scale, double rotation, const char* group) override;
    void DrawElevation(double scale, double rotation, const char* group) override;
    void DrawSide(double scale, double rotation, double topElevation, const char* group) override;
    // One control point, the cap top at the centre ("H1").
    void ComputeLowerInterface() override;
    void SetUpperInterface(const CapInterface& record) override;
    CapInterface* GetLowerInterface(CapInterface* out, int* pierOut) override;

    // c1 … c16 in the table's order: c1 the length; c2, c3 the widths of the high part and the
    // ledge; c4, c5 their heights; c6, c7, c8 the bottom chamfer along the axis, up and across;
    // c9, c10 the high part's blocks' thickness and height, c11, c12 their setbacks from the left
    // and right end (negative: no block); c13 … c16 the same for the ledge's blocks.
    std::array<double, 16> c{};
    double CapSkewAngle = 0;  // A, radians
    double CapGradient = 0;   // G, %
};

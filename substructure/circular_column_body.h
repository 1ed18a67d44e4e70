// The body "圆形截面柱式墩身": a row of equal circular columns under the cap, spaced evenly along it
// (across the bridge), from [圆形截面柱式墩身信息表]. The head of the column and solid bodies.
#pragma once
#include "substructure/component_drawer.h"

class CCircularColumnBodyDrawer : public CPierBodyDrawer {
public:
    CCircularColumnBodyDrawer(int pierNumber, const PierPlacement& placement);

    // Reads n, D, H, S, replaces the stored height by the one the placement leaves under the cap
    // (written back) and validates.
    int ReadData(CDaoDatabase* db, CapInterface cap) override;
    void DrawPlan(double scale, double rotation, const char* group) override;
    void DrawElevation(double scale, double rotation, const char* group) override;
    void DrawSide(double scale, double rotation, double topElevation, const char* group) override;
    void ComputeLowerInterface() override;
    void SetUpperInterface(const BodyInterface& record) override;
    BodyInterface* GetLowerInterface(BodyInterface* out, int* pierOut) override;

    // The x of column i from the base point: the columns lie symmetrically about it.
    double ColumnOffset(int i) const { return -(ColumnCount - 1) * Spacing / 2 + i * Spacing; }

    int ColumnCount = 0;    // n
    double Diameter = 0;    // D, cm
    double Height = 0;      // H, the first column from the cap's underside to its foot, cm
    double Spacing = 0;     // S, centre to centre, cm
    // From the cap above: its width along the bridge (compared with D in plan) and its depth.
    double CapWidth = 0;    // Wc
    double CapDepth = 0;    // Dc
};

// The cap's width along the bridge (Wc) and its depth (Dc) by the cap's kind; both 0 without a cap.
void CapWidthAndDepth(const CapInterface& cap, double* width, double* depth);

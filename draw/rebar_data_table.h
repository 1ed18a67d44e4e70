// The physical data of reinforcing bars by nominal diameter and grade: outer and inner diameter,
// unit weight, hook allowances and bend deductions, as one constant table, and its lookups.
#pragma once

struct RebarSpecRow {
    int diameter;         // nominal, mm
    int grade;            // 0 plain bar (光圆钢筋Ⅰ级), 1 ribbed bar (螺纹钢筋Ⅱ级)
    double outerDiameter;  // mm
    double innerDiameter;  // mm
    double unitWeight;     // kg/m
    double hook90;         // cm
    double hook135;        // cm
    double hook180;        // cm
    double bend45;         // cm
    double bend90;         // cm
};

inline constexpr int kRebarSpecCount = 32;
extern const RebarSpecRow RebarSpecTable[kRebarSpecCount];

// The first row whose diameter equals the value exactly and whose grade matches; 0 (the plain 6 mm
// bar) when none does, so a diameter outside the table reads as that bar.
int FindRebarRow(double diameter, int grade);
// That row itself.
const RebarSpecRow& FindRebarSpec(double diameter, int grade);
double GetRebarOuterDiameter(double diameter, int grade);
double GetRebarUnitWeight(double diameter, int grade);

// The bar data table (diameters, weights, hooks, bends) and its lookups. The values are the table's
// data as drawings have always used them, among them the 135° hook of the plain 20 mm bar (8.4) and the zero hook
// allowances of ribbed bars other than the 90° hook from 10 mm up.
#include "draw/rebar_data_table.h"

const RebarSpecRow RebarSpecTable[kRebarSpecCount] = {
    {6, 0, 6, 6, 0.222, 2.1, 2.9, 3.8, 0, 0.5},
    {6, 1, 6.75, 5.75, 0.222, 0, 0, 0, 0, 0},
    {7, 0, 7, 7, 0.302, 2.5, 3.4, 4.4, 0, 0.5},
    {7, 1, 7.75, 6.75, 0.302, 0, 0, 0, 0, 0},
    {8, 0, 8, 8, 0.395, 2.8, 3.9, 5, 0, 0.6},
    {8, 1, 9, 7.5, 0.395, 0, 0, 0, 0, 0},
    {9, 0, 9, 9, 0.499, 3.2, 4.4, 5.6, 0, 0.7},
    {9, 1, 10, 8.5, 0.499, 0, 0, 0, 0, 0},
    {10, 0, 10, 10, 0.617, 3.5, 4.9, 6.3, 0, 0.8},
    {10, 1, 11.3, 9.3, 0.617, 4.2, 0, 0, 0, 1.3},
    {12, 0, 12, 12, 0.888, 4.2, 5.8, 7.5, 0.5, 0.9},
    {12, 1, 13, 11, 0.888, 5.1, 0, 0, 0.5, 1.5},
    {14, 0, 14, 14, 1.21, 4.9, 6.8, 8.8, 0.6, 1.1},
    {14, 1, 15.5, 13, 1.21, 5.9, 0, 0, 0.6, 1.8},
    {16, 0, 16, 16, 1.58, 5.6, 7.8, 10, 0.7, 1.2},
    {16, 1, 17.5, 15, 1.58, 6.7, 0, 0, 0.7, 2.1},
    {18, 0, 18, 18, 2, 6.3, 8.8, 11.3, 0.8, 1.4},
    {18, 1, 20, 17, 2, 7.6, 0, 0, 0.8, 2.3},
    {20, 0, 20, 20, 2.47, 7, 8.4, 12.5, 0.9, 1.5},
    {20, 1, 22, 19, 2.47, 8.4, 0, 0, 0.9, 2.6},
    {22, 0, 22, 22, 2.98, 7.7, 10.7, 13.8, 0.9, 1.7},
    {22, 1, 24, 21, 2.98, 9.3, 0, 0, 0.9, 2.8},
    {25, 0, 25, 25, 3.85, 8.8, 12.2, 15.6, 1.1, 1.9},
    {25, 1, 27, 24, 3.85, 10.5, 0, 0, 1.1, 3.2},
    {28, 0, 28, 28, 4.83, 9.8, 13.6, 17.5, 1.2, 2.1},
    {28, 1, 30, 26.5, 4.83, 11.8, 0, 0, 1.2, 3.6},
    {32, 0, 32, 32, 6.31, 11.2, 15.6, 20, 1.4, 2.4},
    {32, 1, 34.5, 30.5, 6.31, 13.5, 0, 0, 1.4, 4.1},
    {36, 0, 36, 36, 7.99, 12.6, 17.5, 22.5, 1.5, 2.7},
    {36, 1, 39.5, 34.5, 7.99, 15.2, 0, 0, 1.5, 4.6},
    {40, 0, 40, 40, 9.87, 14, 19.5, 25, 1.7, 3},
    {40, 1, 43.5, 38.5, 9.87, 16.8, 0, 0, 1.7, 5.2},
};

int FindRebarRow(double diameter, int grade) {
    for (int i = 0; i < kRebarSpecCount; ++i)
        if (static_cast<double>(RebarSpecTable[i].diameter) == diameter && RebarSpecTable[i].grade == grade) return i;
    return 0;
}

const RebarSpecRow& FindRebarSpec(double diameter, int grade) { return RebarSpecTable[FindRebarRow(diameter, grade)]; }

double GetRebarOuterDiameter(double diameter, int grade) { return FindRebarSpec(diameter, grade).outerDiameter; }

double GetRebarUnitWeight(double diameter, int grade) { return FindRebarSpec(diameter, grade).unitWeight; }

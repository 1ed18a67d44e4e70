// The stake and coordinate query commands of the route: StakeElev (已知点求桩号高程), Stake2Pt
// (已知桩号求线上点), Coord (已知点求大地坐标), Coord2Pt (已知大地坐标求点) and Perp (过点(桩号)做垂线).
// They answer on the command line and label the plan with leader notes; StakeElev and Coord can
// also write their answers to a text file (a header line, tab-separated lines, CR LF, code page 936).
//
// Plan points are drawing units (centimetres); stakes, distances, coordinates and elevations metres.
// Each command reads the alignment once for its whole run.
#pragma once

void StakeElev();
void Stake2Pt();
void Coord();
void Coord2Pt();
void Perp();

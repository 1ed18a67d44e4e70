// A spiral wound along a run of its member (a column's height; a pile's length from its cap down to
// its bare foot), dense over a zone at the top of the run (and one at its foot, a column's) at the
// dense pitch and at the normal pitch between. Zones that together are longer than the run leave it
// no normal zone: the whole run is dense, the top zone as the row gives it (no longer than the run)
// and the foot zone what is left under it. Every sheet that winds such a spiral lays its zones by
// this one rule, draws and schedules what it gives, and says where it shortens a zone.
#pragma once
#include <string>

struct SpiralZones {
    double top = 0, foot = 0, normal = 0;  // cm along the run
    bool shortened = false;                // the row's zones were longer than the run
};

SpiralZones ZonesAlong(double run, double top, double foot);

// The length of the spiral (cm) over its zones, on a circle of circumference `C`, each zone's turns
// at its pitch along it, and `endTurns` whole turns more.
double SpiralLengthOver(const SpiralZones& zones, double C, double densePitch, double normalPitch, int endTurns);

// What a sheet says where it shortened the zones: "<member>：<table>的<zones>之和<sum>大于<run>，
// 全段螺旋筋按加密螺距<pitch>绘制并计入钢筋明细表（<laid>）。", the fields named as the caller gives
// them ("TopDenseLength（上端加密区长）100与BottomDenseLength（下端加密区长）100"; one zone without
// "之和"), `laid` what it drew ("上端加密区100，下端加密区50").
std::string ShortenedZonesLine(const std::string& member, const char* table, const std::string& zones, double sum,
                               const std::string& run, double densePitch, const std::string& laid);

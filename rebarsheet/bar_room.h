// Bars seen in one section of a member stand their own diameter apart at least, clear: between two
// bars' outer faces at least the larger of their two nominal diameters. Bars closer than that, and
// bars running through each other, cannot be placed as a sheet draws them: every sheet that draws
// such a section refuses it by this one rule, saying which bars, from which table, and the room left.
//
// Lengths in cm.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "draw/number_text.h"
#include "draw/refusal.h"
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"
#include "rebarsheet/member_rebar_frame.h"

// The clear room two bars of these nominal diameters need: the larger of the two.
double BarRoomNeeded(double diameterA, double diameterB);
// The clear distance between neighbours of `count` bars of outer diameter `outer` standing evenly
// round a circle of `radius` (their axes).
double RingClear(int count, double radius, double outer);
// The clear distance between the two nearest of bars of outer diameter `outer` at the places given
// (a large number for fewer than two bars).
double LeastClear(const std::vector<AcGePoint2d>& bars, double outer);

// A run of bars laid from a spacing (a row's spacing between their axes, or a size shared out among a
// count of spaces): the least spacing that leaves a bar of this outer and nominal diameter (mm) the
// clear room a bar needs beside its neighbour, in cm: the outer diameter and BarRoomNeeded.
double LeastRunSpacing(double outerMm, double nominalMm);
// The refusal in the one form where `spacing` (cm, the field's value or the spacing the field makes,
// `made`, where it is not itself the spacing) is less than LeastRunSpacing: naming the field, its
// value, the bars and the least spacing that draws; none where it draws. Every sheet that lays a run of bars
// from a spacing holds it to this rule.
struct BarRun {
    const char* field;    // "ax（横向间距）"
    double value;         // as the row holds it
    double spacing;       // the spacing between the bars' axes it makes (the value itself for a spacing)
    const char* bars;     // "N1钢筋"
    double nominalMm, outerMm;
};
std::optional<Refusal> BarRunRefusal(const CString& member, const char* table, const BarRun& run,
                                     const CString& change = "");

// What a designer changes for bars too close, where nothing more particular is said.
inline constexpr const char* kBarRoomChange = "请减少钢筋根数或减小钢筋直径，或加大钢筋间距或构件尺寸。";
// The refusal where `clear` leaves two bars of the diameters less than their room, else none:
// "数据错误：<member><what>，净距仅…cm，小于钢筋直径…cm，不能绘图。" and what a designer changes, a
// negative room said to be bars through each other. `what` names the bars as the tables give them:
// the tables, the fields by their meaning and their values.
std::optional<Refusal> BarRoomRefusal(const std::string& member, const std::string& what, double clear, double diameterA,
                                      double diameterB, const char* change = kBarRoomChange);

// A member's main bars round its circle, as its row gives them, each with its field: the count
// ("主筋根数", "MainBarCount（主筋根数）"), the bars' diameter (mm), the member's diameter (cm).
struct RingOfBars {
    RowSize count, diameter, ring;
};
// No more of them than stand side by side round the member's circle (32767 of them drew for
// seconds): where they do not, the refusal in the one form (rebarsheet/member_rebar_frame.h) of the
// count, "数据错误：…的主筋根数为200，200根主筋（主筋直径28mm）并排长于桩径150的圆周，不能用于绘图。
// 请修改主筋根数。" with `change` where given; else none.
std::optional<Refusal> RingOfBarsRefusal(const CString& member, const char* table, const RingOfBars& ring,
                                         const CString& change = "");

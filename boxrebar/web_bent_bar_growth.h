// A web's bent bar on a curved or skewed girder. In plan a web beside the route runs longer (outside
// the curve) or shorter (inside it) than the elevation draws it, by what the route turns through along
// each stretch of it: on a spiral a metre of web grows more where the curve is sharper. A support
// whose line crosses the girder at a skew stands further along (or back) in a web right of the route,
// by its distance from the route over the skew's tangent, and the bends laid out from it move with
// it: a span's run across its middle takes what its supports' moves add. Each piece of a bent bar,
// its runs along the bottom or the top, its tails and its sloped legs alike, takes the run of its own
// stretch of web and keeps its rise.
#pragma once
#include <vector>

#include "boxrebar/box_section_record.h"
#include "boxrebar/girder_turn.h"
#include "platform/ge/point.h"

// A support's line across the girder: its station (cm from the girder's start, on the route) and its
// angle to the route (degrees, 90 square). The girder's ends are supports too.
struct SupportLine {
    double station = 0;
    double skew = 90;
};

// How far along a line `right` cm right of the route (a web, a tendon) the support's line crosses it
// beyond its station (cm, negative: before it): right / tan skew, 0 for a square support. The one
// measure of where a skewed support or girder end stands beside the route, for every box sheet.
double SupportLineShift(const SupportLine& s, double right);

// The girder's support lines: its start, the pier of every span after the first, its end; stations
// from the girder's start.
std::vector<SupportLine> GirderSupportLines(const std::vector<BoxSectionRecord>& spans);

// The route's turn along the girder of the spans, from its start to its end, as every box sheet's
// lengths follow it. Where [平曲线资料表] cannot give it, none (a straight girder's), and the terminal
// says so with what is then measured straight (`asStraight`: "预应力钢束长度按直线梁计算"). No spans,
// no turn and no word.
GirderTurn GirderTurnOf(CDaoDatabase* db, const std::vector<BoxSectionRecord>& spans, const char* asStraight);

// The station along a web `right` cm right of the route that stands abreast of the route's station x:
// x carried along by the web's growth from the girder's start (its curve) and by the shift of the
// support nearest x.
double WebStation(double x, const GirderTurn& turn, const std::vector<SupportLine>& supports, double right);

// The bar laid along its web `right` cm right of the route: every vertex carried along by the web's
// growth between the bar's first vertex and it. girderStart: the x of the girder's start in the bar's
// frame (the stations are x less it). On a straight girder square to its supports, the bar as drawn.
std::vector<AcGePoint3d> BarAlongWeb(const std::vector<AcGePoint3d>& bar, const GirderTurn& turn,
                                     const std::vector<SupportLine>& supports, double right, double girderStart);

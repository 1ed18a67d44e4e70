// Where the bent bars of a web skeleton run in the girder's elevation: each entry of the rebar row's
// bent-bar text laid out span by span over the elevation's outline, as the skeleton draws it and as
// a cross-section cuts it. A bar with span parts and parts over the inner supports is one bar along
// the girder (low in the spans, high over the inner supports); with span parts only it is one piece a
// span ("A", "B", …), low in the middle and rising to the top at both ends; with support parts only
// one piece over each inner support.
//
// A bar low in a span stands on the bottom chord and on the span bars of the entries before it; a
// bar high over an inner support hangs from the top chord under the support bars of the entries
// after it; at the girder's ends the bars rise to just under the top chord.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "boxrebar/box_rebar_table.h"
#include "boxrebar/section_shape.h"

// One drawn bar: its mark's tail after the entry's letter and web number ("" for a bar along the
// whole girder, "A", "B", … for the pieces), its vertices, and the legs its label stands by.
struct BentBarRun {
    std::string tail;
    BoxPointList points;
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> labelLegs;
};

// The runs of every entry (none for an entry with neither flag), and the support lines (the
// bearings at the girder's ends and the inner supports from the left) followed by the bends' x, from
// which the skeleton detail dimensions the bends.
struct BentBarLayout {
    std::vector<std::vector<BentBarRun>> entries;
    std::vector<double> supportsAndBends;
    std::size_t supports = 0;
};

// The layout over the elevation outline's corners (four a span from its bottom right: bottom right,
// bottom left, top left, top right), the bearings startBearing and endBearing in from the girder's
// ends; none where the outline is not four points a span.
BentBarLayout LayOutBentBars(const BoxPointList& corners, const BoxRebarTable& t, double startBearing,
                             double endBearing);

// The elevation's corners of a girder of constant depth from its spans' lengths and depths, from
// x = 0 at the girder's start and y = 0 at its soffit.
BoxPointList GirderElevationCorners(const std::vector<double>& lengths, const std::vector<double>& depths);

// The station of a section of span s (0-based) in the elevation: position -1 its left support line,
// 1 its right one, 0 the middle between them (the girder's ends support at the bearings). None for a
// span outside the layout.
std::optional<double> SectionStation(const BentBarLayout& layout, std::size_t span, int position);

// Where a run crosses the upright at x: its height there, none where it does not reach x.
std::optional<double> RunHeightAt(const BentBarRun& run, double x);

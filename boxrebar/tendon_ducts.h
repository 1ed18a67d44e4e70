// Where a box girder's ducts stand in a cross-section: the tendon sheet's sections draw them here, and
// every other sheet that shows a duct (the support diaphragm) takes them from here, so that no two
// sheets place one duct apart.
#pragma once
#include <cstddef>
#include <vector>

#include "boxrebar/tendon_records.h"

struct BoxDuct {
    std::size_t tendon = 0;  // its place in the girder's list; the sheets label it tendon + 1
    double offset = 0;       // cm from the girder's centre line, left positive
    double height = 0;       // cm above the girder's bottom
    double radius = 0;       // the duct's own, cm
    // The tendon does not reach the station: it is anchored beyond it (on a skewed end face past a
    // section square to the centre line), and the duct stands where it is anchored.
    bool beyond = false;
};

// The ducts the girder's tendons (as read, carried onto the support lines) pass at the station, cm
// from the girder's start along its centre line: each where its elevation and plan put it there.
// A tendon that begins or ends past the station, its anchor no further from it than `beyond` cm (the
// reach of a skewed end face past a section square to the centre line), is given too, at its
// anchor; any other that does not pass the station is left out.
std::vector<BoxDuct> BoxDuctsAt(const BoxTendons& tendons, double station, double beyond = 0);

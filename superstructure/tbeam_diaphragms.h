// Where a T-beam's diaphragms stand in the half beam that the general drawing shows (from the left
// end to the symmetry line at mid-span). The diaphragms are spaced evenly from DistToDiaphragm at
// one end to DistToDiaphragm at the other, (L - 2 D) / (N - 1) apart; an odd count puts one at
// mid-span, which the half views draw as its left half.
//
// A single diaphragm has no spacing: it stands at DistToDiaphragm from the end and none stands at
// mid-span, so the views show it as one full diaphragm and draw no spacing dimension.
#pragma once
#include <vector>

struct HalfBeamDiaphragms {
    // Distances from the beam end to the axes of the full diaphragms of the half, in order.
    std::vector<double> stations;
    // Whether one stands at mid-span (drawn as its left half).
    bool atMidSpan = false;
    // The spacing; 0 when there is none (fewer than two diaphragms).
    double spacing = 0;
};

HalfBeamDiaphragms DiaphragmsInHalf(double beamLength, double distToDiaphragm, int count);

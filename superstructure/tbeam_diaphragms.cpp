#include "superstructure/tbeam_diaphragms.h"

HalfBeamDiaphragms DiaphragmsInHalf(double beamLength, double distToDiaphragm, int count) {
    HalfBeamDiaphragms half;
    if (count <= 0) return half;
    if (count == 1) {
        half.stations.push_back(distToDiaphragm);
        return half;
    }
    half.spacing = (beamLength - 2 * distToDiaphragm) / (count - 1);
    // count / 2 full diaphragms, the middle one of an odd count being the mid-span one.
    const int full = count % 2 == 0 ? count / 2 : (count - 1) / 2;
    for (int j = 0; j < full; ++j) half.stations.push_back(distToDiaphragm + j * half.spacing);
    half.atMidSpan = count % 2 == 1;
    return half;
}

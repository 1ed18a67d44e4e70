// Object snaps (acedOsnap): a point brought onto the geometry of the entities under the aperture
// (APERTURE drawing units either side of the point). Modes, comma-separated, each by its first
// three letters or more: END, MID, CEN, INT, NEA, PER (from LASTPOINT), QUA, INS, NOD, NON.
// The snapped point is the nearest to the given point among those the modes offer.
#pragma once
#include "platform/db/resbuf.h"

// RTNORM with the snapped point; RTERROR when no entity under the aperture offers one (or the
// modes name nothing).
int acedOsnap(const ads_point pt, const char* mode, ads_point result);

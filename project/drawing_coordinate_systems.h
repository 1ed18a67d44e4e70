// The coordinate frames of the current drawing: the plan frame that places survey points of the
// route in the plan, and the elevation origin of the layout elevation.
#pragma once

struct DrawingCoordinateSystems {
    double GCSX = 0.0;  // plan origin, metres
    double GCSY = 0.0;
    double GCSA = 0.0;  // plan rotation, radians
    double SECSX = 0.0;  // elevation origin, drawing units
    double SECSY = 0.0;
};

// Whether the elevation origin holds a value someone gave it: a new drawing row holds (0, 0), which
// sets nothing.
inline bool ElevationOriginGiven(const DrawingCoordinateSystems& cs) {
    return cs.SECSX > 1e-6 || cs.SECSX < -1e-6 || cs.SECSY > 1e-6 || cs.SECSY < -1e-6;
}

// The current drawing's frames (a member of the base's state object, project_state.h).
extern DrawingCoordinateSystems& g_DrawingCoordinateSystems;

// What the hollow-slab tests start from: the T-beam tests' drawing (hidden-line and axis layers,
// views of a group's dimensions and texts), the slab project's two square slab types as records and
// a small project of hollow-slab spans.
#pragma once
#include "superstructure/slab_dimensions.h"
#include "tests/superstructure/tbeam_fixture.h"

// The slab project's square 16 m slabs: 80 high, 99 wide at the underside, two vertical arc-ended
// cavities 40 apart; the edge slab's cantilever reaches 25 beyond the underside.
SlabDimensions DemoMiddleSlab();
SlabDimensions DemoEdgeSlab();

// Rows of one hollow-slab bridge (code page 936): spans 1 to 3 of six slabs at 100 on a one-piece
// deck 3 m either side of the route with a 2 % crossfall, the demo slab types, piers 0 to 3 at
// K0+100, +116, +132, +148 and a level profile at 50 m.
extern const char* const kSlabProject;

using SlabTest = TBeamTest;

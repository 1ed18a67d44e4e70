// The cap beams' elevation outline and its blocks' chain (origin at the top-left corner of the beam
// body, y up): the top over two stopper blocks, down the right end and its chamfer, back along the
// bottom and up the left chamfer.
#pragma once
#include <vector>

#include "caprebar/dimension_chain.h"
#include "platform/ge/point.h"

// Two stopper blocks on a top run: thickness, height, the edges from the block to the left and the
// right end.
struct StopperBlocks {
    double thickness = 0, height = 0, left = 0, right = 0;
};

// The top run from the left end, up and down over the two blocks, starting at y: 10 vertices.
std::vector<AcGePoint3d> BlockRun(double y, double L, const StopperBlocks& blocks);
// The closed outline: 14 vertices (a block or a chamfer of 0 leaves vertices on each other).
std::vector<AcGePoint3d> BeamElevationOutline(double L, double H, double chamferLength, double chamferHeight,
                                              const StopperBlocks& blocks);
// The chain over two blocks, extension points at y: the edges when not 0, the blocks when they have
// a thickness, the run between them always.
void BlockChain(DimensionChain& chain, double y, double L, const StopperBlocks& blocks);

/*
 * Lays out the beam's elevation from one set of x stations: the outline extends the block run, and
 * the dimension chain works out the same stations again, so a change to the block layout belongs
 * in both.
 */
#include "caprebar/beam_elevation_outline.h"

namespace {

AcGePoint3d At(double x, double y) { return AcGePoint3d(x, y, 0); }

}  // namespace

std::vector<AcGePoint3d> BlockRun(double y, double L, const StopperBlocks& b) {
    const double t = b.thickness, h = b.height, left = b.left, right = b.right;
    return {At(0, y),         At(left, y),          At(left, y + h),          At(left + t, y + h),
            At(left + t, y),  At(L - right - t, y), At(L - right - t, y + h), At(L - right, y + h),
            At(L - right, y), At(L, y)};
}

std::vector<AcGePoint3d> BeamElevationOutline(double L, double H, double chamferLength, double chamferHeight,
                                              const StopperBlocks& blocks) {
    std::vector<AcGePoint3d> p = BlockRun(0, L, blocks);
    // The run ends at the top right corner, so these points go on clockwise; with H 150 and
    // chamferHeight 60 the right end stops at y = -90.
    p.push_back(At(L, -(H - chamferHeight)));
    p.push_back(At(L - chamferLength, -H));
    p.push_back(At(chamferLength, -H));
    p.push_back(At(0, -(H - chamferHeight)));
    return p;
}

void BlockChain(DimensionChain& chain, double y, double L, const StopperBlocks& b) {
    const double t = b.thickness, left = b.left, right = b.right;
    // A skipped piece has zero length, so the remaining pieces still join end to end.
    if (left != 0) chain.Add(At(0, y), At(left, y));
    if (t != 0) chain.Add(At(left, y), At(left + t, y));
    chain.Add(At(left + t, y), At(L - right - t, y));
    if (t != 0) chain.Add(At(L - right - t, y), At(L - right, y));
    if (right != 0) chain.Add(At(L - right, y), At(L, y));
}

// CBSLD3 and CBSLD4: the two commands are one procedure on different rows: choose the row, take
// its section outline, sweep it along the beam, cut the chamfers, put the solid in its group and
// print what its mass properties say. The outline's lines and the region are working objects only.
#include "caprebar/cap_beam_solids.h"

#include <array>
#include <memory>
#include <optional>

#include "caprebar/invt_cap_beam_layout.h"
#include "caprebar/invt_cap_beam_rebar.h"
#include "caprebar/t_cap_beam_layout.h"
#include "draw/layers.h"
#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "draw/point_input.h"
#include "platform/db/line.h"
#include "platform/db/region.h"
#include "platform/db/solid3d.h"
#include "platform/ed/print.h"
#include "rebarsheet/member_rebar_frame.h"
#include "shell/rebar_sheet.h"
#include "project/refusals.h"

namespace {

const MemberRebarTexts kTSolidTexts = {"", "生成双柱墩帽梁(T形截面)三维实体", "\n没有建立双柱墩帽梁钢筋布置信息。",
                                       nullptr, nullptr, nullptr};
const MemberRebarTexts kInvertedTSolidTexts = {"", "生成双柱墩帽梁(倒T形截面)三维实体",
                                               "\n没有建立倒T形截面双柱墩帽梁钢筋布置信息。", nullptr, nullptr, nullptr};

// The first region the closed outline bounds, or null.
std::unique_ptr<AcDbRegion> OutlineRegion(const std::vector<AcGePoint3d>& outline) {
    std::vector<std::unique_ptr<AcDbLine>> lines;
    AcDbVoidPtrArray curves, regions;
    for (size_t i = 0; i < outline.size(); ++i) {
        lines.push_back(std::make_unique<AcDbLine>(outline[i], outline[(i + 1) % outline.size()]));
        curves.append(lines.back().get());
    }
    if (AcDbRegion::createFromCurves(curves, regions) != Acad::eOk) return nullptr;
    std::unique_ptr<AcDbRegion> first(static_cast<AcDbRegion*>(regions[0]));
    for (int i = 1; i < regions.length(); ++i) delete static_cast<AcDbRegion*>(regions[i]);
    return first;
}

AcGePoint3d At(const AcGePoint3d& p, double z) { return AcGePoint3d(p.x, p.y, z); }

// Erases the command's group, then puts the new solid into it on layer 结构 and prints its seven
// values; when the row gives no solid, one line says so and nothing is added.
void PutCapBeamSolid(const CapBeamSolidShape& shape, const char* group) {
    EraseNamedGroup(group);
    std::unique_ptr<AcDb3dSolid> solid(BuildCapBeamSolid(shape));
    double volume = 0, mom[3], prod[3], prin[3], radii[3];
    AcGePoint3d centroid;
    AcGeVector3d axes[3];
    AcDbExtents extents;
    if (!solid || solid->getMassProp(volume, centroid, mom, prod, prin, axes, radii, extents) != Acad::eOk) {
        acutPrintf("\n结构尺寸不合理,请检查!");
        NoteRefusal("结构尺寸不合理,请检查!");
        return;
    }
    AcDbObjectId id;
    {
        ScopedCurrentLayer layer("结构");
        AppendToModelSpace(id, solid.release());
    }
    if (id.isNull()) return;
    AddToNamedGroup(id, group);
    acutPrintf("\n实体体积:%.3lf m3", volume * 1e-6);
    // The solid's moments of inertia at unit density are integrals of r² over its volume: cm⁵,
    // printed in m⁵.
    acutPrintf("\nX轴惯性矩:%.3lf m5", mom[0] * 1e-10);
    acutPrintf("\nY轴惯性矩:%.3lf m5", mom[1] * 1e-10);
    acutPrintf("\nZ轴惯性矩:%.3lf m5", mom[2] * 1e-10);
    acutPrintf("\nX轴回转半径:%.3lf m", radii[0] * 0.01);
    acutPrintf("\nY轴回转半径:%.3lf m", radii[1] * 0.01);
    acutPrintf("\nZ轴回转半径:%.3lf m", radii[2] * 0.01);
}

// Whether a row's sizes make a beam, said when they do not: a size no beam has named in "数据错误" (a
// height of -1 swept a solid of its own), a section no beam has as the sheets say it.
bool SizesFit(const DoubleColumnCapBeamRecord& row) {
    if (const std::optional<Refusal> refusal = TCapBeamSizeRefusal(row))
        return RefuseCapBeam(row.Name, DoubleColumnCapBeamRecord::kTable, *refusal);
    return true;
}
bool SizesFit(const InvertedTCapBeamRebarRecord& row) {
    const InvtCapBeamLayoutResult check = CheckInvtCapBeamSizes(row);
    if (check.unreasonable) {
        SayUnreasonableSection(row);
        return false;
    }
    if (check.refusal) return RefuseCapBeam(row.Name, InvertedTCapBeamRebarRecord::kTable, *check.refusal);
    return true;
}

// The rows are read for the name and the sizes alone: the rebar columns a solid does not use may be
// empty.
template <class Row>
void RunCapBeamSolidCommand(const MemberRebarTexts& texts, CapBeamSolidShape (*shapeOf)(const Row&),
                            const char* group) {
    // The solid goes into the drawing on the sheets' layer, which Init makes.
    if (!SheetDrawingSetUp()) return;
    const DrawingContext context = CommandContext();
    const std::optional<Row> row = ChooseRebarMember<Row>(context.project, texts);
    if (!row || !SizesFit(*row)) return;
    AcGePoint3d base;
    GetPointOrOrigin(&base, "\n请定位帽梁三维实体基点:\n", true);
    PutCapBeamSolid(shapeOf(*row), group);
}

}  // namespace

CapBeamSolidShape TCapBeamSolidShape(const DoubleColumnCapBeamRecord& row) {
    const std::array<AcGePoint3d, 8> o = TSectionOutline(row);
    return {std::vector<AcGePoint3d>(o.begin(), o.end()), row.L, 3, 4, row.ChamferLength, row.ChamferHeight};
}

CapBeamSolidShape InvertedTCapBeamSolidShape(const InvertedTCapBeamRebarRecord& row) {
    const std::array<AcGePoint3d, 10> o = InvtSectionOutline(row);
    return {std::vector<AcGePoint3d>(o.begin(), o.end()), row.B1, 8, 7, row.B2, row.H5};
}

AcDb3dSolid* BuildCapBeamSolid(const CapBeamSolidShape& s) {
    if (!(s.length > 0)) return nullptr;
    std::unique_ptr<AcDbRegion> region = OutlineRegion(s.outline);
    if (!region) return nullptr;
    auto solid = std::make_unique<AcDb3dSolid>();
    if (solid->extrude(region.get(), s.length, 0) != Acad::eOk) return nullptr;
    const AcGePoint3d &pl = s.outline[s.bottomLeft], &pr = s.outline[s.bottomRight];
    const AcGeVector3d up(0, s.chamferHeight, 0);
    const double lc = s.chamferLength, l = s.length;
    // The start end's cut rises from the bottom at lc into the beam to the chamfer's height at the
    // end face; the far end's is its mirror. Each plane's normal points into the beam.
    const AcGePlane cuts[2] = {AcGePlane(At(pr, lc), At(pl, lc), At(pl, 0) + up),
                               AcGePlane(At(pl, l - lc), At(pr, l - lc), At(pr, l) + up)};
    for (const AcGePlane& cut : cuts) {
        if (!cut.isValid()) continue;  // no length and no height: no chamfer
        AcDb3dSolid* none = nullptr;
        if (solid->getSlice(cut, false, none) != Acad::eOk) return nullptr;
        if (solid->isNull()) return nullptr;
    }
    return solid.release();
}

void CBSLD3() {
    RunCapBeamSolidCommand<DoubleColumnCapBeamRecord>(kTSolidTexts, TCapBeamSolidShape, "CapBeamSolid3");
}

void CBSLD4() {
    RunCapBeamSolidCommand<InvertedTCapBeamRebarRecord>(kInvertedTSolidTexts, InvertedTCapBeamSolidShape,
                                                        "CapBeamSolid4");
}

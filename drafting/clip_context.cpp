// The clip runs in the order of its rules: the candidates (what the boundary's crossing polygon
// finds) are first settled by the loop tests on their extents — kept whole or erased — and only
// the rest are cut, expanded or erased by kind; the retained entities join the drawing at the end,
// after every candidate was looked at, so a piece is never taken for a candidate.
#include "drafting/clip_context.h"

#include "drafting/drafting_state.h"
#include "drafting/entity_cut.h"
#include "drafting/kept_entity_cut.h"
#include "drafting/polygon_trim.h"
#include "draw/model_space.h"
#include "platform/db/arc.h"
#include "platform/db/block_expansion.h"
#include "platform/db/block_reference.h"
#include "platform/db/circle.h"
#include "platform/db/database.h"
#include "platform/db/ename.h"
#include "platform/db/foreign_entity.h"
#include "platform/db/hatch.h"
#include "platform/db/line.h"
#include "platform/db/mtext.h"
#include "platform/db/point.h"
#include "platform/db/polyline.h"
#include "platform/db/symbol_tables.h"
#include "platform/db/text.h"
#include "platform/ed/command_line.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"
#include "platform/ed/selection.h"
#include "project/command_echo.h"

namespace {

enum class Kind { Cuttable, BlockReference, Uncuttable, Other, Kept, Immovable };

Kind KindOf(const AcDbEntity* e) {
    // Another program's entity is cut by its kind where its points are known (an attribute is a text),
    // else left as it is.
    if (auto* kept = AcDbForeignEntity::cast(e)) {
        if (!kept->movable()) return Kind::Immovable;
        const std::string kind = kept->kind();
        return kind == "ATTDEF" || kind == "ATTRIB" ? Kind::Uncuttable : Kind::Kept;
    }
    if (AcDbLine::cast(e) || AcDbArc::cast(e) || AcDbCircle::cast(e) || AcDbPolyline::cast(e) ||
        AcDb3dPolyline::cast(e) || AcDb2dPolyline::cast(e) || AcDbPoint::cast(e))
        return Kind::Cuttable;
    if (AcDbBlockReference::cast(e)) return Kind::BlockReference;
    if (AcDbText::cast(e) || AcDbMText::cast(e) || AcDbHatch::cast(e)) return Kind::Uncuttable;
    return Kind::Other;
}

// "1个ELLIPSE、2个IMAGE", and how many in all.
std::string KindsSaid(const std::map<std::string, int>& byKind, int* total = nullptr) {
    std::string kinds;
    int all = 0;
    for (const auto& [kind, count] : byKind) {
        all += count;
        kinds += (kinds.empty() ? "" : "、") + std::to_string(count) + "个" + kind;
    }
    if (total) *total = all;
    return kinds;
}

// The entities of another program's file the area holds and the copy could not take, by kind.
void SayLeft(const std::map<std::string, int>& left) {
    int total = 0;
    const std::string kinds = KindsSaid(left, &total);
    if (total > 0) acutPrintf("\n区域内有%d个其他程序的图元按原样保留，不能复制，块中没有它们：%s。\n", total, kinds.c_str());
}

// The entities of another program's file on the boundary the clip could not cut, by kind.
void SayUncut(const std::map<std::string, int>& left) {
    int total = 0;
    const std::string kinds = KindsSaid(left, &total);
    if (total > 0) acutPrintf("\n边界上有%d个其他程序的图元不能裁剪，按原样保留：%s。\n", total, kinds.c_str());
}

AcDbEntity* CloneOf(const AcDbEntity* e) { return static_cast<AcDbEntity*>(e->clone()); }

AcDbObjectId ModelSpaceId(AcDbDatabase* db) {
    AcDbBlockTable* table = nullptr;
    AcDbObjectId id;
    if (db && db->getBlockTable(table, AcDb::kForRead) == Acad::eOk) {
        table->getAt("*Model_Space", id);
        table->close();
    }
    return id;
}

// Every entity of the drawing's model space the selection of all objects holds: the paper-space
// entities of "A" are none of a clip's business (the crossing polygon looks at model space only).
bool SelectAllOfModelSpace(AcDbDatabase* db, ads_name ss) {
    if (acedSSGet("A", nullptr, nullptr, nullptr, ss) != RTNORM) return acedSSAdd(nullptr, nullptr, ss) == RTNORM;
    AcDbObjectId model = ModelSpaceId(db);
    std::int32_t n = 0;
    acedSSLength(ss, &n);
    for (std::int32_t i = n - 1; i >= 0; --i) {
        ads_name name;
        if (acedSSName(ss, i, name) != RTNORM) continue;
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, db::nameToId(name), AcDb::kForRead) != Acad::eOk) continue;
        bool inModel = e->blockId() == model;
        e->close();
        if (!inModel) acedSSDel(name, ss);
    }
    return true;
}

void EraseByName(const ads_name name) {
    AcDbEntity* e = nullptr;
    if (OpenEntityByName(name, AcDb::kForWrite, e) != RTNORM) return;
    e->erase();
    e->close();
}

}  // namespace

int ClipContext::SetClipBoundary(const AcGePoint3d* points, int count) {
    if (count <= 0) return RTERROR;
    ring = MakeClipRing(points, count);
    AcGePoint3dArray vertices;
    for (const AcGePoint2d& p : ring) vertices.append(AcGePoint3d(p.x, p.y, 0));
    boundaryCurve = std::make_unique<AcDb2dPolyline>(AcDb::k2dSimplePoly, vertices, 0, false);
    return RTNORM;
}

int ClipContext::SelectCandidates(ads_name candidates) {
    FreeOutsideSelection();
    if (outside) SelectAllOfModelSpace(database, g_OutsideSelection);
    else acedSSAdd(nullptr, nullptr, g_OutsideSelection);
    std::vector<AcGePoint3d> corners;
    for (const AcGePoint2d& p : ring) corners.emplace_back(p.x, p.y, 0);
    if (SelectCrossingPolygon(corners, candidates) != RTNORM) {
        acutPrintf("Error Get Background Entities\n");
        FreeOutsideSelection();
        return RTERROR;
    }
    if (outside) {
        std::int32_t n = 0;
        acedSSLength(candidates, &n);
        for (std::int32_t i = 0; i < n; ++i) {
            ads_name name;
            if (acedSSName(candidates, i, name) == RTNORM) acedSSDel(name, g_OutsideSelection);
        }
    }
    g_ConvexLoops.clear();
    if (IsRingConvex(ring)) return RTNORM;
    orientation = RingOrientation(ring);
    SplitIntoConvexLoops(ring, orientation, g_ConvexLoops);
    return RTNORM;
}

ClipContext::Settled ClipContext::SettleByLoops(const AcDbEntity* e) const {
    // Another program's entity without extents (an xline, a ray, a kind whose points are not known)
    // is decided by its kind.
    AcDbExtents ext;
    if (AcDbForeignEntity::cast(e) && e->getGeomExtents(ext) != Acad::eOk) return Settled::No;
    if (outside) {
        if (ExtentsInsideSomeLoop(e, ring)) return Settled::Kept;
        if (ExtentsEncloseEveryLoop(e, ring)) return Settled::Erased;
    } else {
        if (ExtentsEncloseEveryLoop(e, ring)) return Settled::Kept;
        if (ExtentsInsideSomeLoop(e, ring)) return Settled::Erased;
    }
    return Settled::No;
}

bool ClipContext::RetainPiecesOf(const AcDbEntity* e) {
    switch (KindOf(e)) {
    case Kind::Cuttable:
        return CutEntity(*this, e) == RTNORM;
    case Kind::BlockReference:
        return CutBlockReference(AcDbBlockReference::cast(e)) == RTNORM;
    case Kind::Uncuttable:
        if (keepUncuttable == 1) retained.emplace_back(CloneOf(e));
        return true;
    case Kind::Other:
        return true;
    case Kind::Kept:
        if (CutKeptEntity(*this, AcDbForeignEntity::cast(e)) == RTNORM) return true;
        ++left[e->dxfClass().dxfName];
        return false;
    case Kind::Immovable:
        ++left[e->dxfClass().dxfName];
        return false;
    }
    return true;
}

void ClipContext::ClassifyAndCut(const ads_name candidates) {
    std::int32_t n = 0;
    acedSSLength(candidates, &n);
    for (std::int32_t i = 0; i < n; ++i) {
        ads_name name;
        AcDbEntity* e = nullptr;
        if (acedSSName(candidates, i, name) != RTNORM || OpenEntityByName(name, AcDb::kForWrite, e) != RTNORM) continue;
        Settled settled = SettleByLoops(e);
        // A candidate whose cut failed stays as it was rather than be lost.
        if (settled == Settled::Erased || (settled == Settled::No && RetainPiecesOf(e))) e->erase();
        e->close();
    }
    AppendRetained(nullptr);
}

void ClipContext::ClassifyAndCutCopies(const ads_name copies, ads_name retainedOut) {
    std::int32_t n = 0;
    acedSSLength(copies, &n);
    for (std::int32_t i = 0; i < n; ++i) {
        ads_name name;
        AcDbEntity* e = nullptr;
        if (acedSSName(copies, i, name) != RTNORM || OpenEntityByName(name, AcDb::kForWrite, e) != RTNORM) continue;
        Settled settled = SettleByLoops(e);
        if (settled == Settled::Kept) retained.emplace_back(CloneOf(e));
        else if (settled == Settled::No) RetainPiecesOf(e);
        e->erase();
        e->close();
    }
    std::vector<AcDbObjectId> ids;
    AppendRetained(&ids);
    acedSSAdd(nullptr, nullptr, retainedOut);
    for (AcDbObjectId id : ids) {
        ads_name name;
        acdbGetAdsName(name, id);
        acedSSAdd(name, retainedOut, retainedOut);
    }
}

void ClipContext::AppendRetained(std::vector<AcDbObjectId>* ids) {
    for (std::unique_ptr<AcDbEntity>& e : retained) {
        AcDbObjectId id;
        if (AppendToModelSpaceOf(database, e.get(), &id) != RTNORM) continue;
        e.release()->close();
        if (ids) ids->push_back(id);
    }
    retained.clear();
}

int ClipContext::CutBlockReference(const AcDbBlockReference* reference) {
    // A block past the bounds of block expansion (one that holds itself, nested too deep, or of too
    // many entities) is not expanded: the reference stays as it was.
    if (const db::ExpansionRefusal refused = db::BlockExpansion().admit(reference->blockTableRecord())) {
        using Why = db::ExpansionRefusal::Why;
        const std::string why =
            refused.why == Why::HoldsItself ? std::string("包含其自身")
            : refused.why == Why::TooDeep   ? "的嵌套超过" + std::to_string(db::kDeepestNesting) + "层"
                                            : "展开后超过" + std::to_string(db::kMostExpandedEntities) + "个实体";
        acutPrintf("\n块\"%s\"%s，不能裁剪，保持原样。", refused.block.c_str(), why.c_str());
        return RTERROR;
    }
    std::vector<std::unique_ptr<AcDbEntity>> parts;
    std::map<std::string, int> partsLeft;
    ExpandBlockReference(reference, parts, &partsLeft);
    // The parts are decided apart from what is retained so far: a part that cannot be placed or cut
    // keeps the whole reference as it was, none of its parts retained, and the reference is counted.
    std::vector<std::unique_ptr<AcDbEntity>> before;
    before.swap(retained);
    std::map<std::string, int> leftBefore;
    leftBefore.swap(left);
    bool failed = !partsLeft.empty();
    for (std::unique_ptr<AcDbEntity>& part : parts) {
        Settled settled = SettleByLoops(part.get());
        if (settled == Settled::Kept) retained.push_back(std::move(part));
        else if (settled == Settled::No && !RetainPiecesOf(part.get())) failed = true;
    }
    for (const auto& [kind, count] : left) partsLeft[kind] += count;
    left.swap(leftBefore);
    if (failed) {
        retained.clear();
        if (!partsLeft.empty()) ++left["INSERT（其块中有" + KindsSaid(partsLeft) + "）"];
    }
    for (std::unique_ptr<AcDbEntity>& e : retained) before.push_back(std::move(e));
    retained.swap(before);
    return failed ? RTERROR : RTNORM;
}

int ClipContext::Clip() {
    acutPrintf("\n正在处理...");
    ScopedCmdEcho echo;
    AcDbExtents ext;
    Acad::ErrorStatus es = boundaryCurve ? boundaryCurve->getGeomExtents(ext) : Acad::eNullObjectPointer;
    if (es != Acad::eOk) acutPrintf("acdbgetGeomExtents failed with error %d.\n", static_cast<int>(es));
    const double low[3] = {ext.minPoint().x, ext.minPoint().y, ext.minPoint().z};
    const double high[3] = {ext.maxPoint().x, ext.maxPoint().y, ext.maxPoint().z};
    if (es == Acad::eOk) acedCommand(RTSTR, "ZOOM", RTSTR, "W", RT3DPOINT, low, RT3DPOINT, high, RTNONE);
    ads_name candidates;
    if (SelectCandidates(candidates) != RTNORM) {
        acutPrintf("clip GetBackGroundEnt failed!\n");
        return RTERROR;
    }
    ClassifyAndCut(candidates);
    g_ConvexLoops.clear();
    acedSSFree(candidates);
    std::int32_t n = 0;
    acedSSLength(g_OutsideSelection, &n);
    for (std::int32_t i = 0; i < n; ++i) {
        ads_name name;
        if (acedSSName(g_OutsideSelection, i, name) == RTNORM) EraseByName(name);
    }
    FreeOutsideSelection();
    CmdEchoOn();
    acutPrintf("\n裁剪完毕。\n");
    return RTNORM;
}

int ClipContext::CopyArea(CString* blockName) {
    acutPrintf("\n正在处理...\n");
    ScopedCmdEcho echo;
    ads_name candidates;
    if (SelectCandidates(candidates) != RTNORM) {
        acutPrintf("clip GetBackGroundEnt failed!\n");
        return RTERROR;
    }
    FreeOutsideSelection();  // an area copy erases nothing
    ads_name copies;
    acedSSAdd(nullptr, nullptr, copies);
    std::int32_t n = 0;
    acedSSLength(candidates, &n);
    for (std::int32_t i = 0; i < n; ++i) {
        ads_name name;
        AcDbEntity* e = nullptr;
        if (acedSSName(candidates, i, name) != RTNORM || OpenEntityByName(name, AcDb::kForRead, e) != RTNORM) continue;
        AcDbEntity* copy = CloneOf(e);
        e->close();
        AcDbObjectId id;
        if (!copy || AppendToModelSpaceOf(database, copy, &id) != RTNORM) {
            delete copy;
            continue;
        }
        copy->close();
        ads_name copyName;
        acdbGetAdsName(copyName, id);
        acedSSAdd(copyName, copies, copies);
    }
    acedSSFree(candidates);
    ads_name kept;
    ClassifyAndCutCopies(copies, kept);
    acedSSFree(copies);

    AcDbBlockTable* table = nullptr;
    if (database->getBlockTable(table, AcDb::kForWrite) != Acad::eOk) {
        acedSSFree(kept);
        return RTERROR;
    }
    CString name;
    for (int k = 1;; ++k) {
        name.Format("Custom%d", k);
        if (!table->has(name)) break;
    }
    auto* block = new AcDbBlockTableRecord;
    block->setName(name);
    block->setOrigin(ring.empty() ? AcGePoint3d(0, 0, 0) : AcGePoint3d(ring.front().x, ring.front().y, 0));
    AcDbObjectId blockId;
    if (table->add(blockId, block) != Acad::eOk) {
        delete block;
        table->close();
        acedSSFree(kept);
        return RTERROR;
    }
    std::int32_t m = 0;
    acedSSLength(kept, &m);
    for (std::int32_t i = 0; i < m; ++i) {
        ads_name entityName;
        AcDbEntity* e = nullptr;
        if (acedSSName(kept, i, entityName) != RTNORM || OpenEntityByName(entityName, AcDb::kForWrite, e) != RTNORM)
            continue;
        AcDbEntity* copy = CloneOf(e);
        if (copy && block->appendAcDbEntity(copy) == Acad::eOk) copy->close();
        else delete copy;
        e->erase();
        e->close();
    }
    block->close();
    table->close();
    acedSSFree(kept);
    *blockName = name;
    return RTNORM;
}

void ClipDrawing(AcDbDatabase* database, const AcGePoint3d* points, int count, int mode, int keep) {
    ClipContext context(database);
    context.outside = mode == 1 ? 0 : 1;
    context.keepUncuttable = keep;
    if (context.SetClipBoundary(points, count) != RTNORM) return;
    if (context.Clip() == RTNORM) SayUncut(context.left);
}

void CopyAreaToBlock(AcDbDatabase* database, const AcGePoint3d* points, int count, int mode, int keep) {
    ClipContext context(database);
    context.outside = mode == 1 ? 0 : 1;
    context.keepUncuttable = keep;
    if (context.SetClipBoundary(points, count) != RTNORM) return;
    CString name;
    if (context.CopyArea(&name) != RTNORM) return;
    SayLeft(context.left);
    ads_point at;
    if (acedGetPoint(nullptr, "\n请指定插入基点:", at) != RTNORM) return;
    AcDbBlockTable* table = nullptr;
    if (database->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return;
    AcDbObjectId blockId;
    Acad::ErrorStatus es = table->getAt(name, blockId);
    table->close();
    if (es != Acad::eOk) return;
    AppendToModelSpaceNoId(new AcDbBlockReference(AcGePoint3d(at[0], at[1], at[2]), blockId));
}

void ExpandBlockReference(const AcDbBlockReference* reference, std::vector<std::unique_ptr<AcDbEntity>>& parts,
                          std::map<std::string, int>* unplaced) {
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, reference->blockTableRecord(), AcDb::kForRead) != Acad::eOk) return;
    const AcGeMatrix3d m = reference->blockTransform();
    for (AcDbObjectId id : block->entityIds()) {
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
        std::unique_ptr<AcDbEntity> part;
        if (AcDb2dPolyline::cast(e) || AcDb3dPolyline::cast(e)) {
            part = LightweightCopyOf(e);
        } else {
            part.reset(CloneOf(e));
        }
        e->close();
        if (!part) continue;
        // A part the reference's transform does not take (an ellipse of a block scaled unevenly)
        // would stand where the block has it: it is not placed, and counted.
        if (part->transformBy(m) != Acad::eOk) {
            if (unplaced) ++(*unplaced)[part->dxfClass().dxfName];
            continue;
        }
        parts.push_back(std::move(part));
    }
    block->close();
}

int OpenEntityByName(const ads_name name, AcDb::OpenMode mode, AcDbEntity*& entity) {
    entity = nullptr;
    AcDbObjectId id;
    if (acdbGetObjectId(id, name) != Acad::eOk || id.isNull()) return RTERROR;
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, mode) != Acad::eOk) return RTERROR;
    entity = AcDbEntity::cast(object);
    if (!entity) {
        object->close();
        return RTERROR;
    }
    return RTNORM;
}

int AppendToModelSpaceOf(AcDbDatabase* database, AcDbEntity* entity, AcDbObjectId* id) {
    if (!database) {
        acedAlert("No database!");
        return RTERROR;
    }
    AcDbBlockTable* table = nullptr;
    if (database->getBlockTable(table, AcDb::kForRead) != Acad::eOk) {
        acedAlert("Failed to get block table!");
        return RTERROR;
    }
    AcDbBlockTableRecord* space = nullptr;
    Acad::ErrorStatus es = table->getAt("*Model_Space", space, AcDb::kForWrite);
    table->close();
    if (es != Acad::eOk) {
        acedAlert("Failed to get block table record!");
        return RTERROR;
    }
    AcDbObjectId added;
    es = space->appendAcDbEntity(added, entity);
    space->close();
    if (es != Acad::eOk) {
        acedAlert("Failed to append entity!");
        return RTERROR;
    }
    if (id) *id = added;
    return RTNORM;
}

// AcDbBlockReference: transform, extents of the referenced block's contents, DXF form (INSERT).
#include "platform/db/block_reference.h"
#include <cmath>
#include "platform/db/block_expansion.h"
#include "platform/db/database.h"
#include "platform/db/foreign_entity.h"
#include "platform/db/kept_block_extents.h"
#include "platform/db/text.h"

using namespace db;

ACDB_DEFINE_MEMBERS(AcDbBlockReference, AcDbEntity, "INSERT")

Acad::ErrorStatus AcDbBlockReference::setScaleFactors(const AcGeScale3d& s) {
    if (s.sx == 0 || s.sy == 0 || s.sz == 0) return Acad::eInvalidInput;
    sx_ = s.sx, sy_ = s.sy, sz_ = s.sz;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::setBlockTableRecord(AcDbObjectId id) {
    block_ = id;
    noteInBlock();
    return Acad::eOk;
}

void AcDbBlockReference::subAddedToDatabase(AcDbDatabase* db) {
    AcDbEntity::subAddedToDatabase(db);
    noteInBlock();
    // A copy of a reference with attributes brings copies of them.
    if (!attributes_.empty()) attributes_.addedToDatabase(this, db);
}

Acad::ErrorStatus AcDbBlockReference::setArray(int columns, int rows, double columnSpacing, double rowSpacing) {
    if (columns < 1 || rows < 1 || columns > 32767 || rows > 32767) return Acad::eInvalidInput;
    columns_ = columns, rows_ = rows;
    columnSpacing_ = columnSpacing, rowSpacing_ = rowSpacing;
    return Acad::eOk;
}

std::uint64_t AcDbBlockReference::copyCount() const {
    return static_cast<std::uint64_t>(std::max(columns_, 1)) * static_cast<std::uint64_t>(std::max(rows_, 1));
}

AcGeVector3d AcDbBlockReference::copyOffset(double column, double row) const {
    const double x = column * columnSpacing_, y = row * rowSpacing_;
    const double c = std::cos(rotation_), s = std::sin(rotation_);
    return AcGeVector3d(x * c - y * s, x * s + y * c, 0);
}

AcGeMatrix3d AcDbBlockReference::copyTransform(std::uint64_t k) const {
    const std::uint64_t columns = static_cast<std::uint64_t>(std::max(columns_, 1));
    if (k == 0) return blockTransform();
    const AcGeVector3d off = copyOffset(static_cast<double>(k % columns), static_cast<double>(k / columns));
    return AcGeMatrix3d::translation(off) * blockTransform();
}

// ---- the attributes that follow the INSERT in a file ----

void AcDbBlockReference::dxfOutFollowers(TagSink& s) const {
    if (!attributes_.ids().empty()) attributes_.writeFollowers(*this, s);
}

bool AcDbBlockReference::dxfInFollower(AcDbObject* f) {
    if (auto* a = AcDbForeignEntity::cast(f); a && std::string(a->kind()) != "ATTRIB") return false;
    return attributes_.takeFollower(this, f, AcDbForeignEntity::desc());
}

void AcDbBlockReference::dxfInFollowersEnd(AcDbDatabase* db) {
    if (!attributes_.ids().empty()) attributes_.followersEnd(db);
}

void AcDbBlockReference::dxfInDone() { noteInBlock(); }

void AcDbBlockReference::noteInBlock() const {
    if (!isDatabaseResident() || block_.isNull()) return;
    if (auto* b = AcDbBlockTableRecord::cast(block_.stub()->object.get())) b->noteReference(objectId());
}

AcGeMatrix3d AcDbBlockReference::blockTransform() const {
    AcGePoint3d origin;
    if (auto* b = AcDbBlockTableRecord::cast(block_.isNull() ? nullptr : block_.stub()->object.get())) origin = b->origin();
    AcGeMatrix3d scale;
    scale.entry[0][0] = sx_, scale.entry[1][1] = sy_, scale.entry[2][2] = sz_;
    return AcGeMatrix3d::translation(position_.asVector()) * AcGeMatrix3d::rotation(rotation_, AcGeVector3d::kZAxis) *
           scale * AcGeMatrix3d::translation(-origin.asVector());
}

namespace {

// The walk of one reference's extents: how deep it is, and how many entities it has measured. A
// walk that goes past the bounds of block expansion measures nothing more, and the reference it
// began at has no extents.
thread_local int g_nesting = 0;
thread_local std::uint64_t g_measured = 0;
thread_local bool g_beyondBounds = false;

// The extents of the block's entities, each carried by m and gathered (one level deeper).
template <typename Add>
void forEachEntityExtents(const AcDbBlockTableRecord& b, Add add) {
    ++g_nesting;
    for (AcDbObjectId id : b.entityIds()) {
        if (g_beyondBounds || ++g_measured > db::kMostExpandedEntities) {
            g_beyondBounds = true;
            break;
        }
        auto* e = static_cast<AcDbEntity*>(id.stub()->object.get());
        AcDbExtents one;
        if (e->getGeomExtents(one) == Acad::eOk) add(one);
    }
    --g_nesting;
}

bool finiteBox(const AcDbExtents& e) {
    for (const AcGePoint3d& p : {e.minPoint(), e.maxPoint()})
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    return true;
}

// A transform that moves, scales or mirrors along the axes and turns nothing: each coordinate of a
// point depends on the same coordinate alone.
bool keepsAxes(const AcGeMatrix3d& m) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            const double v = m.entry[r][c];
            if (!std::isfinite(v)) return false;
            if (r != c && r < 3 && c < 3 && v != 0) return false;
            if (r == 3 && v != (c == 3 ? 1.0 : 0.0)) return false;
        }
    return true;
}

}  // namespace

Acad::ErrorStatus AcDbBlockReference::getGeomExtents(AcDbExtents& ext) const {
    ext.reset();
    auto* b = AcDbBlockTableRecord::cast(block_.isNull() ? nullptr : block_.stub()->object.get());
    if (!b) return Acad::eInvalidExtents;
    if (g_nesting == 0) {
        g_measured = 0;
        g_beyondBounds = false;
    } else if (g_nesting >= db::kDeepestNesting) {
        g_beyondBounds = true;
    }
    if (g_beyondBounds) return Acad::eInvalidExtents;
    const Acad::ErrorStatus es = walkExtents(*b, ext);
    if (g_nesting == 0 && g_beyondBounds) {
        ext.reset();
        return Acad::eInvalidExtents;
    }
    if (es == Acad::eOk && copyCount() > 1) {
        // The copies are the first one moved: their box is the first's moved by the offsets of the
        // array's four corners.
        const double lastColumn = std::max(columns_, 1) - 1, lastRow = std::max(rows_, 1) - 1;
        AcGeVector3d low(0, 0, 0), high(0, 0, 0);
        for (const AcGeVector3d& off : {copyOffset(lastColumn, 0), copyOffset(0, lastRow), copyOffset(lastColumn, lastRow)})
            for (int c = 0; c < 3; ++c) {
                low[c] = std::min(low[c], off[c]);
                high[c] = std::max(high[c], off[c]);
            }
        ext.set(ext.minPoint() + low, ext.maxPoint() + high);
    }
    return es;
}

Acad::ErrorStatus AcDbBlockReference::walkExtents(const AcDbBlockTableRecord& block, AcDbExtents& ext) const {
    const AcDbBlockTableRecord* b = &block;
    const AcGeMatrix3d m = blockTransform();
    // A reference of the top (not inside another block) that keeps the axes carries the box kept
    // for its block's contents: each bound goes through the same monotone sum as the corners of
    // the entities' boxes it came from. A box that is not finite would not.
    if (g_nesting == 0 && keepsAxes(m)) {
        const db::BlockContentsExtents* kept = db::keptBlockExtents(b, [b] {
            db::BlockContentsExtents contents;
            forEachEntityExtents(*b, [&](const AcDbExtents& one) {
                contents.finite = contents.finite && finiteBox(one);
                contents.box.addExt(one);
            });
            contents.beyondBounds = g_beyondBounds;
            return contents;
        });
        if (kept && kept->beyondBounds) {
            g_beyondBounds = true;
            return Acad::eInvalidExtents;
        }
        if (kept && kept->finite) {
            ext = kept->box;
            ext.transformBy(m);
            return ext.isEmpty() ? Acad::eInvalidExtents : Acad::eOk;
        }
    }
    if (g_nesting == 0) g_measured = 0;  // the kept box could not stand for them: measured anew
    forEachEntityExtents(*b, [&](AcDbExtents one) {
        one.transformBy(m);
        ext.addExt(one);
    });
    return ext.isEmpty() ? Acad::eInvalidExtents : Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subTransformBy(const AcGeMatrix3d& m) {
    // Its attributes go with it, or it stays with them: none is ever left behind.
    for (AcDbEntity* a : attributes_.vertices())
        if (auto* kept = AcDbForeignEntity::cast(a); kept && !kept->movableBy(m)) return Acad::eNotApplicable;
    AcGeVector3d x(std::cos(rotation_), std::sin(rotation_), 0);
    x.transformBy(m);
    double s = m.scale();
    position_.transformBy(m);
    rotation_ = std::atan2(x.y, x.x);
    if (rotation_ < 0) rotation_ += 6.283185307179586;
    sx_ *= s, sy_ *= s, sz_ *= s;
    columnSpacing_ *= s, rowSpacing_ *= s;
    if (m.det() < 0) {
        // A mirror flips the block across its own x axis, and the rows of its copies with it.
        sy_ = -sy_;
        rowSpacing_ = -rowSpacing_;
    }
    attributes_.transformBy(m);
    return Acad::eOk;
}

const DxfClass& AcDbBlockReference::dxfClass() const {
    using B = AcDbBlockReference;
    static const DxfClass c = DxfClass::derive(entityDxf(), "INSERT",
        {DxfSection{"AcDbBlockReference",
                    {custom(2, [](const AcDbObject& o, TagSink& s, int code, unsigned) {
                                s.text(code, recordNameOf(static_cast<const B&>(o).block_));
                            },
                            [](AcDbObject& o, const Tag& t, DxfIn& in, unsigned) {
                                AcDbDatabase* db = in.database();
                                AcDbObjectId id = db->recordId(db->blockTableId(), t.s.c_str());
                                if (id.isNull()) return false;
                                static_cast<B&>(o).block_ = id;
                                return true;
                            }),
                     custom(66,
                            [](const AcDbObject& o, TagSink& s, int code, unsigned) {
                                if (!static_cast<const B&>(o).attributes_.ids().empty()) s.int16(code, 1);
                            },
                            [](AcDbObject&, const Tag&, DxfIn&, unsigned) { return true; }),  // the followers tell
                     field<&B::position_>(10), field<&B::sx_>(41, kOmitOne), field<&B::sy_>(42, kOmitOne),
                     field<&B::sz_>(43, kOmitOne), field<&B::rotation_>(50, kAngle | kOmitZero),
                     field<&B::columns_>(70, kOmitOne), field<&B::rows_>(71, kOmitOne),
                     field<&B::columnSpacing_>(44, kOmitZero), field<&B::rowSpacing_>(45, kOmitZero),
                     field<&B::normal_>(210, kOmitZAxis)},
                    nullptr, nullptr, "AcDbMInsertBlock",
                    [](const AcDbObject& o) { return static_cast<const B&>(o).copyCount() > 1; }}});
    return c;
}

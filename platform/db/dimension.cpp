// Dimensions: measurement, text, the geometry of their "*D" blocks and their DXF form.
#include "platform/db/dimension.h"
#include <cmath>
#include <cstring>
#include <set>
#include "platform/db/arrowhead.h"
#include "platform/db/database.h"
#include "platform/db/line.h"
#include "platform/db/text.h"

using namespace db;

// Works out what a dimension measures and draws, and stores the drawing as entities in a block.
// Each concrete class supplies its measurement and a layout; buildGeometry turns the layout and
// the style's variables into lines, arrows and text, which getGeomExtents measures and updateBlock
// writes into the block. A block that came from a file is held back from this by blockAsRead_, the
// written form of the dimension and its style: while the form still matches, the block stays.
// updateDimensionBlocks passes one set of claimed blocks from dimension to dimension, so no two
// draw into the same one. The DXF part derives each class's fields from a common list.
ACDB_DEFINE_ABSTRACT_MEMBERS(AcDbDimension, AcDbEntity)
ACDB_DEFINE_MEMBERS(AcDbAlignedDimension, AcDbDimension, "DIMENSION")
ACDB_DEFINE_MEMBERS(AcDbRotatedDimension, AcDbAlignedDimension, "DIMENSION")
ACDB_DEFINE_MEMBERS(AcDbDiametricDimension, AcDbDimension, "DIMENSION")

namespace {
constexpr double kPi = 3.141592653589793;
AcGeVector3d flat(const AcGeVector3d& v) { return AcGeVector3d(v.x, v.y, 0); }
// The z component of the cross product: zero when the two are parallel in plan, which linearLayout
// uses to intersect lines.
double cross2(const AcGeVector3d& a, const AcGeVector3d& b) { return a.x * b.y - a.y * b.x; }
}  // namespace

// A copy has no block of its own until it is appended.
AcDbDimension::AcDbDimension(const AcDbDimension& o)
    : AcDbEntity(o), defPoint_(o.defPoint_), oblique_(o.oblique_), style_(o.style_), text_(o.text_),
      textPos_(o.textPos_), userTextPos_(o.userTextPos_), horizRotation_(o.horizRotation_),
      textRotation_(o.textRotation_), normal_(o.normal_) {}

// A dimension in no database takes the working database, and without a style it gets that
// database's current variables from dimVarsOf; the fallback to Standard is for resident ones.
DimVars AcDbDimension::vars() const {
    AcDbDatabase* db = isDatabaseResident() ? database() : acdbHostApplicationServices()->workingDatabase();
    // One in a drawing without a style (read from a file that names none) draws as Standard, the
    // style its file then names.
    AcDbObjectId style = style_;
    if (isDatabaseResident() && !AcDbDimStyleTableRecord::cast(isLive(style) ? style.stub()->object.get() : nullptr))
        style = db->recordId(db->dimStyleTableId(), "Standard");
    return dimVarsOf(style, db);
}

std::string AcDbDimension::formattedText() const { return db::dimensionText(text_, measurementValue(), vars()); }

void AcDbDimension::subAddedToDatabase(AcDbDatabase* db) {
    AcDbEntity::subAddedToDatabase(db);
    // A style id belongs to one database, so a dimension arriving with none, or with one from
    // another drawing, takes this database's dimstyle().
    if (style_.isNull() || style_.database() != db) style_ = db->dimstyle();
}

void AcDbDimension::subErase(bool erasing) {
    // The block is erased and brought back together with its dimension. The comparison skips a
    // block already in the wanted state, so its subErase does not run twice.
    if (!block_.isNull() && block_.stub()->object && block_.stub()->object->isErased() != erasing) {
        AcDbObject* b = block_.stub()->object.get();
        b->setErasedFlag(erasing);
        b->subErase(erasing);
    }
}

Acad::ErrorStatus AcDbDimension::subTransformBy(const AcGeMatrix3d& m) {
    // A block kept as read goes with the dimension and stays as read, when every entity of it moves.
    bool blockMoves = !blockAsRead_.empty() && isLive(block_) && formOfBlockAsRead() == blockAsRead_;
    // Tested before any point moves, since the form has to be compared with the dimension still as
    // it was read.
    if (blockMoves) {
        auto* block = AcDbBlockTableRecord::cast(block_.stub()->object.get());
        for (AcDbObjectId id : block ? block->entityIds() : std::vector<AcDbObjectId>()) {
            AcDbEntity* e = nullptr;
            if (acdbOpenObject(e, id, AcDb::kForWrite) != Acad::eOk) {
                blockMoves = false;
                continue;
            }
            // transformBy stands first in the condition so that it still runs after an earlier
            // entity has failed; the other way round, && would skip the rest of the block.
            blockMoves = e->transformBy(m) == Acad::eOk && blockMoves;
            e->close();
        }
    }
    defPoint_.transformBy(m);
    textPos_.transformBy(m);
    transformPoints(m);
    // The form is taken again with the moved points, so the next updateBlock finds it equal and
    // keeps the block. If an entity failed to move, the old form stays, no longer matches the
    // moved points, and the block is rebuilt.
    if (blockMoves) blockAsRead_ = formOfBlockAsRead();
    return Acad::eOk;
}

// The order of the entities matters: extension lines, dimension line, arrows, text. updateBlock
// pairs them by position with those already in the block, and the position decides which handle
// each one gets.
std::vector<std::unique_ptr<AcDbEntity>> AcDbDimension::buildGeometry() const {
    std::vector<std::unique_ptr<AcDbEntity>> out;
    DimVars v = vars();
    double scale = v.dimscale > 0 ? v.dimscale : 1.0;
    Layout L = layout(v);
    AcDbDatabase* db = isDatabaseResident() ? database() : acdbHostApplicationServices()->workingDatabase();
    // Takes ownership of the entity. Layer zero, the ByBlock linetype and colour 0 (ByBlock) in
    // place of 256 (ByLayer) let the part follow the properties of the dimension that shows the
    // block.
    auto style = [&](AcDbEntity* e, short color) {
        if (db) {
            e->setLayer(db->layerZero());
            e->setLinetype(db->byBlockLinetype());
        }
        e->setColorIndex(color == 256 ? 0 : color);
        out.emplace_back(e);
    };
    for (const auto& [a, b] : L.extLines) style(new AcDbLine(a, b), v.dimclre);
    style(new AcDbLine(L.d1, L.d2), v.dimclrd);
    // Arrows: tip at each end of the dimension line, pointing away from the other end.
    for (int i = 0; i < 2; ++i) {
        AcGePoint3d tip = i == 0 ? L.d1 : L.d2;
        AcGeVector3d w = tip - (i == 0 ? L.d2 : L.d1);
        // The size is DIMASZ times the overall scale. When newArrowHead returns null, that end
        // gets no arrow and the list is one entity shorter.
        if (AcDbEntity* a = newArrowHead(db, v.dimblk, v.dimblkName, tip, w, v.dimasz * scale)) style(a, v.dimclrd);
    }
    std::string text = formattedText();
    // Text that is empty or all spaces makes no entity, so an override of one space hides the
    // text.
    if (text.find_first_not_of(' ') != std::string::npos) {
        AcGeVector3d u = flat(L.d2 - L.d1);
        double rot = u.isZeroLength() ? 0 : std::atan2(u.y, u.x);
        if (rot < 0) rot += 2 * kPi;
        // Angles above 90 and up to 270 degrees are turned by half a circle: a line at 120 degrees
        // gets text at -60. The tolerance gives a vertical line the same reading both ways: drawn
        // upwards it stays at 90, drawn downwards 270 becomes 90.
        if (rot > kPi / 2 + 1e-9 && rot <= 3 * kPi / 2 + 1e-9) rot -= kPi;  // keep it readable
        AcGeVector3d up(-std::sin(rot), std::cos(rot), 0);
        AcGePoint3d mid = L.d1 + (L.d2 - L.d1) * 0.5;
        // A position set by the user wins. Otherwise the text stands at the middle of the
        // dimension line, or DIMGAP above it when DIMTAD is not 0; the vertical mode below then
        // rests its baseline on that point.
        AcGePoint3d anchor = userTextPos_ ? textPos_ : (v.dimtad ? mid + up * (v.dimgap * scale) : mid);
        auto* t = new AcDbText(anchor, text.c_str());
        t->setHorizontalMode(AcDb::kTextCenter);
        t->setVerticalMode(v.dimtad ? AcDb::kTextBase : AcDb::kTextVertMid);
        t->setAlignmentPoint(anchor);
        // A height of zero or less from the style is replaced by 2.5, which is not scaled.
        t->setHeight(v.dimtxt * scale > 0 ? v.dimtxt * scale : 2.5);
        t->setRotation(rot);
        AcDbObjectId ts = v.dimtxsty;
        // A text style that is null, erased or not a text style record gives way to Standard.
        if (!AcDbTextStyleTableRecord::cast(isLive(ts) ? ts.stub()->object.get() : nullptr) && db)
            ts = db->recordId(db->textStyleTableId(), "Standard");
        t->setTextStyle(ts);
        style(t, v.dimclrt);
    }
    return out;
}

// Measures freshly built geometry, not the entities in the block, so it is right before the block
// has been made or rebuilt. Parts without extents are passed over; eInvalidExtents means that none
// had any.
Acad::ErrorStatus AcDbDimension::getGeomExtents(AcDbExtents& ext) const {
    ext.reset();
    for (const auto& e : buildGeometry()) {
        AcDbExtents one;
        if (e->getGeomExtents(one) == Acad::eOk) ext.addExt(one);
    }
    return ext.isEmpty() ? Acad::eInvalidExtents : Acad::eOk;
}

std::string AcDbDimension::formOfBlockAsRead() const {
    std::string form = writtenForm(*this);
    // The style's form is added so that an edit to the style counts as a change too. Forms are
    // compared as text: a value changed and set back again counts as unchanged.
    if (AcDbObject* style = isLive(style_) ? style_.stub()->object.get() : nullptr) form += writtenForm(*style);
    return form;
}

void AcDbDimension::keepBlockAsRead() {
    auto* named = AcDbBlockTableRecord::cast(isLive(block_) ? block_.stub()->object.get() : nullptr);
    // Only a live block whose name starts with "*D" is kept. For anything else the string is
    // empty, which makes updateBlock draw the geometry itself.
    blockAsRead_ = named && std::strncmp(named->name(), "*D", 2) == 0 ? formOfBlockAsRead() : std::string();
}

void AcDbDimension::updateBlock(std::set<AcDbObjectId>& blocksTaken) {
    AcDbDatabase* db = database();
    if (!db) return;
    // A file may name a layout, a named block or another dimension's block here.
    auto* named = AcDbBlockTableRecord::cast(isLive(block_) ? block_.stub()->object.get() : nullptr);
    // Dropping the id leaves the other owner's block untouched; a new record is made further down.
    if (named && (std::strncmp(named->name(), "*D", 2) != 0 || blocksTaken.count(block_))) block_ = AcDbObjectId();
    // Another program's dimension, unchanged since it was read, keeps the block it drew.
    if (!blockAsRead_.empty()) {
        // The null test covers a block dropped just above: with no block left to keep, the
        // dimension must be drawn anew.
        if (!block_.isNull() && formOfBlockAsRead() == blockAsRead_) {
            // Claimed here as well, so that a later dimension naming this block gets its own.
            blocksTaken.insert(block_);
            return;
        }
        // From here on the block is the dimension's own and is rebuilt at each call, even if the
        // old values come back.
        blockAsRead_.clear();
    }
    if (!userTextPos_) {
        // Keep the written text position where the text is drawn.
        DimVars v = vars();
        Layout L = layout(v);
        AcGeVector3d u = flat(L.d2 - L.d1);
        double rot = u.isZeroLength() ? 0 : std::atan2(u.y, u.x);
        if (rot < 0) rot += 2 * kPi;
        // The same angle and midpoint rules as in buildGeometry; the two must change together, or
        // the stored position parts from the drawn text.
        if (rot > kPi / 2 + 1e-9 && rot <= 3 * kPi / 2 + 1e-9) rot -= kPi;
        AcGeVector3d up(-std::sin(rot), std::cos(rot), 0);
        AcGePoint3d mid = L.d1 + (L.d2 - L.d1) * 0.5;
        textPos_ = v.dimtad ? mid + up * (v.dimgap * (v.dimscale > 0 ? v.dimscale : 1.0)) : mid;
    }
    auto* rec = AcDbBlockTableRecord::cast(block_.isNull() ? nullptr : block_.stub()->object.get());
    // An erased block is not revived: block_ is overwritten with the id of a new record.
    if (!rec || rec->isErased()) {
        auto* table = static_cast<AcDbBlockTable*>(db->blockTableId().stub()->object.get());
        rec = new AcDbBlockTableRecord;
        // The bare prefix is completed by setAnonymousNameIfNeeded, before the record enters the
        // table.
        rec->setName("*D");
        rec->setAnonymousNameIfNeeded(db);
        db->addAcDbObject(block_, rec);
        rec->close();
        rec->setOwnerId(table->objectId());
        table->attachRecord(block_);
    }
    // A copy of the ids from before the loop, since attachEntity adds to the record while the loop
    // still compares with the old count.
    std::vector<AcDbObjectId> old = rec->entityIds();
    std::vector<std::unique_ptr<AcDbEntity>> fresh = buildGeometry();
    std::size_t i = 0;
    for (; i < fresh.size(); ++i) {
        // Ownership leaves the unique_ptr here; the entity goes to the database by replaceObject
        // or addAcDbObject.
        AcDbEntity* e = fresh[i].release();
        e->setOwnerId(rec->objectId());
        if (i < old.size()) {
            db->replaceObject(old[i], e);  // the entity keeps the handle its predecessor had
        } else {
            AcDbObjectId id;
            db->addAcDbObject(id, e);
            e->close();
            rec->attachEntity(id);
        }
    }
    // Leftovers go when the new drawing has fewer parts. With six entities before and five now,
    // because one extension line was suppressed, the first five handles are used again and the
    // sixth entity is erased.
    for (; i < old.size(); ++i) db->eraseInternal(old[i]);
    blocksTaken.insert(block_);
}

namespace db {
void updateDimensionBlocks(AcDbDatabase& db) {
    // In handle order, so that which of two dimensions naming one block keeps it never changes.
    std::set<AcDbObjectId> taken;
    for (AcDbObjectId id : db.allObjectIds()) {
        auto* d = AcDbDimension::cast(id.stub()->object.get());
        // Erased dimensions and those without an owner are skipped, so they claim no block that a
        // live one could keep.
        if (d && !d->isErased() && !d->ownerId().isNull()) d->updateBlock(taken);
    }
}
}  // namespace db

// ---- aligned and rotated ----

AcDbAlignedDimension::AcDbAlignedDimension(const AcGePoint3d& xLine1, const AcGePoint3d& xLine2,
                                           const AcGePoint3d& dimLinePoint, const char* text, AcDbObjectId style)
    : x1_(xLine1), x2_(xLine2) {
    defPoint_ = dimLinePoint;
    setDimensionText(text);
    // With a null style, style_ stays null until subAddedToDatabase fills it in.
    if (!style.isNull()) setDimensionStyle(style);
}

AcDbRotatedDimension::AcDbRotatedDimension(double rotation, const AcGePoint3d& xLine1, const AcGePoint3d& xLine2,
                                           const AcGePoint3d& dimLinePoint, const char* text, AcDbObjectId style)
    : AcDbAlignedDimension(xLine1, xLine2, dimLinePoint, text, style) {
    rotation_ = rotation;
}

AcGeVector3d AcDbAlignedDimension::direction() const {
    AcGeVector3d u = flat(x2_ - x1_);
    // Coincident points have no direction; the X axis stands in, because linearLayout divides by a
    // cross product with this vector.
    return u.isZeroLength() ? AcGeVector3d(1, 0, 0) : u.normal();
}

AcGeVector3d AcDbRotatedDimension::direction() const { return AcGeVector3d(std::cos(rotation_), std::sin(rotation_), 0); }

// Length in plan, with z ignored. From (0,0) to (3,4) this gives 5, while a rotated dimension over
// the same points gives 3 at 0 degrees and 4 at 90.
double AcDbAlignedDimension::measurementValue() const { return flat(x2_ - x1_).length(); }

// The span projected on the measuring direction; the absolute value makes the order of the two
// points irrelevant.
double AcDbRotatedDimension::measurementValue() const { return std::abs(flat(x2_ - x1_).dotProduct(direction())); }

AcDbDimension::Layout AcDbAlignedDimension::layout(const DimVars& v) const { return linearLayout(direction(), v); }

AcDbDimension::Layout AcDbAlignedDimension::linearLayout(const AcGeVector3d& u, const DimVars& v) const {
    double scale = v.dimscale > 0 ? v.dimscale : 1.0;
    AcGeVector3d e(-u.y, u.x, 0);
    // An oblique angle turns the extension lines (0 keeps them square to the dimension line).
    if (oblique_ != 0) {
        AcGeVector3d o(std::cos(oblique_), std::sin(oblique_), 0);
        // An oblique direction parallel to the dimension line would never meet it and would make
        // the divisor in foot zero, so the square direction is kept.
        if (std::abs(cross2(o, u)) > 1e-9) e = o;
    }
    auto foot = [&](const AcGePoint3d& x) {
        // Slides x along e until it meets the line through defPoint_ in direction u. With u (1,0),
        // e (0,1), x (2,0) and defPoint_ (5,3), s is -3 / -1 = 3 and the foot is (2,3).
        double s = cross2(flat(defPoint_ - x), u) / cross2(e, u);
        AcGePoint3d p = x + e * s;
        p.z = defPoint_.z;
        return p;
    };
    Layout L;
    L.d1 = foot(x1_);
    L.d2 = foot(x2_);
    for (int i = 0; i < 2; ++i) {
        const AcGePoint3d& x = i == 0 ? x1_ : x2_;
        const AcGePoint3d& d = i == 0 ? L.d1 : L.d2;
        AcGeVector3d dir = flat(d - x);
        // A measured point lying on the dimension line leaves no direction to normalize, so it
        // gets no extension line.
        if (dir.length() < 1e-12 || (i == 0 ? v.dimse1 : v.dimse2)) continue;  // DIMSE1/2 suppress them
        dir.normalize();
        // Starts DIMEXO away from the measured point and runs DIMEXE past the dimension line: from
        // (2,0) to a foot at (2,3), with 0.5 and 1 at scale 1, the line goes from (2,0.5) to
        // (2,4).
        L.extLines.emplace_back(x + dir * (v.dimexo * scale), d + dir * (v.dimexe * scale));
    }
    return L;
}

void AcDbAlignedDimension::transformPoints(const AcGeMatrix3d& m) {
    x1_.transformBy(m);
    x2_.transformBy(m);
    // 0 means no oblique angle, not a direction along X, so it is not turned. Any other value is
    // an absolute direction and is turned as a vector.
    if (oblique_ != 0) {
        AcGeVector3d o(std::cos(oblique_), std::sin(oblique_), 0);
        o.transformBy(m);
        oblique_ = std::atan2(o.y, o.x);
    }
}

void AcDbRotatedDimension::transformPoints(const AcGeMatrix3d& m) {
    // The direction comes from rotation_, not from the points, so it has to be turned separately.
    // defPoint_ is moved by subTransformBy.
    AcGeVector3d u = direction();
    u.transformBy(m);
    rotation_ = std::atan2(u.y, u.x);
    AcDbAlignedDimension::transformPoints(m);
}

// ---- diametric ----

AcDbDiametricDimension::AcDbDiametricDimension(const AcGePoint3d& chordPoint, const AcGePoint3d& farChordPoint,
                                               double leaderLength, const char* text, AcDbObjectId style)
    : chord_(chordPoint), leader_(leaderLength) {
    defPoint_ = farChordPoint;
    setDimensionText(text);
    if (!style.isNull()) setDimensionStyle(style);
}

AcDbDimension::Layout AcDbDiametricDimension::layout(const DimVars&) const {
    Layout L;
    // The dimension line is the chord itself; extLines stays empty, as there is nothing to extend
    // from.
    L.d1 = chord_;
    L.d2 = defPoint_;
    L.arrowsOut = true;
    return L;
}

// The far chord point is defPoint_, which subTransformBy has already moved; moving it here would
// apply the matrix twice.
void AcDbDiametricDimension::transformPoints(const AcGeMatrix3d& m) { chord_.transformBy(m); }

// ---- DXF ----

const DxfClass& AcDbDimension::dimensionDxf() {
    using D = AcDbDimension;
    static const DxfClass c = DxfClass::derive(entityDxf(), "DIMENSION",
        {DxfSection{"AcDbDimension",
                    {custom(2, [](const AcDbObject& o, TagSink& s, int code, unsigned) {
                                auto& d = static_cast<const D&>(o);
                                // A null or erased block writes no group 2, so the file does not
                                // name a block that is gone.
                                if (!d.block_.isNull() && !d.block_.isErased()) s.text(code, recordNameOf(d.block_));
                            },
                            [](AcDbObject& o, const Tag& t, DxfIn& in, unsigned) {
                                AcDbDatabase* db = in.database();
                                static_cast<D&>(o).block_ = db->recordId(db->blockTableId(), t.s.c_str());
                                return true;
                            }),
                     dimStyleField<&D::style_>(3),
                     field<&D::defPoint_>(10), field<&D::textPos_>(11),
                     custom(70, [](const AcDbObject& o, TagSink& s, int code, unsigned) {
                                auto& d = static_cast<const D&>(o);
                                // The low bits are the dimension type, and 128 marks a text
                                // position set by the user. A rotated dimension with default text
                                // writes 32, an aligned one with placed text 1 + 32 + 128 = 161.
                                s.int16(code, d.dimType() | 32 | (d.userTextPos_ ? 128 : 0));
                            },
                            [](AcDbObject& o, const Tag& t, DxfIn&, unsigned) {
                                // Only the text bit is taken back; the type is fixed by the
                                // object's class.
                                static_cast<D&>(o).userTextPos_ = (t.i & 128) != 0;
                                return true;
                            }),
                     constant(71, 5),
                     custom(42, [](const AcDbObject& o, TagSink& s, int code, unsigned) {
                                s.real(code, static_cast<const D&>(o).measurementValue());
                            },
                            [](AcDbObject&, const Tag&, DxfIn&, unsigned) { return true; }),
                     field<&D::text_>(1, kOmitZero), field<&D::oblique_>(52, kAngle | kOmitZero),
                     field<&D::textRotation_>(53, kAngle | kOmitZero), field<&D::horizRotation_>(51, kAngle | kOmitZero),
                     field<&D::normal_>(210, kOmitZAxis)}}});
    return c;
}

const DxfClass& AcDbAlignedDimension::dxfClass() const {
    using A = AcDbAlignedDimension;
    static const DxfClass c = DxfClass::derive(dimensionDxf(), "DIMENSION",
        {DxfSection{"AcDbAlignedDimension", {field<&A::x1_>(13), field<&A::x2_>(14), field<&A::rotation_>(50, kAngle | kOmitZero)}}});
    return c;
}

const DxfClass& AcDbRotatedDimension::dxfClass() const {
    using A = AcDbRotatedDimension;
    // Group 50 is written even when it is 0, unlike in the aligned class. The points and the angle
    // stand in the aligned section, and the empty section after it marks the dimension as rotated.
    static const DxfClass c = DxfClass::derive(dimensionDxf(), "DIMENSION",
        {DxfSection{"AcDbAlignedDimension", {field<&A::x1_>(13), field<&A::x2_>(14), field<&A::rotation_>(50, kAngle)}},
         DxfSection{"AcDbRotatedDimension", {}}});
    return c;
}

const DxfClass& AcDbDiametricDimension::dxfClass() const {
    using A = AcDbDiametricDimension;
    // Only the near chord point and the leader length are added here; the far point goes out as
    // group 10 of the common fields.
    static const DxfClass c = DxfClass::derive(dimensionDxf(), "DIMENSION",
        {DxfSection{"AcDbDiametricDimension", {field<&A::chord_>(15), field<&A::leader_>(40)}}});
    return c;
}

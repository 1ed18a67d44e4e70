// AcDbForeignEntity: the groups of an entity kept as read, and written back as they came.
#include "platform/db/foreign_entity.h"
#include <cstring>
#include <map>
#include "platform/db/database.h"
#include "platform/db/dxf_attributes.h"
#include "platform/db/resbuf.h"

using namespace db;

ACDB_DEFINE_MEMBERS(AcDbForeignEntity, AcDbEntity, "")

namespace {

// The AcDbEntity groups a kept entity's own values stand for.
bool isEntityGroup(int code) { return code == 8 || code == 6 || code == 62 || code == 48 || code == 60; }

// Gathers written groups as tags.
class TagGatherer : public TagSink {
public:
    void text(int code, std::string_view s) override { add(code).s = s; }
    void real(int code, double v) override { add(code).v[0] = v; }
    void point(int code, const AcGePoint3d& p, bool only2d) override {
        Tag& t = add(code);
        t.v[0] = p.x, t.v[1] = p.y, t.v[2] = p.z;
        t.dims = only2d ? 2 : 3;
    }
    void int16(int code, int v) override { add(code).i = v; }
    void int32(int code, long v) override { add(code).i = v; }
    void ref(int code, AcDbObjectId id) override { add(code).id = id; }
    void handle(int code, AcDbHandle h) override { add(code).s = h.ascii(); }
    TagList tags;
private:
    Tag& add(int code) {
        tags.emplace_back();
        tags.back().code = code;
        return tags.back();
    }
};

bool sameTags(const TagList& a, const TagList& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        const Tag &x = a[k], &y = b[k];
        if (x.code != y.code || x.s != y.s || x.i != y.i || x.id != y.id || x.dims != y.dims) return false;
        for (int c = 0; c < 3; ++c)
            if (x.v[c] != y.v[c]) return false;
    }
    return true;
}

}  // namespace

AcDbForeignEntity::AcDbForeignEntity() : cls_(&classOf("")) {}

AcDbForeignEntity::AcDbForeignEntity(const std::string& kind) : cls_(&classOf(kind)) {}

AcDbForeignEntity::AcDbForeignEntity(const AcDbForeignEntity& other)
    : AcDbEntity(other), cls_(other.cls_), groups_(other.groups_), asRead_(other.asRead_),
      entityBegin_(other.entityBegin_), entityEnd_(other.entityEnd_), entityAt_(other.entityAt_),
      followers_(other.followers_) {
    // What the original owns stays the original's.
    for (Tag& t : groups_)
        if (t.code >= 360 && t.code <= 369 && !t.id.isNull() && t.id.stub()->object &&
            t.id.stub()->object->ownerId() == other.objectId())
            t.id = AcDbObjectId();
}

const DxfClass& AcDbForeignEntity::classOf(const std::string& kind) {
    static KeptClasses classes;
    return classes.of(kind, [] {
        // The AcDbEntity groups are read through the entity's own fields; the kept groups write
        // them, so the fields write nothing.
        DxfSection kept;
        for (DxfField f : entityDxf().sections.front().fields) {
            f.out = [](const AcDbObject&, TagSink&, int, unsigned) {};
            kept.fields.push_back(f);
        }
        kept.outExtra = &AcDbForeignEntity::writeGroups;
        return kept;
    });
}

void AcDbForeignEntity::keepGroups(const TagList& tags, DxfIn& in) {
    groups_ = groupsKeptAsRead(tags, in);
    const TagRange range = entityGroupRange(groups_);
    entityBegin_ = range.begin;
    entityEnd_ = range.end;
    entityAt_ = entityBegin_;
    for (std::size_t k = entityBegin_; k < entityEnd_; ++k)
        if (isEntityGroup(groups_[k].code)) {
            entityAt_ = k;
            break;
        }
    asRead_ = entityGroups();
}

TagList AcDbForeignEntity::entityGroups() const {
    TagGatherer g;
    for (const DxfField& f : entityDxf().sections.front().fields)
        if (isEntityGroup(f.code)) f.out(*this, g, f.code, f.flags);
    return g.tags;
}

void AcDbForeignEntity::writeGroups(const AcDbObject& o, TagSink& s) {
    const auto& e = static_cast<const AcDbForeignEntity&>(o);
    const TagList now = e.entityGroups();
    const bool changed = !sameTags(now, e.asRead_);
    // Group 67 says paper space: it follows the block the entity is in (a paper space block of the
    // file's BLOCKS section goes to the ENTITIES section, where only 67 tells), or its owner's (a
    // vertex, an attribute).
    const AcDbDatabase* db = e.database();
    AcDbObjectId space = e.ownerId();
    if (!space.isNull() && AcDbEntity::cast(space.stub()->object.get())) space = space.stub()->object->ownerId();
    const bool paper = db && !db->paperSpaceId().isNull() && space == db->paperSpaceId();
    std::size_t spaceAt = e.entityBegin_;
    for (std::size_t k = e.entityBegin_; k < e.entityEnd_; ++k)
        if (e.groups_[k].code == 67) {
            spaceAt = k;
            break;
        }
    for (std::size_t k = 0; k <= e.groups_.size(); ++k) {
        if (k == spaceAt) {
            const bool given = k < e.entityEnd_ && e.groups_[k].code == 67;
            if (given && (e.groups_[k].i == 1) == paper) writeTagAsRead(s, e.groups_[k]);
            else if (paper) s.int16(67, 1);
        }
        if (changed && k == e.entityAt_)
            for (const Tag& t : now) writeTagAsRead(s, t);
        if (k == e.groups_.size()) break;
        const Tag& t = e.groups_[k];
        const bool entityGroup = k >= e.entityBegin_ && k < e.entityEnd_;
        if (entityGroup && t.code == 67) continue;
        if (changed && entityGroup && isEntityGroup(t.code)) continue;
        writeTagAsRead(s, t);
    }
}

void AcDbForeignEntity::subErase(bool erasing) {
    followers_.erase(erasing);
    eraseOwnedWith(*this, groups_, erasing);
}

bool AcDbForeignEntity::hasFollowers() const { return std::strcmp(kind(), "POLYLINE") == 0; }

void AcDbForeignEntity::dxfOutFollowers(TagSink& s) const {
    if (hasFollowers()) followers_.writeFollowers(*this, s);
}

bool AcDbForeignEntity::dxfInFollower(AcDbObject* f) {
    if (!hasFollowers()) return false;
    if (auto* v = AcDbForeignEntity::cast(f); v && std::strcmp(v->kind(), "VERTEX") != 0) return false;
    return followers_.takeFollower(this, f, AcDbForeignEntity::desc());
}

void AcDbForeignEntity::dxfInFollowersEnd(AcDbDatabase* db) {
    if (hasFollowers()) followers_.followersEnd(db);
}

void AcDbForeignEntity::subAddedToDatabase(AcDbDatabase* db) {
    AcDbEntity::subAddedToDatabase(db);
    if (hasFollowers()) followers_.addedToDatabase(this, db);
}

bool db::keepsAsEntityName(const std::string& name) {
    if (name.empty()) return false;
    bool letter = false;
    for (char c : name) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
        letter |= (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    }
    // Digits alone are no name (3DFACE begins with one): a group code where a name should stand.
    if (!letter) return false;
    for (const char* frame : {"SECTION", "ENDSEC", "TABLE", "ENDTAB", "BLOCK", "ENDBLK", "EOF"})
        if (name == frame) return false;
    return true;
}

namespace db {
TagRange entityGroupRange(const TagList& tags) {
    std::size_t firstMarker = tags.size();
    for (std::size_t k = 0; k < tags.size(); ++k) {
        if (tags[k].code != 100) continue;
        if (firstMarker == tags.size()) firstMarker = k;
        if (tags[k].s == "AcDbEntity") {
            std::size_t end = k + 1;
            while (end < tags.size() && tags[end].code != 100) ++end;
            return {k + 1, end};
        }
    }
    return {0, firstMarker};
}
}  // namespace db

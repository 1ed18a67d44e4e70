// Entity data lists and selection filters through the attribute tables.
#include "platform/db/ent_list.h"
#include <cmath>
#include <string>
#include <vector>
#include "platform/db/database.h"
#include "platform/db/dimension.h"
#include "platform/db/ename.h"
#include "platform/db/entity.h"
#include "platform/db/foreign_entity.h"
#include "platform/db/kept_block_extents.h"
#include "platform/db/names.h"
#include "platform/db/xdata.h"

namespace db {

namespace {

// Collects an object's tags as result buffers.
class RbSink : public TagSink {
public:
    void add(resbuf* rb) {
        *tail_ = rb;
        tail_ = &rb->rbnext;
    }
    void text(int code, std::string_view s) override {
        // A group whose code holds no text in a result buffer (binary chunks; codes of no kind, as
        // an entity kept as read may have) goes in as its kind holds it, or not at all.
        const ValueKind kind = dxfValueKind(code);
        if (kind == ValueKind::None) return;
        if (kind == ValueKind::Binary) {
            Tag t;
            t.code = code;
            t.s = s;
            add(rbFromTag(t));
            return;
        }
        resbuf* rb = acutNewRb(code);
        rb->resval.rstring = rbStrdup(std::string(s).c_str());
        add(rb);
    }
    void real(int code, double v) override {
        resbuf* rb = acutNewRb(code);
        rb->resval.rreal = v;
        add(rb);
    }
    void point(int code, const AcGePoint3d& p, bool) override {
        resbuf* rb = acutNewRb(code);
        rb->resval.rpoint[0] = p.x, rb->resval.rpoint[1] = p.y, rb->resval.rpoint[2] = p.z;
        add(rb);
    }
    void int16(int code, int v) override {
        resbuf* rb = acutNewRb(code);
        rb->resval.rint = static_cast<short>(v);
        add(rb);
    }
    void int32(int code, long v) override {
        resbuf* rb = acutNewRb(code);
        rb->resval.rlong = v;
        add(rb);
    }
    void ref(int code, AcDbObjectId id) override {
        resbuf* rb = acutNewRb(code);
        idToName(id, rb->resval.rlname);
        add(rb);
    }
    void handle(int code, AcDbHandle h) override { text(code, h.ascii()); }
    resbuf* head = nullptr;
private:
    resbuf** tail_ = &head;
};

AcDbObject* objectOf(AcDbObjectId id) { return id.isNull() ? nullptr : id.stub()->object.get(); }

}  // namespace

resbuf* entGetList(AcDbObjectId id, const resbuf* apps) {
    AcDbObject* o = objectOf(id);
    if (!o || o->isErased()) return nullptr;
    RbSink s;
    resbuf* first = acutNewRb(-1);
    idToName(id, first->resval.rlname);
    s.add(first);
    // The object's own tags, without its extended data (that comes below, only when asked).
    std::vector<XdataApp> keep = o->xdataApps();
    o->setXdataApps({});
    writeObject(*o, s);
    o->setXdataApps(keep);
    if (apps) {
        std::vector<XdataApp> chosen;
        for (const XdataApp& a : keep)
            for (const resbuf* r = apps; r; r = r->rbnext)
                if (r->resval.rstring && wildcardMatch(a.app, r->resval.rstring)) {
                    chosen.push_back(a);
                    break;
                }
        if (!chosen.empty()) {
            s.add(acutNewRb(-3));
            writeXdata(chosen, s);
        }
    }
    return s.head;
}

namespace {

bool sameGroupValue(const Tag& a, const Tag& b) {
    switch (dxfValueKind(a.code)) {
    case ValueKind::Real: return a.v[0] == b.v[0];
    case ValueKind::Point: return a.v[0] == b.v[0] && a.v[1] == b.v[1] && a.v[2] == b.v[2];
    case ValueKind::Int16:
    case ValueKind::Int32: return a.i == b.i;
    case ValueKind::Name: return a.id == b.id;
    default: return a.s == b.s;
    }
}

// An entity kept as read changes its AcDbEntity groups alone (layer, linetype, colour, linetype
// scale, visibility): whether the list gives another of its groups a value it does not hold.
bool changesKeptGroups(AcDbObject& o, const TagList& tags) {
    if (!AcDbForeignEntity::cast(&o)) return false;
    resbuf* now = entGetList(o.objectId());
    const TagList held = tagsFromChain(now);
    acutRelRb(now);
    for (const Tag& t : tags) {
        if (t.code == 8 || t.code == 6 || t.code == 62 || t.code == 48 || t.code == 60) continue;
        bool found = false;
        for (const Tag& h : held) found = found || (h.code == t.code && sameGroupValue(h, t));
        if (!found) return true;
    }
    return false;
}

}  // namespace

Acad::ErrorStatus entModList(const resbuf* list) {
    if (!list || list->restype != -1) return Acad::eInvalidInput;
    AcDbObjectId id = nameToId(list->resval.rlname);
    AcDbObject* o = objectOf(id);
    if (!o) return Acad::eInvalidInput;
    if (o->isErased()) return Acad::eWasErased;
    TagList tags;
    const resbuf* xdata = nullptr;
    for (const resbuf* rb = list->rbnext; rb; rb = rb->rbnext) {
        if (rb->restype == -3) {
            xdata = rb->rbnext;
            break;
        }
        if (rb->restype == 0 || rb->restype == 5 || rb->restype == -1) continue;
        Tag t = tagFromRb(rb);
        if (dxfValueKind(rb->restype) == ValueKind::Name) t.s.clear();
        tags.push_back(t);
    }
    if (changesKeptGroups(*o, tags)) return Acad::eNotApplicable;
    // Apply to a copy first, so a refused list leaves the entity as it was.
    std::unique_ptr<AcDbObject> copy(o->clone());
    if (!copy) return Acad::eNotApplicable;
    DxfIn in(o->database());
    readObject(*copy, tags, in, false);
    if (in.status() != Acad::eOk) return in.status();
    if (auto* e = AcDbEntity::cast(copy.get()); e && e->checkGeometry() != Acad::eOk) return e->checkGeometry();
    std::vector<XdataApp> apps = o->xdataApps();
    if (xdata) {
        Acad::ErrorStatus es = mergeXdata(apps, xdata, o->database());
        if (es != Acad::eOk) return es;
    }
    noteObjectChange(*o);
    readObject(*o, tags, in, false);
    o->setXdataApps(apps);
    return Acad::eOk;
}

namespace {

bool valueMatches(const Tag& want, const resbuf* have) {
    switch (dxfValueKind(want.code)) {
    case ValueKind::Text: return have->resval.rstring && wildcardMatch(have->resval.rstring, want.s);
    case ValueKind::Real: return std::abs(have->resval.rreal - want.v[0]) <= 1e-10 * std::max(1.0, std::abs(want.v[0]));
    case ValueKind::Point:
        for (int i = 0; i < 3; ++i)
            if (std::abs(have->resval.rpoint[i] - want.v[i]) > 1e-10) return false;
        return true;
    case ValueKind::Int16: return have->resval.rint == want.i;
    case ValueKind::Int32: return have->resval.rlong == want.i;
    case ValueKind::Name: return nameToId(have->resval.rlname) == want.id;
    default: return false;
    }
}

// One (code . value) test against the entity's list.
bool itemHolds(const resbuf* item, const resbuf* list, AcDbObject* o) {
    int code = item->restype == RTDXF0 ? 0 : item->restype;
    Tag want = tagFromRb(item);
    want.code = code;
    if (code == 0 && AcDbDimension::cast(o) && wildcardMatch("DIMENSION", want.s)) return true;
    bool present = false;
    for (const resbuf* r = list; r; r = r->rbnext) {
        if (r->restype != code) continue;
        present = true;
        if (valueMatches(want, r)) return true;
    }
    // Groups an entity leaves out of its list because they hold the default.
    if (!present && code == 62) return want.i == 256;
    if (!present && code == 6) return wildcardMatch("BYLAYER", want.s);
    return false;
}

bool evalRange(const resbuf*& item, const resbuf* list, AcDbObject* o, const char* endTag, bool isOr, bool isNot);

bool evalOne(const resbuf*& item, const resbuf* list, AcDbObject* o) {
    if (item->restype == -4 && item->resval.rstring) {
        std::string op = foldName(item->resval.rstring);
        item = item->rbnext;
        if (op == "<OR") return evalRange(item, list, o, "OR>", true, false);
        if (op == "<AND") return evalRange(item, list, o, "AND>", false, false);
        if (op == "<NOT") return evalRange(item, list, o, "NOT>", false, true);
        if (op == "<XOR") return evalRange(item, list, o, "XOR>", true, false);
        return false;
    }
    if (item->restype == -3) {
        // The applications named after -3 must all have extended data on the entity.
        bool ok = true;
        for (item = item->rbnext; item && item->restype == 1001; item = item->rbnext) {
            bool has = false;
            for (const XdataApp& a : o->xdataApps()) has |= item->resval.rstring && wildcardMatch(a.app, item->resval.rstring);
            ok &= has;
        }
        return ok;
    }
    bool r = itemHolds(item, list, o);
    item = item->rbnext;
    return r;
}

bool evalRange(const resbuf*& item, const resbuf* list, AcDbObject* o, const char* endTag, bool isOr, bool isNot) {
    bool result = !isOr;
    bool any = false;
    while (item) {
        if (item->restype == -4 && item->resval.rstring && foldName(item->resval.rstring) == endTag) {
            item = item->rbnext;
            break;
        }
        bool r = evalOne(item, list, o);
        any = true;
        result = isOr ? (result || r) : (result && r);
    }
    if (isNot) return !(any && result);
    return result;
}

}  // namespace

bool entMatchesFilter(AcDbObjectId id, const resbuf* filter) {
    AcDbObject* o = objectOf(id);
    if (!o || o->isErased()) return false;
    resbuf* list = entGetList(id);
    const resbuf* item = filter;
    bool ok = true;
    while (item && ok) ok = evalOne(item, list, o);
    acutRelRb(list);
    return ok;
}

}  // namespace db

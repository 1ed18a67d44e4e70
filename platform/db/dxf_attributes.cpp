// The generic writer and reader of objects over their attribute tables.
#include "platform/db/dxf_attributes.h"
#include <cmath>
#include "platform/db/database.h"
#include "platform/db/object.h"
#include "platform/db/xdata.h"

namespace db {

namespace {
// Writes database objects as DXF groups and reads them back by walking the attribute table each
// class returns from dxfClass(). writeObject puts out the name, handle, reactors, extension
// dictionary and owner, then the table's sections, then extended data. readObject goes the other
// way, tracking the current section from the 100 markers so that a group code finds the right
// field. Objects without a class keep their groups through groupsKeptAsRead, and writeTagAsRead
// writes single tags back. writtenForm runs the same writer into a text, so two states of an
// object can be compared.
constexpr double kDegPerRad = 57.29577951308232;
constexpr double kRadPerDeg = 0.017453292519943295;
}  // namespace

double degreesToRadians(double d) { return d * kRadPerDeg; }

// Aims for a degree value that degreesToRadians turns back into exactly r, so that an angle does
// not drift over repeated saves and loads. The plain product is tried first, then up to eight
// representable doubles on each side, nearest first. If none reads back exactly, the plain product
// is returned.
double radiansToDegrees(double r) {
    double d = r * kDegPerRad;
    if (degreesToRadians(d) == r) return d;
    // Look a few representable neighbours either way for the one that reads back exactly.
    double up = d, down = d;
    for (int k = 0; k < 8; ++k) {
        up = std::nextafter(up, INFINITY);
        if (degreesToRadians(up) == r) return up;
        down = std::nextafter(down, -INFINITY);
        if (degreesToRadians(down) == r) return down;
    }
    return d;
}

void TagSink::angleDegrees(int code, double radians) { real(code, radiansToDegrees(radians)); }

// An id already on the tag wins over its text. Otherwise the text is taken as a handle; empty
// text, a null handle or a missing database gives a null id. The true argument asks the database
// to make an id for a handle it does not know yet, so a reference may come before the object it
// names.
AcDbObjectId DxfIn::resolve(const Tag& t) const {
    if (!t.id.isNull()) return t.id;
    if (t.s.empty() || !db_) return {};
    AcDbHandle h(t.s.c_str());
    if (h.isNull()) return {};
    AcDbObjectId id;
    db_->getAcDbObjectId(id, true, h);
    return id;
}

void writeTagAsRead(TagSink& s, const Tag& t) {
    switch (dxfValueKind(t.code)) {
    case ValueKind::Real: s.real(t.code, t.v[0]); break;
    case ValueKind::Point:
        // A tag that carried fewer than two coordinates goes out as a single real, so no y is
        // invented for it.
        if (t.dims >= 2) s.point(t.code, t.point(), t.dims == 2);
        else s.real(t.code, t.v[0]);
        break;
    case ValueKind::Int16: s.int16(t.code, static_cast<int>(t.i)); break;
    case ValueKind::Int32: s.int32(t.code, t.i); break;
    case ValueKind::Name: s.ref(t.code, t.id); break;
    default: s.text(t.code, t.s); break;
    }
}

namespace {
bool isStructuralGroup(const std::string& name) { return name == "{ACAD_REACTORS" || name == "{ACAD_XDICTIONARY"; }
}  // namespace

std::size_t handleGroupAt(const TagList& tags, int handleCode) {
    std::size_t at105 = tags.size();
    for (std::size_t k = 0; k < tags.size() && tags[k].code != 100; ++k) {
        // A group that holds no handle ("CDICTIONARY") is none: the object's handle is the first one
        // that does, as every reader of the written file finds it.
        const bool holdsHandle = !AcDbHandle(tags[k].s.c_str()).isNull();
        if ((tags[k].code == handleCode || tags[k].code == 5) && holdsHandle) return k;
        // A 105 is only remembered, because a later 5 or handleCode group still wins. With 105
        // "2A" at index 0 and 5 "1F" at index 1, and handleCode 5, the result is 1.
        if (tags[k].code == 105 && holdsHandle && at105 == tags.size()) at105 = k;
    }
    return at105;
}

TagList groupsKeptAsRead(const TagList& tags, DxfIn& in) {
    TagList kept;
    const std::size_t handle = handleGroupAt(tags, 5);
    // Before the first subclass marker stand the handle, the owner and the 102 groups: the reactors
    // and the extension dictionary are the object's, another application's 102 group is kept.
    bool seenMarker = false;
    std::string group;
    for (std::size_t k = 0; k < tags.size(); ++k) {
        const Tag& read = tags[k];
        if (read.code == 1001) break;  // extended data: the object's
        if (!seenMarker && read.code != 100) {
            if (k == handle || read.code == -1 || read.code == 0) continue;
            if (read.code == 102) {
                // A closing "}" does not name its group, so it is judged by the group still open.
                // This must happen before group is updated below, or the end of a dropped reactors
                // group would be kept without its start.
                const bool structural = isStructuralGroup(read.s == "}" ? group : read.s);
                group = read.s == "}" ? std::string() : read.s;
                if (!structural) kept.push_back(read);
                continue;
            }
            if (isStructuralGroup(group)) continue;
            if (group.empty() && read.code == 330) continue;  // the owner
        }
        if (read.code == 100) seenMarker = true;
        kept.push_back(read);
        // The id is set on the kept copy because writeTagAsRead writes references from the id, not
        // from the text.
        if (dxfValueKind(read.code) == ValueKind::Name) kept.back().id = in.resolve(read);
    }
    return kept;
}

void writeObject(const AcDbObject& o, TagSink& s) {
    const DxfClass& cls = o.dxfClass();
    s.text(0, cls.dxfName);
    s.handle(cls.handleCode, o.handle());
    const AcDbObjectIdArray& reactors = o.persistentReactors();
    bool anyReactor = false;
    // The list is checked first so that a reactors group with nothing in it is not written when no
    // reactor is live.
    for (const AcDbObjectId& r : reactors) anyReactor |= isLive(r);
    if (anyReactor) {
        s.text(102, "{ACAD_REACTORS");
        for (const AcDbObjectId& r : reactors)
            if (isLive(r)) s.ref(330, r);
        s.text(102, "}");
    }
    AcDbObjectId xd = o.extensionDictionary();
    if (isLive(xd)) {
        s.text(102, "{ACAD_XDICTIONARY");
        s.ref(360, xd);
        s.text(102, "}");
    }
    s.ref(330, o.ownerId());
    for (const DxfSection& sec : cls.sections) {
        if (sec.altMarker && sec.altWhen && sec.altWhen(o)) s.text(100, sec.altMarker);
        else if (sec.marker) s.text(100, sec.marker);
        for (const DxfField& f : sec.fields) f.out(o, s, f.code, f.flags);
        if (sec.outExtra) sec.outExtra(o, s);
    }
    // Extended data has to come last: readObject takes everything from the first 1001 on as
    // extended data, so a field written after it would be lost.
    writeXdata(o.xdataApps(), s);
}

namespace {

// Gathers written groups as one text (references by their ids).
class FormSink : public TagSink {
public:
    void text(int code, std::string_view s) override { add(code).append(s); }
    // to_string keeps six decimals, so 1.0 and 1.0000001 both give "1.000000". The raw bytes of
    // the double are added to tell such values apart, which makes the form fit for comparison but
    // not for reading.
    void real(int code, double v) override { add(code).append(std::to_string(v)).append(reinterpret_cast<const char*>(&v), sizeof v); }
    void point(int code, const AcGePoint3d& p, bool only2d) override {
        real(code, p.x);
        real(code + 10, p.y);
        if (!only2d) real(code + 20, p.z);
    }
    void int16(int code, int v) override { add(code).append(std::to_string(v)); }
    void int32(int code, long v) override { add(code).append(std::to_string(v)); }
    void ref(int code, AcDbObjectId id) override { add(code).append(id.isNull() ? "0" : id.handle().ascii()); }
    void handle(int code, AcDbHandle h) override { add(code).append(h.ascii()); }
    std::string form;
private:
    std::string& add(int code) { return form.append("\n").append(std::to_string(code)).append("\n"); }
};

const DxfField* findField(const DxfSection& sec, int code) {
    for (const DxfField& f : sec.fields)
        if (f.code == code) return &f;
    return nullptr;
}

bool isMarkerOf(const DxfSection& sec, const std::string& marker) {
    return (sec.marker && marker == sec.marker) || (sec.altMarker && marker == sec.altMarker);
}

// Looks past the current section first and then wraps round to the start, so a class that lists
// the same marker twice gets its second section at the second occurrence. An unknown marker leaves
// the section as it was, which is -1 if none has been entered.
int findSection(const DxfClass& cls, const std::string& marker, int after) {
    int n = static_cast<int>(cls.sections.size());
    for (int k = after + 1; k < n; ++k)
        if (isMarkerOf(cls.sections[k], marker)) return k;
    for (int k = 0; k <= after && k < n; ++k)
        if (isMarkerOf(cls.sections[k], marker)) return k;
    return after;
}

}  // namespace

std::string writtenForm(const AcDbObject& o) {
    FormSink sink;
    writeObject(o, sink);
    return sink.form;
}

void readObject(AcDbObject& o, const TagList& tags, DxfIn& in, bool structure) {
    const DxfClass& cls = o.dxfClass();
    int section = -1;
    bool seenMarker = false;
    std::string group;
    in.extraCount = 0;
    in.unread.clear();
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const Tag& t = tags[i];
        if (t.code == 1001) {
            std::vector<XdataApp> apps;
            // This loop moves the outer index to the end of the tags. It starts on a 1001, so apps
            // has an entry before the first item is added to it. An object read without a 1001
            // keeps the extended data it had.
            for (; i < tags.size(); ++i) {
                if (tags[i].code == 1001) apps.push_back({tags[i].s, {}});
                else if (tags[i].code >= 1000) apps.back().items.push_back(tags[i]);
            }
            o.setXdataApps(std::move(apps));
            break;
        }
        if (!seenMarker) {
            if (t.code == 5 || t.code == 105 || t.code == -1 || t.code == 0) continue;
            if (t.code == 102) {
                group = t.s == "}" ? std::string() : t.s;
                continue;
            }
            if (t.code == 330 && group == "{ACAD_REACTORS") {
                // Without structure the tag is still consumed, so it cannot fall through to a
                // field that also uses 330.
                if (structure) o.addPersistentReactor(in.resolve(t));
                continue;
            }
            if (t.code == 360 && group == "{ACAD_XDICTIONARY") {
                if (structure) o.setExtensionDictionaryId(in.resolve(t));
                continue;
            }
            if (!group.empty()) {  // an application's own group: not ours to keep
                if (in.fromFile) in.unread.push_back(t);
                continue;
            }
            if (t.code == 330) {
                if (structure) o.setOwnerId(in.resolve(t));
                continue;
            }
        }
        if (t.code == 100) {
            section = findSection(cls, t.s, section);
            seenMarker = true;
            continue;
        }
        const DxfField* f = nullptr;
        // The current section is asked first because one code can mean different things in
        // different sections. The others are tried only when it has no such field, which also
        // serves tags that come without markers.
        if (section >= 0) f = findField(cls.sections[section], t.code);
        for (std::size_t k = 0; !f && k < cls.sections.size(); ++k) f = findField(cls.sections[k], t.code);
        if (f) {
            // A refused value is reported, and reading goes on with the next tag.
            if (!f->in(o, t, in, f->flags))
                in.fail(Acad::eInvalidInput, "group " + std::to_string(t.code) + " has a value that cannot be used");
            continue;
        }
        bool taken = false;
        // Groups outside the field tables are offered to the extra readers, again the current
        // section first, until one takes the tag.
        if (section >= 0 && cls.sections[section].inExtra) taken = cls.sections[section].inExtra(o, t, in);
        for (std::size_t k = 0; !taken && k < cls.sections.size(); ++k)
            if (static_cast<int>(k) != section && cls.sections[k].inExtra) taken = cls.sections[k].inExtra(o, t, in);
        if (taken) ++in.extraCount;
        else if (in.fromFile) in.unread.push_back(t);
    }
    // Called once after the last tag, also when extended data ended the loop early, so the object
    // can finish work that needs all its groups.
    o.dxfInDone();
}

}  // namespace db

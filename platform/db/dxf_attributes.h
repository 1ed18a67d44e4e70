// The attribute tables of the database's classes, declared once as data in the manner of ezdxf:
// each class lists its DXF sections (subclass marker + fields with their group codes); one generic
// writer and one generic reader walk the table. A class adds only what is truly its own (a list of
// vertices, loops) through the extra writer and reader of a section.
#pragma once
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>
#include "platform/db/dxf_tags.h"
#include "platform/db/resbuf.h"

class AcDbObject;

namespace db {

enum FieldFlags : unsigned {
    kAlways = 0,
    kOmitZero = 1,   // not written when 0 / empty / null
    kOmitOne = 2,    // not written when 1.0
    kOmitZAxis = 4,  // a normal not written when (0, 0, 1)
    kAngle = 8,      // radians in memory, degrees in the file
    k2d = 16,        // a point written with x and y only
};

struct DxfField {
    int code = 0;
    unsigned flags = 0;
    void (*out)(const AcDbObject&, TagSink&, int code, unsigned flags) = nullptr;
    // False when the tag's value is refused (the reader reports it).
    bool (*in)(AcDbObject&, const Tag&, DxfIn&, unsigned flags) = nullptr;
};

struct DxfSection {
    const char* marker = nullptr;  // subclass marker (100); null: no marker
    std::vector<DxfField> fields;
    void (*outExtra)(const AcDbObject&, TagSink&) = nullptr;
    bool (*inExtra)(AcDbObject&, const Tag&, DxfIn&) = nullptr;  // false: tag not its own
    // A second marker the section is read under too, and written under when altWhen says so (an
    // INSERT of an array of copies is an AcDbMInsertBlock).
    const char* altMarker = nullptr;
    bool (*altWhen)(const AcDbObject&) = nullptr;
};

struct DxfClass {
    const char* dxfName = "";
    std::vector<DxfSection> sections;
    int handleCode = 5;  // dimension styles carry their handle under 105
    // The parent's sections followed by the class's own.
    static DxfClass derive(const DxfClass& parent, const char* dxfName, std::initializer_list<DxfSection> own) {
        DxfClass c{dxfName, parent.sections, parent.handleCode};
        c.sections.insert(c.sections.end(), own.begin(), own.end());
        return c;
    }
};

// ---- value kinds of fields ----
inline bool omitted(double v, unsigned f) { return ((f & kOmitZero) && v == 0.0) || ((f & kOmitOne) && v == 1.0); }

inline void putValue(TagSink& s, int code, double v, unsigned f) {
    if (omitted(v, f)) return;
    if (f & kAngle) s.angleDegrees(code, v); else s.real(code, v);
}
inline void putValue(TagSink& s, int code, short v, unsigned f) { if (!((f & kOmitZero) && v == 0)) s.int16(code, v); }
inline void putValue(TagSink& s, int code, bool v, unsigned f) { if (!((f & kOmitZero) && !v)) s.int16(code, v ? 1 : 0); }
inline void putValue(TagSink& s, int code, int v, unsigned f) {
    if (((f & kOmitZero) && v == 0) || ((f & kOmitOne) && v == 1)) return;
    // An int held for a 16-bit group (a count that may reach 65535) is written as one.
    if (dxfValueKind(code) == ValueKind::Int16) s.int16(code, v);
    else s.int32(code, v);
}
inline void putValue(TagSink& s, int code, const std::string& v, unsigned f) { if (!((f & kOmitZero) && v.empty())) s.text(code, v); }
inline void putValue(TagSink& s, int code, const AcGePoint3d& v, unsigned f) { s.point(code, v, (f & k2d) != 0); }
inline void putValue(TagSink& s, int code, const AcGeVector3d& v, unsigned f) {
    if ((f & kOmitZAxis) && v.x == 0 && v.y == 0 && v.z == 1) return;
    s.point(code, AcGePoint3d(v.x, v.y, v.z));
}
// A reference to an object that is there: a handle the file never filled, or an erased object, is
// written as no reference, since it reads back as none.
inline bool isLive(const AcDbObjectId& id) { return !id.isNull() && id.stub()->object && !id.isErased(); }
inline void putValue(TagSink& s, int code, const AcDbObjectId& v, unsigned f) { if (!((f & kOmitZero) && !isLive(v))) s.ref(code, v); }

inline bool getValue(const Tag& t, double& v, unsigned f, DxfIn&) { v = (f & kAngle) ? degreesToRadians(t.v[0]) : t.v[0]; return true; }
inline bool getValue(const Tag& t, short& v, unsigned, DxfIn&) { v = static_cast<short>(t.i); return true; }
inline bool getValue(const Tag& t, bool& v, unsigned, DxfIn&) { v = t.i != 0; return true; }
inline bool getValue(const Tag& t, int& v, unsigned, DxfIn&) { v = static_cast<int>(t.i); return true; }
inline bool getValue(const Tag& t, std::string& v, unsigned, DxfIn&) { v = t.s; return true; }
inline bool getValue(const Tag& t, AcGePoint3d& v, unsigned f, DxfIn&) {
    v.set(t.v[0], t.v[1], (f & k2d) ? v.z : t.v[2]);
    return true;
}
inline bool getValue(const Tag& t, AcGeVector3d& v, unsigned, DxfIn&) { v.set(t.v[0], t.v[1], t.v[2]); return true; }
inline bool getValue(const Tag& t, AcDbObjectId& v, unsigned, DxfIn& in) { v = in.resolve(t); return true; }

template <typename M> struct MemberOf;
template <typename C, typename V> struct MemberOf<V C::*> { using Class = C; using Value = V; };

// A field stored in a data member: field<&AcDbLine::start_>(10).
template <auto M>
DxfField field(int code, unsigned flags = kAlways) {
    using C = typename MemberOf<decltype(M)>::Class;
    return DxfField{code, flags,
        [](const AcDbObject& o, TagSink& s, int c, unsigned f) { putValue(s, c, static_cast<const C&>(o).*M, f); },
        [](AcDbObject& o, const Tag& t, DxfIn& in, unsigned f) { return getValue(t, static_cast<C&>(o).*M, f, in); }};
}

// A field with its own writer and reader (names of table records, computed values).
inline DxfField custom(int code, void (*out)(const AcDbObject&, TagSink&, int, unsigned),
                       bool (*in)(AcDbObject&, const Tag&, DxfIn&, unsigned), unsigned flags = 0) {
    return DxfField{code, flags, out, in};
}

// A 16-bit integer always written with the same value and taken as it comes when read (a kind or a
// flag the class does not keep).
inline DxfField constant(int code, int value) {
    return DxfField{code, static_cast<unsigned>(value),
                    [](const AcDbObject&, TagSink& s, int c, unsigned v) { s.int16(c, static_cast<int>(v)); },
                    [](AcDbObject&, const Tag&, DxfIn&, unsigned) { return true; }};
}

// Writes one tag as it was read, as its code's kind is written: a point with the coordinates the
// file gave, a reference by its id.
void writeTagAsRead(TagSink& s, const Tag& t);
// Where among an object's tags (after its 0 group) its own handle stands: the first group of its
// class's handle code (or 5) before the first subclass marker that holds a handle, else the first 105 there (another
// program's kind may carry its handle so, as dimension styles do); tags.size() when none does.
std::size_t handleGroupAt(const TagList& tags, int handleCode);
// The groups of an object kept as read (one of a kind this layer does not model), from its tags
// after the 0 group: all but its handle (the group handleGroupAt names), owner, reactors and extension dictionary (the object's
// own, read into it) and its extended data; another application's 102 group is kept. References
// are resolved to ids, so that they name the same objects however the file is written.
TagList groupsKeptAsRead(const TagList& tags, DxfIn& in);
// Writes an object: 0 name, 5 handle, reactors, extension dictionary, 330 owner, the sections of
// its table, then its extended data.
void writeObject(const AcDbObject& o, TagSink& s);
// The object's groups as written, as one text: equal while nothing the object writes has changed.
std::string writtenForm(const AcDbObject& o);
// Applies tags (one object's, after its 0 tag) to an object through its table. Structural tags
// (5, 102 groups, 330 before the first marker) are applied only when 'structure' is set (the file);
// extended data (1001 on) replaces the object's data of those applications.
void readObject(AcDbObject& o, const TagList& tags, DxfIn& in, bool structure);

}  // namespace db

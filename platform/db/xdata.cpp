// Extended data: chains in and out, merge by application, and the world-space items that move with
// their entity.
#include "platform/db/xdata.h"
#include <cstring>
#include "platform/db/database.h"
#include "platform/db/ename.h"
#include "platform/db/names.h"
#include "platform/db/symbol_tables.h"
#include "platform/ge/matrix.h"

namespace db {

Tag tagFromRb(const resbuf* rb) {
    Tag t;
    t.code = rb->restype;
    switch (dxfValueKind(rb->restype)) {
    case ValueKind::Text: t.s = rb->resval.rstring ? rb->resval.rstring : ""; break;
    case ValueKind::Real: t.v[0] = rb->resval.rreal; break;
    case ValueKind::Point: for (int i = 0; i < 3; ++i) t.v[i] = rb->resval.rpoint[i]; break;
    case ValueKind::Int16: t.i = rb->resval.rint; break;
    case ValueKind::Int32: t.i = rb->resval.rlong; break;
    case ValueKind::Name: t.id = nameToId(rb->resval.rlname); break;
    case ValueKind::Binary: t.s.assign(rb->resval.rbinary.buf ? rb->resval.rbinary.buf : "", rb->resval.rbinary.buf ? rb->resval.rbinary.clen : 0); break;
    case ValueKind::None: break;
    }
    return t;
}

resbuf* rbFromTag(const Tag& t) {
    resbuf* rb = acutNewRb(t.code);
    if (!rb) return nullptr;
    switch (dxfValueKind(t.code)) {
    case ValueKind::Text: rb->resval.rstring = rbStrdup(t.s.c_str()); break;
    case ValueKind::Real: rb->resval.rreal = t.v[0]; break;
    case ValueKind::Point: for (int i = 0; i < 3; ++i) rb->resval.rpoint[i] = t.v[i]; break;
    case ValueKind::Int16: rb->resval.rint = static_cast<short>(t.i); break;
    case ValueKind::Int32: rb->resval.rlong = t.i; break;
    case ValueKind::Name: idToName(t.id, rb->resval.rlname); break;
    case ValueKind::Binary:
        rb->resval.rbinary.clen = static_cast<short>(t.s.size());
        rb->resval.rbinary.buf = static_cast<char*>(std::malloc(t.s.size() + 1));
        std::memcpy(rb->resval.rbinary.buf, t.s.data(), t.s.size());
        break;
    case ValueKind::None: break;
    }
    return rb;
}

TagList tagsFromChain(const resbuf* rb) {
    TagList out;
    for (; rb; rb = rb->rbnext) out.push_back(tagFromRb(rb));
    return out;
}

resbuf* chainFromTags(const TagList& tags) {
    resbuf* head = nullptr;
    resbuf** tail = &head;
    for (const Tag& t : tags) {
        *tail = rbFromTag(t);
        if (!*tail) break;
        tail = &(*tail)->rbnext;
    }
    return head;
}

resbuf* xdataToChain(const std::vector<XdataApp>& apps, const char* app) {
    resbuf* head = nullptr;
    resbuf** tail = &head;
    for (const XdataApp& a : apps) {
        if (app && !sameName(a.app, app)) continue;
        Tag t;
        t.code = 1001;
        t.s = a.app;
        *tail = rbFromTag(t);
        tail = &(*tail)->rbnext;
        *tail = chainFromTags(a.items);
        while (*tail) tail = &(*tail)->rbnext;
    }
    return head;
}

static bool isXdataCode(int code) {
    return (code >= 1000 && code <= 1005) || (code >= 1010 && code <= 1013) || (code >= 1040 && code <= 1042) ||
           code == 1070 || code == 1071;
}

Acad::ErrorStatus mergeXdata(std::vector<XdataApp>& apps, const resbuf* chain, AcDbDatabase* db) {
    if (!chain) return Acad::eOk;
    if (chain->restype != 1001) return Acad::eInvalidInput;
    std::vector<XdataApp> incoming;
    for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
        if (rb->restype == 1001) {
            const char* name = rb->resval.rstring ? rb->resval.rstring : "";
            if (!*name) return Acad::eInvalidInput;
            if (db && !db->hasRegApp(name)) return Acad::eRegappIdNotFound;
            incoming.push_back({name, {}});
        } else if (isXdataCode(rb->restype)) {
            incoming.back().items.push_back(tagFromRb(rb));
        } else {
            return Acad::eInvalidDxfCode;
        }
    }
    for (XdataApp& in : incoming) {
        auto it = std::find_if(apps.begin(), apps.end(), [&](const XdataApp& a) { return sameName(a.app, in.app); });
        if (in.items.empty()) {
            if (it != apps.end()) apps.erase(it);
        } else if (it != apps.end()) {
            it->items = std::move(in.items);
        } else {
            apps.push_back(std::move(in));
        }
    }
    return Acad::eOk;
}

void transformXdata(std::vector<XdataApp>& apps, const AcGeMatrix3d& m) {
    double scale = m.scale();
    for (XdataApp& a : apps)
        for (Tag& t : a.items) {
            if (t.code == 1011) {
                AcGePoint3d p = t.point();
                p.transformBy(m);
                t.v[0] = p.x, t.v[1] = p.y, t.v[2] = p.z;
            } else if (t.code == 1012 || t.code == 1013) {
                AcGeVector3d v(t.v[0], t.v[1], t.v[2]);
                v.transformBy(m);
                if (t.code == 1013) v.normalize();
                t.v[0] = v.x, t.v[1] = v.y, t.v[2] = v.z;
            } else if (t.code == 1041 || t.code == 1042) {
                t.v[0] *= scale;
            }
        }
}

void writeXdata(const std::vector<XdataApp>& apps, TagSink& s) {
    for (const XdataApp& a : apps) {
        s.text(1001, a.app);
        for (const Tag& t : a.items) {
            switch (dxfValueKind(t.code)) {
            case ValueKind::Text: s.text(t.code, t.s); break;
            case ValueKind::Real: s.real(t.code, t.v[0]); break;
            case ValueKind::Point: s.point(t.code, t.point()); break;
            case ValueKind::Int16: s.int16(t.code, static_cast<int>(t.i)); break;
            case ValueKind::Int32: s.int32(t.code, t.i); break;
            case ValueKind::Binary: s.text(t.code, t.s); break;
            default: break;
            }
        }
    }
}

}  // namespace db

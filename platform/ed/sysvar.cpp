// The system variable table and the editor's own variables.
#include "platform/ed/sysvar.h"
#include <map>
#include <memory>
#include "platform/db/resbuf.h"
#include "platform/ed/doc_manager.h"
#include "platform/ed/editor_input.h"
#include "platform/rx/names.h"

namespace ed {
namespace {

std::map<std::string, Sysvar>& table();

// An integer variable held by the editor, with the range the host allows.
void intVar(const char* name, int initial, int lo, int hi) {
    auto value = std::make_shared<int>(initial);
    addSysvar(name, Sysvar{RTSHORT,
                           [value] { return intValue(*value, RTSHORT); },
                           [value, lo, hi](const SysValue& v) {
                               if (v.integer < lo || v.integer > hi) return false;
                               *value = v.integer;
                               return true;
                           }});
}

std::string pathPart(bool folder) {
    AcApDocument* doc = acDocManager->curDocument();
    std::string path = doc ? doc->fileName() : "";
    size_t slash = path.find_last_of("/\\");
    if (folder) return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.empty() ? "Drawing1.dwg" : name;
}

std::map<std::string, Sysvar>& table() {
    static std::map<std::string, Sysvar> t;
    static bool filled = false;
    if (!filled) {
        filled = true;
        intVar("CMDECHO", 1, 0, 1);
        intVar("HIGHLIGHT", 1, 0, 1);
        intVar("OSMODE", 0, 0, 16383);
        intVar("PICKBOX", 3, 0, 50);
        intVar("APERTURE", 10, 1, 50);
        intVar("FILEDIA", 1, 0, 1);
        intVar("ERRNO", 0, -32768, 32767);
        t["LASTPOINT"] = Sysvar{RT3DPOINT,
                                [] {
                                    const double* p = lastPoint();
                                    return pointValue(AcGePoint3d(p[0], p[1], p[2]), RT3DPOINT);
                                },
                                [](const SysValue& v) {
                                    double p[3] = {v.point.x, v.point.y, v.point.z};
                                    setLastPoint(p);
                                    return true;
                                }};
        t["DWGPREFIX"] = Sysvar{RTSTR, [] { return textValue(pathPart(true)); }, nullptr};
        t["DWGNAME"] = Sysvar{RTSTR, [] { return textValue(pathPart(false)); }, nullptr};
        addDrawingSysvars();
    }
    return t;
}

bool sameKind(int declared, int given) {
    auto cls = [](int t) {
        if (t == RTSHORT || t == RTLONG) return 1;
        if (t == RTREAL || t == RTANG || t == RTORINT) return 2;
        if (t == RTPOINT || t == RT3DPOINT) return 3;
        if (t == RTSTR) return 4;
        return 0;
    };
    return cls(declared) != 0 && cls(declared) == cls(given);
}

}  // namespace

SysValue intValue(int v, int type) {
    SysValue s;
    s.type = type;
    s.integer = v;
    return s;
}

SysValue realValue(double v) {
    SysValue s;
    s.type = RTREAL;
    s.real = v;
    return s;
}

SysValue textValue(std::string v) {
    SysValue s;
    s.type = RTSTR;
    s.text = std::move(v);
    return s;
}

SysValue pointValue(const AcGePoint3d& p, int type) {
    SysValue s;
    s.type = type;
    s.point = p;
    return s;
}

void addSysvar(const std::string& name, Sysvar var) { table()[rx::upperName(name)] = std::move(var); }

std::optional<SysValue> getSysvar(const std::string& name) {
    auto it = table().find(rx::upperName(name));
    if (it == table().end()) return std::nullopt;
    return it->second.get();
}

bool setSysvar(const std::string& name, const SysValue& v) {
    auto it = table().find(rx::upperName(name));
    if (it == table().end() || !it->second.set || !sameKind(it->second.type, v.type)) return false;
    SysValue given = v;
    given.type = it->second.type;
    return it->second.set(given);
}

int sysvarInt(const std::string& name, int fallback) {
    auto v = getSysvar(name);
    return v && (v->type == RTSHORT || v->type == RTLONG) ? v->integer : fallback;
}

}  // namespace ed

using namespace ed;

int acedGetVar(const char* name, resbuf* result) {
    if (!name || !result) return RTERROR;
    auto v = getSysvar(name);
    if (!v) return RTERROR;
    result->rbnext = nullptr;
    result->restype = static_cast<short>(v->type);
    switch (v->type) {
    case RTSHORT: result->resval.rint = static_cast<short>(v->integer); break;
    case RTLONG: result->resval.rlong = v->integer; break;
    case RTREAL: result->resval.rreal = v->real; break;
    case RTPOINT: case RT3DPOINT:
        result->resval.rpoint[0] = v->point.x;
        result->resval.rpoint[1] = v->point.y;
        result->resval.rpoint[2] = v->point.z;
        break;
    case RTSTR: result->resval.rstring = db::rbStrdup(v->text.c_str()); break;  // the caller frees it
    default: return RTERROR;
    }
    return RTNORM;
}

int acedSetVar(const char* name, const resbuf* value) {
    if (!name || !value) return RTERROR;
    SysValue v;
    v.type = value->restype;
    switch (value->restype) {
    case RTSHORT: v.integer = value->resval.rint; break;
    case RTLONG: v.integer = static_cast<int>(value->resval.rlong); break;
    case RTREAL: case RTANG: case RTORINT: v.real = value->resval.rreal; break;
    case RTPOINT: case RT3DPOINT:
        v.point.set(value->resval.rpoint[0], value->resval.rpoint[1], value->restype == RT3DPOINT ? value->resval.rpoint[2] : 0);
        break;
    case RTSTR:
        if (!value->resval.rstring) return RTERROR;
        v.text = value->resval.rstring;
        break;
    default: return RTERROR;
    }
    return setSysvar(name, v) ? RTNORM : RTERROR;
}

// System variables (acedGetVar / acedSetVar). The editor's own (CMDECHO, HIGHLIGHT, OSMODE, PICKBOX,
// LASTPOINT, DWGPREFIX, DWGNAME, ...) live here; those of the drawing (CLAYER, TEXTSTYLE, PLINEWID,
// LTSCALE, ORTHOMODE, ...) read and write the working database's header through accessors registered
// with addSysvar. Names compare without regard to case.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include "platform/ge/point.h"

struct resbuf;

// RTNORM, or RTERROR for an unknown name, a read-only variable, a value of the wrong type or out of range.
int acedGetVar(const char* name, resbuf* result);
int acedSetVar(const char* name, const resbuf* value);

namespace ed {

struct SysValue {
    int type = 0;       // RTSHORT, RTLONG, RTREAL, RTSTR, RTPOINT or RT3DPOINT
    int integer = 0;
    double real = 0;
    std::string text;   // code page 936
    AcGePoint3d point;
};

struct Sysvar {
    int type = 0;
    std::function<SysValue()> get;
    // Null for a read-only variable; returns false for a value it refuses.
    std::function<bool(const SysValue&)> set;
};

SysValue intValue(int v, int type);
SysValue realValue(double v);
SysValue textValue(std::string v);
SysValue pointValue(const AcGePoint3d& p, int type);

// Adds or replaces a variable.
void addSysvar(const std::string& name, Sysvar var);
std::optional<SysValue> getSysvar(const std::string& name);
bool setSysvar(const std::string& name, const SysValue& v);
// Enters the variables kept in the drawing's header (done once, when the table is first used).
void addDrawingSysvars();
// An integer variable's value, or the fallback when it is not there.
int sysvarInt(const std::string& name, int fallback);

}  // namespace ed

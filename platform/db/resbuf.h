// Result buffers: the linked lists of (type, value) items in which the host hands entity data lists,
// xrecord contents, extended data, selection filters and input results back and forth.
// restype is either an RT* code (RTSTR, RTREAL, ...) or a DXF group code; the value kind of a group
// code follows the DXF ranges (dxfValueKind). Shared by the database and the editor layer.
#pragma once
#include <cstdint>

typedef double ads_real;
typedef ads_real ads_point[3];
typedef long ads_name[2];  // [0] carries the object id; [1] stays 0
typedef ads_real ads_matrix[4][4];

// Result type codes.
constexpr int RTNONE = 5000;
constexpr int RTREAL = 5001;
constexpr int RTPOINT = 5002;
constexpr int RTSHORT = 5003;
constexpr int RTANG = 5004;
constexpr int RTSTR = 5005;
constexpr int RTENAME = 5006;
constexpr int RTPICKS = 5007;
constexpr int RTORINT = 5008;
constexpr int RT3DPOINT = 5009;
constexpr int RTLONG = 5010;
constexpr int RTVOID = 5014;
constexpr int RTLB = 5016;
constexpr int RTLE = 5017;
constexpr int RTDOTE = 5018;
constexpr int RTNIL = 5019;
constexpr int RTDXF0 = 5020;  // group 0 in a filter list built with acutBuildList
constexpr int RTT = 5021;
// Return codes of the editor and utility functions.
constexpr int RTNORM = 5100;
constexpr int RTERROR = -5001;
constexpr int RTCAN = -5002;
constexpr int RTREJ = -5003;
constexpr int RTFAIL = -5004;
constexpr int RTKWORD = -5005;

union resval {
    ads_real rreal;
    ads_real rpoint[3];
    short rint;
    char* rstring;
    long rlong;
    ads_name rlname;
    struct {
        short clen;
        char* buf;
    } rbinary;
};

struct resbuf {
    struct resbuf* rbnext;
    short restype;
    union resval resval;
};

// A new item of that type with a zeroed value (texts null); null when out of memory.
resbuf* acutNewRb(int type);
// Releases the whole chain from rb on, with the texts it owns. Returns RTNORM.
int acutRelRb(resbuf* rb);
// Builds a chain from (type, value) pairs ended by RTNONE (or 0). Texts are copied; points are
// passed as ads_point; RTENAME as ads_name; RTSHORT and 16-bit group codes as int; RTLONG and
// 32-bit group codes as int (read as 32 bits, which also serves a long argument on this platform).
// Null on a type it does not know.
resbuf* acutBuildList(int type, ...);
// A deep copy of a chain (null for null).
resbuf* acutCopyRb(const resbuf* rb);

namespace db {

enum class ValueKind { None, Text, Real, Point, Int16, Int32, Name, Binary };
// The kind of value a DXF group code (or RT code) carries in a result buffer.
ValueKind dxfValueKind(int code);
// A copy of a C text owned by a result buffer (released by acutRelRb).
char* rbStrdup(const char* s);

}  // namespace db

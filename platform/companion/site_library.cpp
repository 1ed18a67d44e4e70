// The stand-in of the site library: ground-line edits typed as "stake,elevation" lines.
#include "platform/companion/site_library.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"

namespace companion {
namespace {

// Two stakes closer than this are one row (a millimetre is the resolution of a stake text).
constexpr double kSameStake = 1e-4;

struct GroundPoint {
    double stake = 0;
    double elevation = 0;
};

class InputSiteLibrary : public SiteLibraryApi {
public:
    int EditGroundLine(CDaoDatabase* project, double) override { return EditGroundLineFromInput(project); }
};

SiteLibraryApi* g_library = nullptr;

// A number field's value; *ok false for a null or a text.
double NumberOf(const COleVariant& value, bool* ok) {
    *ok = true;
    switch (value.vt) {
    case VT_R8: return value.dblVal;
    case VT_R4: return value.fltVal;
    case VT_I2: return value.iVal;
    case VT_I4: return static_cast<double>(value.lVal);
    default: *ok = false; return 0;
    }
}

// "stake,elevation" with nothing else on the line.
bool ParseEdit(const char* line, GroundPoint* p) {
    char* end = nullptr;
    double stake = std::strtod(line, &end);
    if (end == line || *end != ',') return false;
    const char* rest = end + 1;
    double elevation = std::strtod(rest, &end);
    if (end == rest) return false;
    while (*end == ' ') ++end;
    if (*end != '\0' || !std::isfinite(stake) || !std::isfinite(elevation)) return false;
    *p = {stake, elevation};
    return true;
}

// The rows of [地形资料表] in table order; false (told) when the table cannot be read.
bool ReadGround(CDaoDatabase* project, std::vector<GroundPoint>* rows) {
    try {
        CDaoRecordset rs(project);
        rs.Open(dbOpenDynaset, "Select * From [地形资料表]");
        for (; !rs.IsEOF(); rs.MoveNext()) {
            bool okStake = false, okElevation = false;
            GroundPoint p{NumberOf(rs.GetFieldValue("Stake"), &okStake),
                          NumberOf(rs.GetFieldValue("Elevation"), &okElevation)};
            if (!okStake || !okElevation) {
                rs.Close();
                acutPrintf("\n地形资料表中有空白或非数字的数据，未编辑。");
                return false;
            }
            rows->push_back(p);
        }
        rs.Close();
        return true;
    } catch (CDaoException* e) {
        e->Delete();
        acutPrintf("\n数据库中不存在地形资料表！");
        return false;
    }
}

// Writes the rows over the table's rows in order and adds the rest, so the table is never emptied
// on the way.
bool WriteGround(CDaoDatabase* project, const std::vector<GroundPoint>& rows) {
    try {
        CDaoRecordset rs(project);
        rs.Open(dbOpenDynaset, "Select * From [地形资料表]");
        size_t i = 0;
        for (; !rs.IsEOF() && i < rows.size(); rs.MoveNext(), ++i) {
            rs.Edit();
            rs.SetFieldValue("Stake", COleVariant(rows[i].stake));
            rs.SetFieldValue("Elevation", COleVariant(rows[i].elevation));
            rs.Update();
        }
        for (; i < rows.size(); ++i) {
            rs.AddNew();
            rs.SetFieldValue("Stake", COleVariant(rows[i].stake));
            rs.SetFieldValue("Elevation", COleVariant(rows[i].elevation));
            rs.Update();
        }
        rs.Close();
        return true;
    } catch (CDaoException* e) {
        e->Delete();
        acutPrintf("\n地形资料表写入失败。");
        return false;
    }
}

}  // namespace

SiteLibraryApi& SiteLibrary() {
    static InputSiteLibrary standIn;
    return g_library ? *g_library : standIn;
}

void SetSiteLibrary(SiteLibraryApi* library) { g_library = library; }

int EditGroundLineFromInput(CDaoDatabase* project) {
    if (!project) return 0;
    std::vector<GroundPoint> rows;
    if (!ReadGround(project, &rows)) return 0;
    bool changed = false;
    for (;;) {
        char line[kMaxInputText] = {};
        if (acedGetString(1, "\n地面线数据 桩号,高程(m) <回车结束>:", line) != RTNORM) return 0;
        if (line[0] == '\0') break;
        GroundPoint edit;
        if (!ParseEdit(line, &edit)) {
            acutPrintf("\n请按\"桩号,高程\"输入，例如 12370,99.8。");
            continue;
        }
        auto same = std::find_if(rows.begin(), rows.end(),
                                 [&](const GroundPoint& p) { return std::fabs(p.stake - edit.stake) < kSameStake; });
        if (same == rows.end()) {
            rows.push_back(edit);
            changed = true;
        } else if (same->elevation != edit.elevation) {
            same->elevation = edit.elevation;
            changed = true;
        }
    }
    if (!changed) return 0;
    std::stable_sort(rows.begin(), rows.end(),
                     [](const GroundPoint& a, const GroundPoint& b) { return a.stake < b.stake; });
    return WriteGround(project, rows) ? 1 : 0;
}

}  // namespace companion

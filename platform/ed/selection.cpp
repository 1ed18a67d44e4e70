// Selection sets: the table of open sets and the ways acedSSGet fills one.
#include "platform/ed/selection.h"
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <string>
#include <vector>
#include "platform/db/database.h"
#include "platform/db/dictionary.h"
#include "platform/db/ent_list.h"
#include "platform/db/group.h"
#include "platform/db/entity.h"
#include "platform/ed/answer.h"
#include "platform/ed/entity_shape.h"
#include "platform/ed/pick.h"
#include "platform/ed/selection_set.h"
#include "platform/input/stream.h"
#include "platform/rx/names.h"

namespace {

// The second word of a set's name: entity names carry a database serial there, never this.
constexpr long kSetTag = -21331;

using Member = ed::SelectionMember;
using Set = ed::SelectionSet;

std::map<long, Set> sets;
long nextSet = 1;

Set* find(const ads_name ss) {
    if (!ss || ss[1] != kSetTag) return nullptr;
    auto it = sets.find(ss[0]);
    return it == sets.end() ? nullptr : &it->second;
}

void newSet(ads_name result, Set contents) {
    long n = nextSet++;
    sets[n] = std::move(contents);
    result[0] = n;
    result[1] = kSetTag;
}

// Adds a member unless it is there; false for a duplicate.
bool add(Set& s, AcDbObjectId id, int method, const ed::Pick* pick = nullptr) {
    Member m;
    db::idToName(id, m.ent);
    m.method = method;
    if (pick) {
        m.picked = true;
        m.pick = pick->point;
        m.marker = pick->marker;
    }
    return s.add(m);
}

bool passes(AcDbObjectId id, const resbuf* filter) { return !filter || db::entMatchesFilter(id, filter); }

std::vector<AcGePoint2d> windowOf(const double* a, const double* b) {
    double x0 = std::min(a[0], b[0]), x1 = std::max(a[0], b[0]);
    double y0 = std::min(a[1], b[1]), y1 = std::max(a[1], b[1]);
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Entities of model space inside (wholly, or touching with crossing) a polygon.
int byPolygon(Set& s, const std::vector<AcGePoint2d>& polygon, bool crossing, const resbuf* filter) {
    int found = 0;
    for (const AcDbObjectId& id : ed::entitiesIn(ed::Space::Model)) {
        if (!passes(id, filter)) continue;
        AcDbEntity* ent = nullptr;
        if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) continue;
        ed::Shape shape = ed::shapeOf(ent);
        ent->close();
        bool in = crossing ? ed::touchesPolygon(shape, polygon) : ed::insidePolygon(shape, polygon);
        if (in && add(s, id, crossing ? 3 : 2)) ++found;
    }
    return found;
}

// Entities of model space that a fence crosses, with the filter.
int byFence(Set& s, const std::vector<AcGePoint2d>& fence, const resbuf* filter) {
    int found = 0;
    for (const AcDbObjectId& id : ed::entitiesOnFence(fence))
        if (passes(id, filter) && add(s, id, 4)) ++found;
    return found;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Under CMDECHO 0 a command driven by the program selects quietly.
void foundLine(int n) {
    if (!ed::echoOn()) return;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d found\n", n);
    input::transcript(input::atLineStart() ? buf : std::string("\n") + buf);
}

// "@window x1,y1 x2,y2" / "@crossing x1,y1 x2,y2": the two corners, or nothing when malformed.
std::optional<std::vector<AcGePoint2d>> windowLine(std::string_view rest) {
    rest = trim(rest);
    size_t blank = rest.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    auto a = ed::parsePoint(rest.substr(0, blank), nullptr);
    auto b = ed::parsePoint(trim(rest.substr(blank + 1)), nullptr);
    if (!a || !b) return std::nullopt;
    double pa[3] = {a->x, a->y, 0}, pb[3] = {b->x, b->y, 0};
    return windowOf(pa, pb);
}

bool isGroupOption(std::string_view t) {
    auto upper = [](std::string_view w) {
        std::string u(w);
        for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return u;
    };
    const std::string u = upper(t);
    return u == "G" || u == "GROUP";
}

// The members of the named group (compared without regard to case); -1 when there is none.
int byGroup(Set& s, const std::string& name, const resbuf* filter) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbDictionary* groups = nullptr;
    if (!db || db->getGroupDictionary(groups, AcDb::kForRead) != Acad::eOk) return -1;
    AcDbObjectId groupId;
    const bool found = groups->getAt(name.c_str(), groupId) == Acad::eOk;
    groups->close();
    AcDbGroup* group = nullptr;
    if (!found || acdbOpenObject(group, groupId, AcDb::kForRead) != Acad::eOk) return -1;
    const AcDbObjectIdArray ids = group->objectIds();
    group->close();
    int added = 0;
    for (const AcDbObjectId& id : ids)
        if (passes(id, filter) && add(s, id, 0)) ++added;
    return added;
}

// The user's selection: one answer a line until Enter.
int interactive(Set& s, const resbuf* filter) {
    while (true) {
        ed::Answer a = ed::nextAnswer("\nSelect objects: ");
        switch (a.kind) {
        case ed::Answer::Enter: return RTNORM;
        case ed::Answer::End:
        case ed::Answer::Cancel: return RTCAN;
        case ed::Answer::Value: {
            int found = 0;
            if (a.arg.kind == ed::Arg::EntName) {
                AcDbObjectId id = db::nameToId(a.arg.name);
                if (!id.isNull() && !id.isErased() && passes(id, filter) && add(s, id, 0)) ++found;
            } else if (a.arg.kind == ed::Arg::Picks) {
                if (const Set* other = find(a.arg.name)) {
                    other->forEach([&](const Member& m) {
                        AcDbObjectId id = db::nameToId(m.ent);
                        if (!id.isNull() && passes(id, filter) && add(s, id, m.method)) ++found;
                    });
                }
            } else if (a.arg.kind == ed::Arg::Point) {
                if (auto hit = ed::pickAt(a.arg.point); hit && passes(hit->id, filter) && add(s, hit->id, 1, &*hit))
                    ++found;
            } else {
                ed::reject(a, "objects to select");
                return RTCAN;
            }
            foundLine(found);
            break;
        }
        case ed::Answer::Line: {
            std::string_view t = trim(a.text);
            if (isGroupOption(t)) {
                ed::Answer name = ed::nextAnswer("\nEnter group name: ");
                if (name.kind != ed::Answer::Line) return RTCAN;
                const std::string group(trim(name.text));
                const int added = byGroup(s, group, filter);
                if (added < 0) {
                    if (ed::echoOn()) input::transcript("\nGroup \"" + group + "\" has not been defined.\n");
                    break;
                }
                foundLine(added);
                break;
            }
            bool window = t.substr(0, 7) == "@window", crossing = t.substr(0, 9) == "@crossing";
            if (window || crossing) {
                auto polygon = windowLine(t.substr(window ? 7 : 9));
                if (!polygon) {
                    ed::reject(a, "@window x1,y1 x2,y2 or @crossing x1,y1 x2,y2");
                    return RTCAN;
                }
                foundLine(byPolygon(s, *polygon, crossing, filter));
                break;
            }
            ed::Pick pick;
            switch (ed::readPickLine(t, pick)) {
            case ed::PickLine::Hit:
                foundLine(passes(pick.id, filter) && add(s, pick.id, 1, &pick) ? 1 : 0);
                break;
            case ed::PickLine::Miss:
                foundLine(0);
                break;
            case ed::PickLine::Malformed:
                ed::reject(a, "objects to select (@pick, @window, @crossing, Group, or Enter to end)");
                return RTCAN;
            }
            break;
        }
        }
    }
}

// A chain of points (RTPOINT / RT3DPOINT items) as a polygon.
std::vector<AcGePoint2d> polygonOf(const resbuf* rb) {
    std::vector<AcGePoint2d> out;
    for (; rb; rb = rb->rbnext)
        if (rb->restype == RTPOINT || rb->restype == RT3DPOINT) out.emplace_back(rb->resval.rpoint[0], rb->resval.rpoint[1]);
    return out;
}

}  // namespace

int acedSSGet(const char* mode, const void* pt1, const void* pt2, const resbuf* filter, ads_name ss) {
    if (!ss) return RTERROR;
    std::string m = rx::upperName(mode ? mode : "");
    if (!m.empty() && m.front() == '_') m.erase(0, 1);
    Set s;
    int status = RTNORM;
    if (m.empty() && !pt1) {
        status = interactive(s, filter);
    } else if (m.empty()) {
        const double* p = static_cast<const double*>(pt1);
        if (auto hit = ed::pickAt(AcGePoint3d(p[0], p[1], p[2])); hit && passes(hit->id, filter))
            add(s, hit->id, 1, &*hit);
    } else if (m == "W" || m == "C") {
        if (!pt1 || !pt2) return RTERROR;
        byPolygon(s, windowOf(static_cast<const double*>(pt1), static_cast<const double*>(pt2)), m == "C", filter);
    } else if (m == "WP" || m == "CP") {
        std::vector<AcGePoint2d> polygon = polygonOf(static_cast<const resbuf*>(pt1));
        if (polygon.size() < 3) return RTERROR;
        byPolygon(s, polygon, m == "CP", filter);
    } else if (m == "F") {
        std::vector<AcGePoint2d> fence = polygonOf(static_cast<const resbuf*>(pt1));
        if (fence.size() < 2) return RTERROR;
        byFence(s, fence, filter);
    } else if (m == "L") {
        ads_name last;
        if (acdbEntLast(last) == RTNORM) {
            AcDbObjectId id = db::nameToId(last);
            if (passes(id, filter)) add(s, id, 0);
        }
    } else if (m == "A" || m == "X") {
        for (const AcDbObjectId& id : ed::entitiesIn(m == "A" ? ed::Space::AllThawed : ed::Space::All))
            if (passes(id, filter)) add(s, id, 0);
    } else {
        return RTERROR;  // a mode this host does not offer
    }
    if (status != RTNORM) return status;
    if (s.empty()) return RTERROR;
    newSet(ss, std::move(s));
    return RTNORM;
}

int acedSSAdd(const ads_name ent, const ads_name ss, ads_name result) {
    if (!result) return RTERROR;
    AcDbObjectId id;
    if (ent) {
        id = db::nameToId(ent);
        if (id.isNull() || id.isErased()) return RTERROR;
    }
    if (!ss) {
        Set s;
        if (ent) add(s, id, 0);
        newSet(result, std::move(s));
        return RTNORM;
    }
    Set* s = find(ss);
    if (!s) return RTERROR;
    if (ent) add(*s, id, 0);
    result[0] = ss[0];
    result[1] = ss[1];
    return RTNORM;
}

int acedSSDel(const ads_name ent, const ads_name ss) {
    Set* s = find(ss);
    if (!s || !ent) return RTERROR;
    return s->remove(ent) ? RTNORM : RTERROR;
}

int acedSSFree(const ads_name ss) {
    if (!find(ss)) return RTERROR;
    sets.erase(ss[0]);
    return RTNORM;
}

int acedSSLength(const ads_name ss, std::int32_t* length) {
    const Set* s = find(ss);
    if (!s || !length) return RTERROR;
    *length = static_cast<std::int32_t>(s->size());
    return RTNORM;
}

int acedSSLength(const ads_name ss, long* length) {
    std::int32_t n = 0;
    int st = acedSSLength(ss, &n);
    if (st == RTNORM) *length = n;
    return st;
}

int acedSSName(const ads_name ss, long i, ads_name ent) {
    const Set* s = find(ss);
    if (!s || !ent || i < 0 || static_cast<size_t>(i) >= s->size()) return RTERROR;
    const Member& m = s->at(static_cast<size_t>(i));
    ent[0] = m.ent[0];
    ent[1] = m.ent[1];
    return RTNORM;
}

int acedSSMemb(const ads_name ent, const ads_name ss) {
    const Set* s = find(ss);
    return s && ent && s->contains(ent) ? RTNORM : RTERROR;
}

int acedSSNameX(resbuf** rbpp, const ads_name ss, long i) {
    const Set* s = find(ss);
    if (!rbpp || !s || i < 0 || static_cast<size_t>(i) >= s->size()) return RTERROR;
    const Member& m = s->at(static_cast<size_t>(i));
    resbuf* list;
    if (m.picked) {
        ads_point p = {m.pick.x, m.pick.y, m.pick.z};
        list = acutBuildList(RTLB, RTSHORT, m.method, RTENAME, m.ent, RTLONG, m.marker,
                             RTLB, RTSHORT, 0, RT3DPOINT, p, RTLE, RTLE, RTNONE);
    } else {
        list = acutBuildList(RTLB, RTSHORT, m.method, RTENAME, m.ent, RTLONG, m.marker, RTLE, RTNONE);
    }
    if (!list) return RTERROR;
    *rbpp = list;
    return RTNORM;
}

namespace ed {

int openSelectionSets() { return static_cast<int>(sets.size()); }

std::vector<AcDbObjectId> entitiesOnFence(const std::vector<AcGePoint2d>& fence) {
    struct Met {
        size_t leg;
        double along;
        AcDbObjectId id;
    };
    std::vector<Met> met;
    for (const AcDbObjectId& id : entitiesIn(Space::Model)) {
        AcDbEntity* ent = nullptr;
        if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) continue;
        Shape shape = shapeOf(ent);
        ent->close();
        for (size_t i = 0; i + 1 < fence.size(); ++i) {
            if (!crossesFence(shape, {fence[i], fence[i + 1]})) continue;
            // Where along the leg the fence meets it first.
            ge::Curve leg = ge::Curve::line(fence[i], fence[i + 1]);
            double along = 0;
            for (const ge::Curve& c : shape.curves) {
                ge::Curve flat = c;
                flat.elevation = 0;
                auto hits = ge::intersect(leg, flat, ge::Extend::kOnBothOperands);
                if (!hits.empty()) {
                    along = hits.front().convert2d().distanceTo(fence[i]);
                    break;
                }
            }
            met.push_back({i, along, id});
            break;
        }
    }
    std::stable_sort(met.begin(), met.end(),
                     [](const Met& a, const Met& b) { return a.leg != b.leg ? a.leg < b.leg : a.along < b.along; });
    std::vector<AcDbObjectId> out;
    for (const Met& m : met) out.push_back(m.id);
    return out;
}

}  // namespace ed

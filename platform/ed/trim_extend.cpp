// The host's TRIM and EXTEND. Both first take a selection of edges (TRIM's cutting edges, EXTEND's
// boundary edges), then objects to change, each picked at a point or crossed by a fence ("F" or
// "FENCE", its points, Enter ending it), until Enter ends the command:
// - TRIM: where a fence crosses a curve (or where it is picked), the curve loses the piece between
//   the nearest edge crossings either side; edges are not extended, a curve is never its own edge.
//   A circle or a closed polyline needs two crossings and becomes an arc or an open polyline. The
//   first piece left keeps the entity (its handle, groups and extended data); a second is a new
//   entity of the same kind, layer, colour and linetype in the same groups. A polyline piece keeps
//   the widths the polyline had there.
// - EXTEND: the end of an open line, arc or polyline nearest the crossing (or the pick) is
//   lengthened along its extension to the nearest edge it reaches there.
// Lines, arcs, circles and lightweight polylines are changed; anything else, and a curve that meets
// no edge, is left and counted in one message; entities on locked layers are left alone. As at a CAD
// host, each trim or extension is made as it is picked and stays when the command is cancelled
// (Escape, Ctrl+C, the end of the input); an acedCommand argument that does not fit takes back
// everything the command changed.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "platform/db/arc.h"
#include "platform/db/database.h"
#include "platform/db/group.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "platform/ed/command_line.h"
#include "platform/ed/edit_journal.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/entity_shape.h"
#include "platform/ed/host_command_support.h"
#include "platform/ed/selection.h"
#include "platform/ed/sysvar.h"

namespace ed {
namespace {

enum class Edit { Trim, Extend };

// Parameters closer than this are one.
constexpr double kParamTol = 1e-9;
// A crossing lies on a curve when it is this close to it.
constexpr double kOnCurveTol = 1e-6;

struct Session {
    Edit mode = Edit::Trim;
    std::vector<AcDbObjectId> edges;
    EditJournal journal;
    int notDone = 0, locked = 0;
};

bool isClosed(const ge::Curve& c) {
    return c.kind == ge::Curve::Kind::Circle || (c.kind == ge::Curve::Kind::Polyline && c.closed);
}

// The curve of an entity these commands change: a line, an arc, a circle or a lightweight polyline.
std::optional<ge::Curve> editableCurve(AcDbObjectId id) {
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return std::nullopt;
    std::optional<ge::Curve> out;
    if (AcDbLine::cast(e) || AcDbCircle::cast(e) || AcDbPolyline::cast(e)) {
        ge::Curve c;
        if (AcDbCurve::cast(e)->toGeCurve(c)) out = c;
    }
    e->close();
    return out;
}

// The curves of the edges other than the entity itself (an entity is never its own edge): each
// edge as selection sees it, a text or a filled area by its outline.
std::vector<ge::Curve> edgeCurves(const Session& s, AcDbObjectId except, double elevation) {
    std::vector<ge::Curve> out;
    for (const AcDbObjectId& id : s.edges) {
        if (id == except) continue;
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
        Shape shape = shapeOf(e);
        e->close();
        for (ge::Curve c : shape.curves) {
            c.elevation = elevation;
            out.push_back(c);
        }
        for (const auto& area : shape.areas)
            if (area.size() >= 3) out.push_back(ge::Curve::polyline(area, {}, true, elevation));
    }
    return out;
}

std::optional<double> paramNear(const ge::Curve& c, const AcGePoint3d& p) {
    AcGePoint3d on = ge::closestPoint(c, AcGePoint3d(p.x, p.y, c.elevation));
    return ge::paramAtPoint(c, on);
}

// The groups an entity belongs to.
std::vector<AcDbObjectId> groupsOf(const AcDbObjectIdArray& reactors) {
    std::vector<AcDbObjectId> out;
    for (const AcDbObjectId& r : reactors) {
        AcDbGroup* g = nullptr;
        if (acdbOpenObject(g, r, AcDb::kForRead) != Acad::eOk) continue;
        g->close();
        out.push_back(r);
    }
    return out;
}

// The start and end width of each vertex of a polyline whose pieces are not all as wide; empty for
// one width throughout (the polyline keeps that on its own) and for any other entity.
using Widths = std::vector<std::pair<double, double>>;
Widths varyingWidths(const AcDbEntity* e) {
    Widths out;
    auto* pl = AcDbPolyline::cast(e);
    double w = 0;
    if (!pl || pl->getConstantWidth(w) == Acad::eOk) return out;
    for (unsigned i = 0; i < pl->numVerts(); ++i) {
        double a = 0, b = 0;
        pl->getWidthsAt(i, a, b);
        out.emplace_back(a, b);
    }
    return out;
}

// Where p lies along piece `piece` of the polyline src: 0 at its start vertex, 1 at its end (the
// first vertex of a closed polyline is also the end of its closing piece).
std::optional<double> fractionOn(const ge::Curve& src, int piece, const AcGePoint2d& p) {
    std::optional<double> t = ge::paramAtPoint(src, AcGePoint3d(p.x, p.y, src.elevation), kOnCurveTol);
    if (!t) return std::nullopt;
    double f = *t - piece;
    if (src.closed && f < -0.5) f += src.numPieces();
    if (src.closed && f > 1.5) f -= src.numPieces();
    return std::clamp(f, 0.0, 1.0);
}

// Gives a polyline the widths of the polyline src it was made from (widths: src's, vertex by vertex).
// A piece cut out of src tapers as src did there: its widths are src's, interpolated along the piece
// of src it lies on; the last vertex of an open one, which starts no piece, keeps src's widths where
// it is a vertex of src and takes the width reached there where it is a cut. A polyline lengthened at
// an end has src's vertices but one, and takes src's widths vertex by vertex.
void carryWidths(const ge::Curve& src, const Widths& widths, AcDbPolyline* out, bool lengthened) {
    if (widths.empty()) return;
    const unsigned verts = out->numVerts();
    if (lengthened) {
        for (unsigned i = 0; i < verts && i < widths.size(); ++i) out->setWidthsAt(i, widths[i].first, widths[i].second);
        return;
    }
    ge::Curve got;
    if (!out->toGeCurve(got)) return;
    auto along = [&](int i, double f) { return widths[i].first + (widths[i].second - widths[i].first) * f; };
    double reached = 0;
    for (int k = 0; k < got.numPieces(); ++k) {
        ge::Piece g = got.piece(k);
        std::optional<AcGePoint3d> mid = ge::pointAtParam(got, k + 0.5);
        std::optional<double> t = mid ? ge::paramAtPoint(src, *mid, kOnCurveTol) : std::nullopt;
        if (!t) continue;
        int i = std::clamp(static_cast<int>(std::floor(*t)), 0, std::min(src.numPieces(), static_cast<int>(widths.size())) - 1);
        std::optional<double> fs = fractionOn(src, i, g.start), fe = fractionOn(src, i, g.end);
        if (!fs || !fe) continue;
        reached = along(i, *fe);
        out->setWidthsAt(static_cast<unsigned>(k), along(i, *fs), reached);
    }
    if (got.closed || verts < 2) return;
    AcGePoint2d last;
    out->getPointAt(verts - 1, last);
    std::optional<double> t = ge::paramAtPoint(src, AcGePoint3d(last.x, last.y, src.elevation), kOnCurveTol);
    long vertex = t ? std::lround(*t) : -1;
    if (t && std::fabs(*t - vertex) <= kParamTol && vertex >= 0 && static_cast<size_t>(vertex) < widths.size())
        out->setWidthsAt(verts - 1, widths[vertex].first, widths[vertex].second);
    else
        out->setWidthsAt(verts - 1, reached, reached);
}

// Gives the entity the shape `first` (in place when the kind stays, else as a new entity in its
// place) and adds `second`, when there is one, as a new entity like it in the same groups.
bool applyPieces(Session& s, AcDbObjectId id, const ge::Curve& first, const std::optional<ge::Curve>& second,
                 std::vector<AcDbObjectId>* family) {
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return false;
    auto* curve = AcDbCurve::cast(e);
    ge::Curve now;
    curve->toGeCurve(now);
    const Widths widths = varyingWidths(e);
    const bool lengthened = s.mode == Edit::Extend;
    bool sameKind = now.kind == first.kind;
    AcDbCurve* replacement = sameKind ? nullptr : AcDbCurve::fromGeCurve(first, e);
    AcDbCurve* extra = second ? AcDbCurve::fromGeCurve(*second, e) : nullptr;
    if (auto* pl = AcDbPolyline::cast(extra)) carryWidths(now, widths, pl, lengthened);
    std::vector<AcDbObjectId> groups = groupsOf(e->persistentReactors());
    e->close();

    s.journal.keep(id);
    if (sameKind) {
        if (acdbOpenObject(curve, id, AcDb::kForWrite) != Acad::eOk) {
            delete extra;
            return false;
        }
        curve->setFromGeCurve(first);
        if (auto* pl = AcDbPolyline::cast(curve)) carryWidths(now, widths, pl, lengthened);
        curve->close();
    } else {
        replaceEntity(id, replacement);
    }
    if (extra) {
        AcDbObjectId added = appendToModelSpace(extra);
        if (!added.isNull()) {
            s.journal.added(added);
            if (family) family->push_back(added);
            for (const AcDbObjectId& gid : groups) {
                AcDbGroup* g = nullptr;
                if (acdbOpenObject(g, gid, AcDb::kForWrite) != Acad::eOk) continue;
                g->append(added);
                g->close();
            }
        }
    }
    return true;
}

// TRIM at a point of the entity: false, and nothing changed, when no edge crosses it either side.
bool trimAt(Session& s, AcDbObjectId id, const AcGePoint3d& at, std::vector<AcDbObjectId>* family) {
    std::optional<ge::Curve> c = editableCurve(id);
    if (!c) return false;
    std::optional<double> t = paramNear(*c, at);
    if (!t) return false;
    const double lo = c->startParam(), hi = c->endParam();
    std::vector<double> cuts;
    for (const ge::Curve& edge : edgeCurves(s, id, c->elevation))
        for (const AcGePoint3d& p : ge::intersect(*c, edge, ge::Extend::kOnBothOperands))
            if (auto q = ge::paramAtPoint(*c, p, kOnCurveTol)) cuts.push_back(*q);
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end(), [](double x, double y) { return y - x <= kParamTol; }), cuts.end());
    auto before = [&](double p) { return p < *t - kParamTol; };
    auto after = [&](double p) { return p > *t + kParamTol; };

    if (isClosed(*c)) {
        // A closed curve loses the piece between the crossings either side, going round if need be.
        if (cuts.size() < 2) return false;
        auto ita = std::find_if(cuts.rbegin(), cuts.rend(), before);
        auto itb = std::find_if(cuts.begin(), cuts.end(), after);
        double a = ita != cuts.rend() ? *ita : cuts.back();
        double b = itb != cuts.end() ? *itb : cuts.front();
        if (std::fabs(a - b) <= kParamTol) return false;
        std::vector<ge::Curve> pieces = ge::splitAtParams(*c, {a, b});
        if (pieces.size() != 2) return false;
        // The first piece runs from the smaller cut to the larger.
        return applyPieces(s, id, a < b ? pieces[1] : pieces[0], std::nullopt, family);
    }
    double a = lo, b = hi;
    for (double p : cuts) {
        if (p <= lo + kParamTol || p >= hi - kParamTol) continue;  // an edge through an end cuts nothing off
        if (before(p)) a = std::max(a, p);
        if (after(p)) b = std::min(b, p);
    }
    if (a == lo && b == hi) return false;
    std::vector<double> at2;
    if (a > lo) at2.push_back(a);
    if (b < hi) at2.push_back(b);
    std::vector<ge::Curve> pieces = ge::splitAtParams(*c, at2);
    std::vector<ge::Curve> kept;
    if (a > lo) kept.push_back(pieces.front());
    if (b < hi) kept.push_back(pieces.back());
    if (kept.empty()) return false;
    return applyPieces(s, id, kept[0], kept.size() > 1 ? std::optional<ge::Curve>(kept[1]) : std::nullopt, family);
}

// EXTEND at a point of the entity: its nearer end lengthened to the nearest edge its extension
// reaches; false, and nothing changed, when there is none.
bool extendAt(Session& s, AcDbObjectId id, const AcGePoint3d& at) {
    std::optional<ge::Curve> c = editableCurve(id);
    if (!c || isClosed(*c)) return false;
    std::optional<double> t = paramNear(*c, at);
    std::optional<double> along = t ? ge::distAtParam(*c, *t) : std::nullopt;
    if (!along) return false;
    const double length = c->length();
    const bool atStart = *along < length / 2;
    std::optional<ge::Curve> best;
    double bestAdded = 0;
    for (const ge::Curve& edge : edgeCurves(s, id, c->elevation))
        for (const AcGePoint3d& q : ge::intersect(*c, edge, ge::Extend::kExtendThis)) {
            std::optional<ge::Curve> longer = ge::extendTo(*c, q, atStart);
            if (!longer) continue;
            double added = longer->length() - length;
            if (added > kOnCurveTol && (!best || added < bestAdded)) {
                best = longer;
                bestAdded = added;
            }
        }
    if (!best) return false;
    return applyPieces(s, id, *best, std::nullopt, nullptr);
}

// One object picked at a point.
void editPicked(Session& s, AcDbObjectId id, const AcGePoint3d& at) {
    if (onLockedLayer(id)) {
        ++s.locked;
        return;
    }
    bool done = s.mode == Edit::Trim ? trimAt(s, id, at, nullptr) : extendAt(s, id, at);
    if (!done) ++s.notDone;
}

// The objects a fence crosses, each at every crossing, in the order the fence meets them.
void editFenced(Session& s, const std::vector<AcGePoint2d>& fence) {
    for (const AcDbObjectId& id : entitiesOnFence(fence)) {
        if (onLockedLayer(id)) {
            ++s.locked;
            continue;
        }
        std::optional<ge::Curve> c = editableCurve(id);
        if (!c) {
            ++s.notDone;
            continue;
        }
        std::vector<AcGePoint3d> crossings;
        for (size_t i = 0; i + 1 < fence.size(); ++i) {
            ge::Curve leg = ge::Curve::line(fence[i], fence[i + 1], c->elevation);
            for (const AcGePoint3d& p : ge::intersect(leg, *c, ge::Extend::kOnBothOperands)) crossings.push_back(p);
        }
        // A trim may split the entity: each crossing goes to the piece it lies on now, if any.
        std::vector<AcDbObjectId> family = {id};
        bool any = false;
        for (const AcGePoint3d& x : crossings) {
            for (size_t k = 0; k < family.size(); ++k) {
                std::optional<ge::Curve> now = editableCurve(family[k]);
                if (!now || !ge::paramAtPoint(*now, x, kOnCurveTol)) continue;
                AcDbObjectId target = family[k];
                any |= s.mode == Edit::Trim ? trimAt(s, target, x, &family) : extendAt(s, target, x);
                break;
            }
        }
        if (!any) ++s.notDone;
    }
}

// What the last pick or fence left as it was.
void report(Session& s) {
    auto objects = [](int n) { return n == 1 ? std::string("1 object") : std::to_string(n) + " objects"; };
    if (s.notDone > 0)
        hostSay(s.mode == Edit::Trim
                    ? objects(s.notDone) + " not trimmed: no cutting edge crosses it on either side there, or it is "
                                           "not a line, arc, circle or polyline.\n"
                    : objects(s.notDone) + " not extended: no boundary edge lies on its extension, or it is not an "
                                           "open line, arc or polyline.\n");
    if (s.locked > 0) hostSay(objects(s.locked) + " on a locked layer left as " + (s.locked == 1 ? "it is.\n" : "they are.\n"));
    s.notDone = s.locked = 0;
}

// The fence's points until Enter; RTCAN when cancelled.
int askFence(std::vector<AcGePoint2d>& fence) {
    ads_point p;
    int st = acedGetPoint(nullptr, "\nSpecify first fence point: ", p);
    if (st == RTNONE) return RTNORM;
    if (st != RTNORM) return RTCAN;
    fence.emplace_back(p[0], p[1]);
    while (true) {
        acedInitGet(0, "Undo");
        ads_point base = {fence.back().x, fence.back().y, 0};
        st = acedGetPoint(base, "\nSpecify next fence point or [Undo]: ", p);
        if (st == RTNORM) fence.emplace_back(p[0], p[1]);
        else if (st == RTNONE) return RTNORM;
        else if (st == RTKWORD && fence.size() > 1) fence.pop_back();
        else if (st != RTKWORD) return RTCAN;
    }
}

int editCommand(Edit mode) {
    Session s;
    s.mode = mode;
    hostSay(std::string("Current settings: Projection=UCS, Edge=None\n") +
            (mode == Edit::Trim ? "Select cutting edges ...\n" : "Select boundary edges ...\n"));
    ads_name ss;
    int st = acedSSGet(nullptr, nullptr, nullptr, nullptr, ss);
    if (st == RTCAN) return RTCAN;
    if (st != RTNORM) {
        hostSay(mode == Edit::Trim ? "No cutting edges selected: nothing is trimmed.\n"
                                   : "No boundary edges selected: nothing is extended.\n");
        return RTNORM;
    }
    std::int32_t n = 0;
    acedSSLength(ss, &n);
    for (std::int32_t i = 0; i < n; ++i) {
        ads_name ent;
        if (acedSSName(ss, i, ent) == RTNORM) s.edges.push_back(db::nameToId(ent));
    }
    acedSSFree(ss);
    const char* prompt = mode == Edit::Trim ? "\nSelect object to trim or [Fence]: " : "\nSelect object to extend or [Fence]: ";
    while (true) {
        acedInitGet(0, "Fence");
        ads_name ent;
        ads_point pt;
        st = acedEntSel(prompt, ent, pt);
        if (st == RTNORM) {
            editPicked(s, db::nameToId(ent), AcGePoint3d(pt[0], pt[1], pt[2]));
            report(s);
        } else if (st == RTKWORD) {
            std::vector<AcGePoint2d> fence;
            if (askFence(fence) != RTNORM) {
                if (!cancelKeepsWhatWasDrawn()) s.journal.undo();
                return RTCAN;
            }
            if (fence.size() >= 2) editFenced(s, fence);
            report(s);
        } else if (st == RTERROR) {
            if (sysvarInt("ERRNO", 0) == kErrnoPickNull) return RTNORM;  // Enter: done
        } else {
            if (!cancelKeepsWhatWasDrawn()) s.journal.undo();
            return RTCAN;
        }
    }
}

}  // namespace

int trimCommand() { return editCommand(Edit::Trim); }
int extendCommand() { return editCommand(Edit::Extend); }

}  // namespace ed

// The host's drawing commands, on the current layer: LINE (a line a segment), PLINE (one
// lightweight polyline of straight and arc pieces with widths) and CIRCLE. As at a CAD host, the
// segments LINE drew and the polyline PLINE drew so far stay when the command is cancelled (Escape,
// Ctrl+C, the end of the input); an acedCommand argument that does not fit draws nothing.
#include <cmath>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>
#include "platform/db/circle.h"
#include "platform/db/database.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "platform/ed/command_line.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/editor_state.h"
#include "platform/ed/host_command_support.h"

namespace ed {
namespace {

constexpr double kPi = 3.141592653589793;

std::string keywordOfLastInput() {
    char kw[kMaxInputText] = "";
    acedGetInput(kw);
    return kw;
}

std::string fixed4(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    return buf;
}

double angleOf(const AcGePoint2d& from, const AcGePoint2d& to) { return std::atan2(to.y - from.y, to.x - from.x); }

// The angle brought into (-π, π].
double wrap(double a) {
    while (a > kPi) a -= 2 * kPi;
    while (a <= -kPi) a += 2 * kPi;
    return a;
}

// The polyline PLINE builds: vertices with the bulge and widths of the piece that starts at each.
struct Pline {
    struct Vertex {
        AcGePoint2d pt;
        double bulge = 0, startWidth = 0, endWidth = 0;
    };
    std::vector<Vertex> v;
    bool closed = false;

    // The direction of travel at the last vertex: along the last piece, turned by an arc's sweep;
    // east before the first piece.
    double endDirection() const {
        if (v.size() < 2) return 0;
        const Vertex& a = v[v.size() - 2];
        double chord = angleOf(a.pt, v.back().pt);
        double half = 2 * std::atan(a.bulge);  // half the sweep
        return chord + half;
    }
    // The bulge of an arc from the last vertex to p that goes on in the direction of travel;
    // nothing when p lies straight behind or on the last vertex.
    std::optional<double> tangentBulge(const AcGePoint2d& p) const {
        const AcGePoint2d& from = v.back().pt;
        if (from.distanceTo(p) < 1e-9) return std::nullopt;
        double alpha = wrap(angleOf(from, p) - endDirection());
        if (std::fabs(std::fabs(alpha) - kPi) < 1e-9) return std::nullopt;
        return std::tan(alpha / 2);
    }
};

// "Specify starting width <w>:" and "Specify ending width <start>:"; false when cancelled.
bool askWidths(double& startWidth, double& endWidth) {
    double s = endWidth;
    acedInitGet(RSG_NONEG, nullptr);
    int st = acedGetDist(nullptr, ("\nSpecify starting width <" + fixed4(s) + ">: ").c_str(), &s);
    if (st == RTNONE) s = endWidth;
    else if (st != RTNORM) return false;
    double e = s;
    acedInitGet(RSG_NONEG, nullptr);
    st = acedGetDist(nullptr, ("\nSpecify ending width <" + fixed4(s) + ">: ").c_str(), &e);
    if (st == RTNONE) e = s;
    else if (st != RTNORM) return false;
    startWidth = s;
    endWidth = e;
    return true;
}

AcDbPolyline* makePolyline(const Pline& p, double elevation) {
    auto* pl = new AcDbPolyline;
    // One width throughout is the polyline's constant width (an open one's last vertex starts no piece).
    bool constant = true;
    std::size_t pieces = p.closed ? p.v.size() : p.v.size() - 1;
    for (std::size_t i = 0; i < pieces; ++i)
        if (p.v[i].startWidth != p.v.front().startWidth || p.v[i].endWidth != p.v.front().startWidth) constant = false;
    for (std::size_t i = 0; i < p.v.size(); ++i) {
        const Pline::Vertex& v = p.v[i];
        pl->addVertexAt(static_cast<unsigned>(i), v.pt, v.bulge, v.startWidth, v.endWidth);
    }
    if (constant) pl->setConstantWidth(p.v.front().startWidth);
    pl->setClosed(p.closed);
    pl->setElevation(elevation);
    return pl;
}

}  // namespace

int lineCommand() {
    std::vector<AcGePoint3d> pts;
    // The segments go into the drawing at the end, a cancelled command's too (cancelKeepsWhatWasDrawn).
    auto draw = [&pts](int status) {
        if (status == RTNORM || cancelKeepsWhatWasDrawn())
            for (std::size_t i = 0; i + 1 < pts.size(); ++i) appendToModelSpace(new AcDbLine(pts[i], pts[i + 1]));
        return status;
    };
    while (true) {
        ads_point p;
        if (pts.empty()) {
            int st = acedGetPoint(nullptr, "\nSpecify first point: ", p);
            if (st == RTNONE) return RTNORM;  // Enter: nothing to draw
            if (st != RTNORM) return RTCAN;
            pts.emplace_back(p[0], p[1], p[2]);
            continue;
        }
        bool canClose = pts.size() >= 3;
        acedInitGet(0, canClose ? "Close Undo" : "Undo");
        ads_point base = {pts.back().x, pts.back().y, pts.back().z};
        int st = acedGetPoint(base, canClose ? "\nSpecify next point or [Close/Undo]: " : "\nSpecify next point or [Undo]: ", p);
        if (st == RTNORM) {
            pts.emplace_back(p[0], p[1], p[2]);
        } else if (st == RTNONE) {
            break;
        } else if (st == RTKWORD) {
            if (keywordOfLastInput() == "Close") {
                pts.push_back(pts.front());
                break;
            }
            pts.pop_back();  // Undo: the last segment (or, with none left, the first point) goes
        } else {
            return draw(RTCAN);
        }
    }
    return draw(RTNORM);
}

int plineCommand() {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return RTCAN;
    ads_point p;
    int st = acedGetPoint(nullptr, "\nSpecify start point: ", p);
    if (st == RTNONE) return RTNORM;
    if (st != RTNORM) return RTCAN;
    double elevation = p[2];
    Pline pl;
    // A width of -1 (the application's "default") draws as 0 here.
    double width = std::max(0.0, db->plinewid());
    double startWidth = width, endWidth = width;
    hostSay("Current line-width is " + fixed4(width) + "\n");
    pl.v.push_back({AcGePoint2d(p[0], p[1])});
    // The polyline goes into the drawing at the end, a cancelled command's so far too.
    auto draw = [&pl, elevation](int status) {
        if (pl.v.size() >= 2 && (status == RTNORM || cancelKeepsWhatWasDrawn())) appendToModelSpace(makePolyline(pl, elevation));
        return status;
    };
    bool arcs = false;
    while (true) {
        bool canClose = pl.v.size() >= 2;
        ads_point base = {pl.v.back().pt.x, pl.v.back().pt.y, elevation};
        if (arcs) {
            acedInitGet(0, canClose ? "CLose Line Undo Width" : "Line Undo Width");
            st = acedGetPoint(base, canClose ? "\nSpecify endpoint of arc or [CLose/Line/Undo/Width]: "
                                             : "\nSpecify endpoint of arc or [Line/Undo/Width]: ", p);
        } else {
            acedInitGet(0, canClose ? "Arc Close Undo Width" : "Arc Undo Width");
            st = acedGetPoint(base, canClose ? "\nSpecify next point or [Arc/Close/Undo/Width]: "
                                             : "\nSpecify next point or [Arc/Undo/Width]: ", p);
        }
        if (st == RTNONE) break;
        if (st == RTNORM) {
            AcGePoint2d to(p[0], p[1]);
            double bulge = 0;
            if (arcs) {
                auto b = pl.tangentBulge(to);
                if (!b) {
                    hostSay("Invalid point: the arc cannot go on from the last piece to it.\n");
                    continue;
                }
                bulge = *b;
            }
            Pline::Vertex& from = pl.v.back();
            from.bulge = bulge;
            from.startWidth = startWidth;
            from.endWidth = endWidth;
            pl.v.push_back({to});
            startWidth = endWidth;  // the next piece starts as wide as this one ends
            continue;
        }
        if (st != RTKWORD) return draw(RTCAN);
        std::string kw = keywordOfLastInput();
        if (kw == "Arc") {
            arcs = true;
        } else if (kw == "Line") {
            arcs = false;
        } else if (kw == "Width") {
            if (!askWidths(startWidth, endWidth)) return draw(RTCAN);
        } else if (kw == "Undo") {
            if (pl.v.size() > 1) {
                pl.v.pop_back();
                pl.v.back().bulge = 0;
            } else {
                hostSay("All segments already undone.\n");
            }
        } else if (kw == "Close" || kw == "CLose") {
            Pline::Vertex& last = pl.v.back();
            if (arcs) {
                auto b = pl.tangentBulge(pl.v.front().pt);
                if (!b) {
                    hostSay("Invalid point: the arc cannot close the polyline from here.\n");
                    continue;
                }
                last.bulge = *b;
            }
            last.startWidth = startWidth;
            last.endWidth = endWidth;
            pl.closed = true;
            break;
        }
    }
    return draw(RTNORM);
}

int circleCommand() {
    ads_point c;
    int st = acedGetPoint(nullptr, "\nSpecify center point for circle: ", c);
    if (st == RTNONE) return RTNORM;
    if (st != RTNORM) return RTCAN;
    double& last = editorState().circleRadius;
    std::string def = last > 0 ? " <" + fixed4(last) + ">" : "";
    double r = last;
    acedInitGet(RSG_NOZERO | RSG_NONEG | (last > 0 ? 0 : RSG_NONULL), "Diameter");
    st = acedGetDist(c, ("\nSpecify radius of circle or [Diameter]" + def + ": ").c_str(), &r);
    if (st == RTKWORD) {
        double d = 2 * last;
        acedInitGet(RSG_NOZERO | RSG_NONEG | (last > 0 ? 0 : RSG_NONULL), nullptr);
        std::string ddef = last > 0 ? " <" + fixed4(d) + ">" : "";
        st = acedGetDist(c, ("\nSpecify diameter of circle" + ddef + ": ").c_str(), &d);
        if (st == RTNONE) d = 2 * last;
        else if (st != RTNORM) return RTCAN;
        r = d / 2;
    } else if (st == RTNONE) {
        r = last;
    } else if (st != RTNORM) {
        return RTCAN;
    }
    if (!(r > 0)) return RTCAN;
    last = r;
    appendToModelSpace(new AcDbCircle(AcGePoint3d(c[0], c[1], c[2]), AcGeVector3d::kZAxis, r));
    return RTNORM;
}

}  // namespace ed

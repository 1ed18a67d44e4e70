// Model space as SVG. Each entity is drawn in world coordinates with y negated (SVG's y runs down);
// block references are expanded by copying their block's entities through the block transform,
// dimensions are drawn from their "*D" blocks, and hatch patterns are cut to their loops here, so
// the picture shows what the drawing holds without any CAD reader. A curve without a drawing of its
// own here (a spline, the older 2D and 3D polylines, a leader) is drawn as the curve kernel sees it;
// a leader adds its arrowhead. Texts are sized to the box the program measures for them, wide lines
// of a dashed linetype keep their dashes, and entities inside a block take BYBLOCK colour and layer 0
// from the entity that inserts them, as a CAD reader shows them.
#include "host/svg.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include "platform/db/aci_palette.h"
#include "platform/db/arc.h"
#include "platform/db/block_reference.h"
#include "platform/db/circle.h"
#include "platform/db/database.h"
#include "platform/db/dimension.h"
#include "platform/db/hatch.h"
#include "platform/db/leader.h"
#include "platform/db/line.h"
#include "platform/db/mtext.h"
#include "platform/db/point.h"
#include "platform/db/polyline.h"
#include "platform/db/solid.h"
#include "platform/db/solid3d.h"
#include "platform/db/text.h"
#include "platform/db/text_metrics.h"
#include "platform/text/encoding.h"

namespace host {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kMaxDepth = 16;      // nested blocks deeper than this are not drawn (a block holding itself)
constexpr int kMaxHatchLines = 4000;  // per pattern family: a hatch far too dense for its area stops here

std::string num(double v) {
    if (!std::isfinite(v)) v = 0;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

std::string pt(double x, double y) { return num(x) + "," + num(-y); }
// A path's "M x,y" (built by appending: GCC 12 at -O3 takes "M" + std::string for an overlapping
// copy and warns).
std::string moveTo(double x, double y) {
    std::string m = "M";
    m += pt(x, y);
    return m;
}

std::string xmlEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
            // Control characters are not allowed in XML text.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') out += c;
        }
    }
    return out;
}

// The colour of an ACI index as #rrggbb, on a white sheet: white (7 and 255) is drawn black.
std::string aciColor(int i) {
    db::Rgb c = (i == 7 || i == 255) ? db::Rgb{} : db::aciRgb(i);
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

// The code page 936 text of a TEXT or MTEXT as plain UTF-8: %%c, %%d, %%p and multiline-text
// formatting turned into what they show.
std::string plainText(const std::string& cp936) {
    std::string s;
    for (size_t i = 0; i < cp936.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(cp936[i]);
        if (text::isLeadByte(c) && i + 1 < cp936.size()) {
            s += cp936[i];
            s += cp936[++i];
            continue;
        }
        if (c == '%' && i + 2 < cp936.size() && cp936[i + 1] == '%') {
            char k = static_cast<char>(std::tolower(static_cast<unsigned char>(cp936[i + 2])));
            // Symbols outside code page 936 go in as placeholders and are swapped after conversion.
            if (k == 'c') { s += "\x01"; i += 2; continue; }
            if (k == 'd') { s += "\x02"; i += 2; continue; }
            if (k == 'p') { s += "\x04"; i += 2; continue; }
            if (k == 'u' || k == 'o') { i += 2; continue; }
            if (k == '%') { s += '%'; i += 2; continue; }
        }
        s += cp936[i];
    }
    std::string u = text::toUtf8(s), out;
    for (char c : u) {
        if (c == '\x01') out += "\xC3\x98";       // Ø
        else if (c == '\x02') out += "\xC2\xB0";  // °
        else if (c == '\x04') out += "\xC2\xB1";  // ±
        else out += c;
    }
    return out;
}

// Paragraphs of multiline text contents, with formatting codes dropped.
std::vector<std::string> mtextLines(const std::string& contents) {
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < contents.size(); ++i) {
        char c = contents[i];
        if (text::isLeadByte(static_cast<unsigned char>(c)) && i + 1 < contents.size()) {
            lines.back() += c;
            lines.back() += contents[++i];
        } else if (c == '\\' && i + 1 < contents.size()) {
            char k = contents[++i];
            if (k == 'P') lines.emplace_back();
            else if (k == '\\' || k == '{' || k == '}') lines.back() += k;
            else if (k == 'f' || k == 'F' || k == 'H' || k == 'W' || k == 'C' || k == 'T' || k == 'Q' || k == 'A' ||
                     k == 'p') {
                while (i + 1 < contents.size() && contents[i + 1] != ';') ++i;
                ++i;  // the ';'
            }
        } else if (c != '{' && c != '}') {
            lines.back() += c;
        }
    }
    return lines;
}

struct Style {
    std::string color;
    std::string dash;  // stroke-dasharray, empty for continuous
};

// What an entity inside a block takes from the entity that inserts it: its colour for BYBLOCK, and
// its layer for an entity on layer 0 (an arrowhead drawn on layer 0 shows in its dimension's layer).
struct Inherited {
    int color = 7;
    AcDbObjectId layer;  // null at the top of model space
};

// A Western glyph's capital stands about 0.7 of its font size, a Chinese glyph fills its em: the
// font size that makes a text one text height tall.
constexpr double kWesternEmPerHeight = 1.4;

bool hasChineseText(const std::string& cp936) {
    for (char c : cp936)
        if (text::isLeadByte(static_cast<unsigned char>(c))) return true;
    return false;
}

class Writer {
public:
    Writer(AcDbDatabase& db, std::ostringstream& out, double hairline) : db_(db), out_(out), hairline_(hairline) {}

    void entity(const AcDbEntity* e, const Inherited& from, int depth) {
        AcDbObjectId layer = e->layerId();
        if (!from.layer.isNull() && (layer.isNull() || layer == db_.layerZero())) layer = from.layer;
        if (!layerVisible(e, layer)) return;
        int aci = e->colorIndex();
        if (aci == 256) aci = layerColor(layer);
        else if (aci == 0) aci = from.color;
        Style st{aciColor(aci), dashArray(e, layer)};
        Inherited inner{aci, layer};
        if (auto* l = AcDbLine::cast(e)) {
            AcGePoint3d a = l->startPoint(), b = l->endPoint();
            stroke(moveTo(a.x, a.y) + " L" + pt(b.x, b.y), st);
        } else if (auto* arc = AcDbArc::cast(e)) {
            double sweep = arc->totalAngle();
            AcGePoint3d c = arc->center();
            arcPath(c.x, c.y, arc->radius(), arc->startAngle(), sweep, st);
        } else if (auto* circle = AcDbCircle::cast(e)) {
            AcGePoint3d c = circle->center();
            out_ << "<circle cx=\"" << num(c.x) << "\" cy=\"" << num(-c.y) << "\" r=\"" << num(circle->radius())
                 << "\" fill=\"none\" stroke=\"" << st.color << "\" stroke-width=\"" << num(hairline_) << "\""
                 << dashAttr(st) << "/>\n";
        } else if (auto* pl = AcDbPolyline::cast(e)) {
            polyline(pl, st);
        } else if (auto* curve = AcDbCurve::cast(e)) {
            kernelCurve(curve, st);
            if (auto* leader = AcDbLeader::cast(e))
                if (auto head = leader->arrowHead()) entity(head.get(), inner, depth + 1);
        } else if (auto* text = AcDbText::cast(e)) {
            textEntity(text, st);
        } else if (auto* mtext = AcDbMText::cast(e)) {
            mtextEntity(mtext, st);
        } else if (auto* solid = AcDbSolid::cast(e)) {
            AcGePoint3d p[4];
            for (int i = 0; i < 4; ++i) solid->getPointAt(i, p[i]);
            out_ << "<path d=\"M" << pt(p[0].x, p[0].y) << " L" << pt(p[1].x, p[1].y) << " L" << pt(p[3].x, p[3].y)
                 << " L" << pt(p[2].x, p[2].y) << " Z\" fill=\"" << st.color << "\" stroke=\"none\"/>\n";
        } else if (auto* body = AcDb3dSolid::cast(e)) {
            // A solid shows its edges, seen from above.
            const ge::Polyhedron& p = body->body();
            std::string d;
            for (auto [a, b] : ge::edges(p))
                d += moveTo(p.vertices[a].x, p.vertices[a].y) + " L" + pt(p.vertices[b].x, p.vertices[b].y) + " ";
            if (!d.empty()) stroke(d, st);
        } else if (auto* hatch = AcDbHatch::cast(e)) {
            hatchEntity(hatch, st);
        } else if (auto* point = AcDbPoint::cast(e)) {
            AcGePoint3d p = point->position();
            out_ << "<circle cx=\"" << num(p.x) << "\" cy=\"" << num(-p.y) << "\" r=\"" << num(hairline_)
                 << "\" fill=\"" << st.color << "\"/>\n";
        } else if (auto* ref = AcDbBlockReference::cast(e)) {
            AcGeMatrix3d m = ref->blockTransform();
            block(ref->blockTableRecord(), &m, inner, depth);
        } else if (auto* dim = AcDbDimension::cast(e)) {
            if (!dim->dimBlockId().isNull()) {
                block(dim->dimBlockId(), nullptr, inner, depth);
            } else {
                for (const auto& part : dim->buildGeometry()) entity(part.get(), inner, depth + 1);
            }
        }
    }

private:
    void block(AcDbObjectId blockId, const AcGeMatrix3d* m, const Inherited& from, int depth) {
        if (depth >= kMaxDepth) return;
        AcDbBlockTableRecord* rec = nullptr;
        if (acdbOpenObject(rec, blockId, AcDb::kForRead) != Acad::eOk) return;
        std::vector<AcDbObjectId> ids = rec->entityIds();
        rec->close();
        for (const AcDbObjectId& id : ids) {
            AcDbEntity* ent = nullptr;
            if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) continue;
            if (!m) {
                entity(ent, from, depth + 1);
            } else {
                std::unique_ptr<AcDbObject> copy(ent->clone());
                auto* c = AcDbEntity::cast(copy.get());
                // A copy in no database looks its layer and linetype up in the working database.
                if (c && c->transformBy(*m) == Acad::eOk) entity(c, from, depth + 1);
            }
            ent->close();
        }
    }

    static AcDbLayerTableRecord* openLayer(AcDbObjectId id) {
        AcDbLayerTableRecord* layer = nullptr;
        if (id.isNull() || acdbOpenObject(layer, id, AcDb::kForRead) != Acad::eOk) return nullptr;
        return layer;
    }
    static bool layerVisible(const AcDbEntity* e, AcDbObjectId layerId) {
        AcDbLayerTableRecord* layer = openLayer(layerId);
        if (!layer) return e->visibility() == AcDb::kVisible;
        bool v = !layer->isOff() && !layer->isFrozen();
        layer->close();
        return v && e->visibility() == AcDb::kVisible;
    }
    static int layerColor(AcDbObjectId layerId) {
        AcDbLayerTableRecord* layer = openLayer(layerId);
        if (!layer) return 7;
        int c = std::abs(layer->color().colorIndex());
        layer->close();
        return c == 0 || c > 255 ? 7 : c;
    }

    std::string dashArray(const AcDbEntity* e, AcDbObjectId layerId) {
        AcDbObjectId lt = e->linetypeId();
        if (lt.isNull() || lt == db_.byLayerLinetype()) {
            AcDbLayerTableRecord* layer = openLayer(layerId);
            if (!layer) return "";
            lt = layer->linetypeObjectId();
            layer->close();
        }
        AcDbLinetypeTableRecord* rec = nullptr;
        if (lt.isNull() || acdbOpenObject(rec, lt, AcDb::kForRead) != Acad::eOk) return "";
        std::string dash;
        double scale = db_.ltscale() * e->linetypeScale();
        for (int i = 0; i < rec->numDashes(); ++i) {
            // A dot (zero length) shows as a short dash.
            double d = std::max(std::fabs(rec->dashLengthAt(i)) * scale, hairline_);
            if (!dash.empty()) dash += ',';
            dash += num(d);
        }
        rec->close();
        if (rec->numDashes() % 2) dash += "," + dash;  // SVG wants dash and gap pairs
        return dash;
    }
    static std::string dashAttr(const Style& st) {
        return st.dash.empty() ? "" : " stroke-dasharray=\"" + st.dash + "\"";
    }

    void stroke(const std::string& d, const Style& st, double width = 0) {
        out_ << "<path d=\"" << d << "\" fill=\"none\" stroke=\"" << st.color << "\" stroke-width=\""
             << num(width > 0 ? width : hairline_) << "\"" << dashAttr(st);
        if (width > 0) out_ << " stroke-linecap=\"butt\" stroke-linejoin=\"round\"";
        out_ << "/>\n";
    }

    // An arc counter-clockwise from angle a0 through sweep, as a path segment from its start.
    static std::string arcTo(double cx, double cy, double r, double a0, double sweep) {
        double a1 = a0 + sweep;
        // Seen on screen the turn is the same; in SVG's downward y it is the negative direction.
        return " A" + num(r) + "," + num(r) + " 0 " + (sweep > kPi ? "1" : "0") + " 0 " +
               pt(cx + r * std::cos(a1), cy + r * std::sin(a1));
    }
    void arcPath(double cx, double cy, double r, double a0, double sweep, const Style& st) {
        if (sweep >= 2 * kPi - 1e-9) sweep = 2 * kPi - 1e-6;
        stroke(moveTo(cx + r * std::cos(a0), cy + r * std::sin(a0)) + arcTo(cx, cy, r, a0, sweep), st);
    }

    // The piece of a polyline from vertex i as sample points (two for a line, more for an arc).
    static std::vector<AcGePoint2d> piecePoints(const AcGePoint2d& a, const AcGePoint2d& b, double bulge) {
        // A bulge that is not a finite number draws as a straight piece (a NaN would leave no count
        // of arc points).
        if (!(std::fabs(bulge) >= 1e-12 && std::isfinite(bulge)) || a.isEqualTo(b)) return {a, b};
        double sweep = 4 * std::atan(bulge), chord = a.distanceTo(b);
        AcGeVector2d u = (b - a) / chord;
        AcGePoint2d center = a + (b - a) * 0.5 + u.perpVector() * (chord / 2 / std::tan(sweep / 2));
        double r = center.distanceTo(a), a0 = std::atan2(a.y - center.y, a.x - center.x);
        int n = std::max(4, static_cast<int>(std::ceil(std::fabs(sweep) / (kPi / 90))));
        std::vector<AcGePoint2d> out;
        for (int k = 0; k <= n; ++k) {
            double t = a0 + sweep * k / n;
            out.emplace_back(center.x + r * std::cos(t), center.y + r * std::sin(t));
        }
        out.back() = b;
        return out;
    }

    // One constant width over every piece, or 0 when the widths vary or there are none.
    static double constantWidth(const AcDbPolyline* pl, unsigned pieces) {
        double width = -1;
        for (unsigned i = 0; i < pieces; ++i) {
            double w0 = 0, w1 = 0;
            pl->getWidthsAt(i, w0, w1);
            if (std::fabs(w0 - w1) > 1e-9 || (width >= 0 && std::fabs(w0 - width) > 1e-9)) return 0;
            width = w0;
        }
        return std::max(width, 0.0);
    }

    void polyline(const AcDbPolyline* pl, const Style& st) {
        unsigned n = pl->numVerts();
        if (n == 0) return;
        unsigned pieces = pl->isClosed() ? n : n - 1;
        // A wide line of a dashed linetype (hidden piles, buried parts) is stroked at its width, so
        // that it keeps its dashes.
        if (double width = constantWidth(pl, pieces); width > 0 && !st.dash.empty()) {
            std::string d;
            for (unsigned i = 0; i < pieces; ++i) {
                AcGePoint2d a, b;
                pl->getPointAt(i, a);
                pl->getPointAt((i + 1) % n, b);
                std::vector<AcGePoint2d> pts = piecePoints(a, b, pl->getBulgeAt(i));
                if (d.empty()) d = moveTo(a.x, a.y);
                for (size_t k = 1; k < pts.size(); ++k) d += " L" + pt(pts[k].x, pts[k].y);
            }
            stroke(d, st, width);
            return;
        }
        std::string thin;
        for (unsigned i = 0; i < pieces; ++i) {
            AcGePoint2d a, b;
            pl->getPointAt(i, a);
            pl->getPointAt((i + 1) % n, b);
            double bulge = pl->getBulgeAt(i), w0 = 0, w1 = 0;
            pl->getWidthsAt(i, w0, w1);
            w0 = std::max(w0, 0.0);
            w1 = std::max(w1, 0.0);
            std::vector<AcGePoint2d> pts = piecePoints(a, b, bulge);
            if (w0 <= 0 && w1 <= 0) {
                if (thin.empty()) thin = moveTo(a.x, a.y);
                for (size_t k = 1; k < pts.size(); ++k) thin += " L" + pt(pts[k].x, pts[k].y);
                continue;
            }
            // A wide piece is an outline filled: its sides offset by half the width, tapering.
            std::vector<AcGePoint2d> left, right;
            for (size_t k = 0; k < pts.size(); ++k) {
                AcGeVector2d d = k + 1 < pts.size() ? pts[k + 1] - pts[k] : pts[k] - pts[k - 1];
                if (d.isZeroLength()) d = AcGeVector2d(1, 0);
                AcGeVector2d nrm = d.normal().perpVector();
                double w = (w0 + (w1 - w0) * k / (pts.size() - 1)) / 2;
                left.push_back(pts[k] + nrm * w);
                right.push_back(pts[k] - nrm * w);
            }
            std::string d = moveTo(left[0].x, left[0].y);
            for (size_t k = 1; k < left.size(); ++k) d += " L" + pt(left[k].x, left[k].y);
            for (size_t k = right.size(); k-- > 0;) d += " L" + pt(right[k].x, right[k].y);
            out_ << "<path d=\"" << d << " Z\" fill=\"" << st.color << "\" stroke=\"" << st.color
                 << "\" stroke-width=\"" << num(hairline_ / 2) << "\"/>\n";
            if (!thin.empty()) {
                stroke(thin, st);
                thin.clear();
            }
        }
        if (!thin.empty()) stroke(thin, st);
    }

    void kernelCurve(const AcDbCurve* curve, const Style& st) {
        ge::Curve c;
        if (!curve->toGeCurve(c)) return;
        if (c.kind == ge::Curve::Kind::Circle) {
            arcPath(c.center.x, c.center.y, c.radius, 0, 2 * kPi, st);
            return;
        }
        std::string d;
        for (int i = 0; i < c.numPieces(); ++i) {
            ge::Piece pc = c.piece(i);
            if (d.empty()) d = moveTo(pc.start.x, pc.start.y);
            std::vector<AcGePoint2d> pts = piecePoints(pc.start, pc.end, pc.bulge);
            for (size_t k = 1; k < pts.size(); ++k) d += " L" + pt(pts[k].x, pts[k].y);
        }
        if (!d.empty()) stroke(d, st);
    }

    // A text whose box is what the program measures for it: one text height above its baseline
    // and as wide as its code page 936 bytes (width factor included), whatever the viewer's font.
    // The baseline is placed by a computed offset, since viewers place dominant-baseline apart.
    void textAt(double x, double y, double rotation, double height, double width, double baselineDrop,
                const char* anchor, const std::string& cp936, const Style& st) {
        std::string utf8 = plainText(cp936);
        if (height <= 0 || utf8.empty()) return;
        double em = hasChineseText(cp936) ? height : height * kWesternEmPerHeight;
        out_ << "<text transform=\"translate(" << pt(x, y) << ") rotate(" << num(-rotation * 180 / kPi)
             << ")\" y=\"" << num(baselineDrop) << "\" font-size=\"" << num(em)
             << "\" font-family=\"SimSun, 'Noto Sans CJK SC', 'WenQuanYi Zen Hei', sans-serif\" fill=\"" << st.color
             << "\" text-anchor=\"" << anchor << "\"";
        if (width > 0) out_ << " textLength=\"" << num(width) << "\" lengthAdjust=\"spacingAndGlyphs\"";
        out_ << ">" << xmlEscape(utf8) << "</text>\n";
    }

    void textEntity(const AcDbText* t, const Style& st) {
        AcGePoint3d p = t->isDefaultAlignment() ? t->position() : t->alignmentPoint();
        const char* anchor = "start";
        switch (t->horizontalMode()) {
        case AcDb::kTextCenter: case AcDb::kTextMid: anchor = "middle"; break;
        case AcDb::kTextRight: anchor = "end"; break;
        // Aligned and fitted texts run from their position, as their extents do.
        case AcDb::kTextAlign: case AcDb::kTextFit: p = t->position(); break;
        default: break;
        }
        double h = t->height() > 0 ? t->height() : 2.5, drop = 0;
        if (t->horizontalMode() == AcDb::kTextMid || t->verticalMode() == AcDb::kTextVertMid) drop = h / 2;
        else if (t->verticalMode() == AcDb::kTextTop) drop = h;
        textAt(p.x, p.y, t->rotation(), h, db::textWidth(t->textString(), h, t->widthFactor()), drop, anchor,
               t->textString(), st);
    }

    void mtextEntity(const AcDbMText* m, const Style& st) {
        std::vector<std::string> lines = mtextLines(m->contents());
        double h = m->textHeight() > 0 ? m->textHeight() : 2.5, step = h * 5 / 3;
        int a = m->attachment();
        const char* anchor = (a - 1) % 3 == 0 ? "start" : (a - 1) % 3 == 1 ? "middle" : "end";
        double total = step * static_cast<double>(lines.size() - 1) + h;
        // Where the block's top lies above the location: lines hang from the top, centre on the
        // middle or stand on the bottom.
        double top = a <= 3 ? 0 : a <= 6 ? total / 2 : total;
        double rot = m->rotation(), c = std::cos(rot), s = std::sin(rot);
        AcGePoint3d o = m->location();
        for (size_t i = 0; i < lines.size(); ++i) {
            double dy = top - h - step * static_cast<double>(i);
            double x = o.x - s * dy, y = o.y + c * dy;
            textAt(x, y, rot, h, db::textWidth(lines[i], h, 1), 0, anchor, lines[i], st);
        }
    }

    // Hatch: a solid fill is the loops filled (even-odd); a pattern is its line families cut to the loops.
    void hatchEntity(const AcDbHatch* h, const Style& st) {
        std::vector<std::vector<AcGePoint2d>> loops;
        for (int i = 0; i < h->numLoops(); ++i) {
            int type = 0;
            AcGePoint2dArray v;
            AcGeDoubleArray b;
            if (h->getLoopAt(i, type, v, b) != Acad::eOk || v.length() < 2) continue;
            std::vector<AcGePoint2d> ring;
            for (int k = 0; k < v.length(); ++k) {
                std::vector<AcGePoint2d> piece =
                    piecePoints(v[k], v[(k + 1) % v.length()], k < b.length() ? b[k] : 0.0);
                ring.insert(ring.end(), piece.begin(), piece.end() - 1);
            }
            loops.push_back(ring);
        }
        if (loops.empty()) return;
        if (h->isSolidFill()) {
            std::string d;
            for (const auto& ring : loops) {
                d += moveTo(ring[0].x, ring[0].y);
                for (size_t k = 1; k < ring.size(); ++k) d += " L" + pt(ring[k].x, ring[k].y);
                d += " Z ";
            }
            out_ << "<path d=\"" << d << "\" fill=\"" << st.color << "\" fill-rule=\"evenodd\" stroke=\"none\"/>\n";
            return;
        }
        std::string d;
        for (const db::PatternLine& l : h->patternLines()) familyLines(l, loops, d);
        if (!d.empty()) stroke(d, Style{st.color, ""});
    }

    void familyLines(const db::PatternLine& l, const std::vector<std::vector<AcGePoint2d>>& loops, std::string& d) {
        double a = l.angle * kPi / 180;
        AcGeVector2d u(std::cos(a), std::sin(a)), n(-std::sin(a), std::cos(a)), off(l.offsetX, l.offsetY);
        AcGePoint2d base(l.baseX, l.baseY);
        double spacing = off.dotProduct(n);
        if (std::fabs(spacing) < 1e-9) return;
        double lo = 1e300, hi = -1e300;
        for (const auto& ring : loops)
            for (const AcGePoint2d& p : ring) {
                double s = (p - base).dotProduct(n);
                lo = std::min(lo, s);
                hi = std::max(hi, s);
            }
        long k0 = static_cast<long>(std::ceil(std::min(lo / spacing, hi / spacing)));
        long k1 = static_cast<long>(std::floor(std::max(lo / spacing, hi / spacing)));
        if (k1 - k0 > kMaxHatchLines) return;
        double patternLength = 0;
        for (double x : l.dashes) patternLength += std::fabs(x);
        for (long k = k0; k <= k1; ++k) {
            AcGePoint2d o = base + off * static_cast<double>(k);
            std::vector<double> ts;
            for (const auto& ring : loops)
                for (size_t i = 0; i < ring.size(); ++i) {
                    AcGePoint2d p = ring[i], q = ring[(i + 1) % ring.size()];
                    double sp = (p - o).dotProduct(n), sq = (q - o).dotProduct(n);
                    if ((sp > 0) == (sq > 0)) continue;  // both on one side (a touching end counts once)
                    AcGePoint2d x = p + (q - p) * (sp / (sp - sq));
                    ts.push_back((x - o).dotProduct(u));
                }
            std::sort(ts.begin(), ts.end());
            for (size_t i = 0; i + 1 < ts.size(); i += 2) dashes(o, u, ts[i], ts[i + 1], l.dashes, patternLength, d);
        }
    }

    void dashes(const AcGePoint2d& o, const AcGeVector2d& u, double t0, double t1, const std::vector<double>& pattern,
                double length, std::string& d) {
        auto seg = [&](double a, double b) {
            AcGePoint2d p = o + u * a, q = o + u * b;
            d += moveTo(p.x, p.y) + " L" + pt(q.x, q.y) + " ";
        };
        if (pattern.empty() || length <= 0) {
            seg(t0, t1);
            return;
        }
        double t = std::floor(t0 / length) * length;
        int guard = 0;
        while (t < t1 && guard++ < 10000) {
            for (double x : pattern) {
                double len = std::max(std::fabs(x), x == 0 ? hairline_ : 0.0);
                if (x >= 0) {
                    double a = std::max(t, t0), b = std::min(t + len, t1);
                    if (b > a) seg(a, b);
                }
                t += std::fabs(x);
                if (t >= t1) break;
            }
        }
    }

    AcDbDatabase& db_;
    std::ostringstream& out_;
    double hairline_;
};

}  // namespace

std::string modelSpaceSvg(AcDbDatabase& db) {
    db::updateDimensionBlocks(db);
    AcDbBlockTableRecord* ms = nullptr;
    std::vector<AcDbObjectId> ids;
    if (acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForRead) == Acad::eOk) {
        ids = ms->entityIds();
        ms->close();
    }
    AcDbExtents ext;
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
        AcDbExtents one;
        if (e->getGeomExtents(one) == Acad::eOk) ext.addExt(one);
        e->close();
    }
    double x0 = 0, y0 = 0, x1 = 100, y1 = 100;
    if (!ext.isEmpty()) {
        x0 = ext.minPoint().x, y0 = ext.minPoint().y, x1 = ext.maxPoint().x, y1 = ext.maxPoint().y;
    }
    double span = std::max({x1 - x0, y1 - y0, 1e-6});
    double margin = span * 0.05;
    x0 -= margin, y0 -= margin, x1 += margin, y1 += margin;
    double w = x1 - x0, h = y1 - y0;
    // The picture is 1200 pixels across; a hairline is one pixel of it.
    double pixels = 1200, hairline = w / pixels;
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << num(pixels) << "\" height=\""
        << num(pixels * h / w) << "\" viewBox=\"" << num(x0) << " " << num(-y1) << " " << num(w) << " " << num(h)
        << "\">\n"
        << "<rect x=\"" << num(x0) << "\" y=\"" << num(-y1) << "\" width=\"" << num(w) << "\" height=\"" << num(h)
        << "\" fill=\"white\"/>\n";
    Writer writer(db, out, hairline);
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
        writer.entity(e, Inherited{}, 0);
        e->close();
    }
    out << "</svg>\n";
    return out.str();
}

}  // namespace host

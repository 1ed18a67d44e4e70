#include "draw/dimension_text_placement.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "draw/annotation_text.h"
#include "draw/dimension_builder.h"
#include "draw/named_groups.h"
#include "draw/model_space.h"
#include "draw/opened_object.h"
#include "draw/plane_geometry.h"
#include "draw/ring_shape.h"
#include "draw/text_rectangle.h"
#include "platform/db/circle.h"
#include "platform/db/database.h"
#include "platform/db/symbol_tables.h"
#include "platform/db/dimension.h"
#include "platform/db/dimstyle.h"
#include "platform/db/line.h"
#include "platform/db/mtext.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"

bool TextBoxesMeet(const TextBox& p, const TextBox& q, double margin) {
    return p.left < q.right + margin && q.left < p.right + margin && p.bottom < q.top + margin &&
           q.bottom < p.top + margin;
}

bool SegmentMeetsTextBox(AcGePoint3d a, AcGePoint3d b, const TextBox& box, double margin) {
    const TextRectangle r{AcGePoint3d((box.left + box.right) / 2, (box.bottom + box.top) / 2, 0), 0,
                          (box.right - box.left) / 2, (box.top - box.bottom) / 2};
    return SegmentMeetsTextRectangle(a, b, r, margin);
}

DimensionTextMetrics DimensionTextMetricsOf(const DrawingParameters& parameters, const char* style) {
    DimensionBuilder probe;
    probe.SetDimStyle(style);
    OpenedObject<AcDbDimStyleTableRecord> record(probe.styleId, AcDb::kForRead);
    DimensionTextMetrics m;
    const double scale = record && record->dimscale() > 0 ? record->dimscale() : 1.0;
    m.height = record && record->dimtxt() > 0 ? record->dimtxt() * scale : AnnotationTextHeight(parameters);
    m.gap = record ? record->dimgap() * scale : 0;
    m.above = !record || record->dimtad() != 0;
    m.extension = record ? record->dimexe() * scale : 0;
    return m;
}

std::string ShownDimensionText(double length, const char* text) {
    if (text) return text;
    // To the hundredth, halves up and a length's last bits no matter: 16.95 measured from
    // coordinates that moved reads 16.95 as before, not 16.94.
    char measured[32];
    std::snprintf(measured, sizeof measured, "%.2f", std::round(std::fabs(length) * 100 + 1e-6) / 100);
    std::string t = measured;
    while (!t.empty() && t.back() == '0') t.pop_back();
    if (!t.empty() && t.back() == '.') t.pop_back();
    return t;
}

double DimensionTextWidth(const std::string& text) {
    double w = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            w += 1.0;
            ++i;  // the second byte of a double-byte character
        } else {
            w += c == '.' ? 0.4 : 0.75;
        }
    }
    return w;
}

namespace {

// How far (in text heights) a text's middle may stand beyond its dimension's end.
constexpr double kNearBeside = 1.5;
// The farthest row from the line a text takes, over its dimension's middle.
constexpr int kFarthestRow = 6;

// One text placed in the frame of its line: s along the line, t across it towards the text's top
// (up for a horizontal dimension, left for a vertical one, whose text reads upwards).
DimensionTextSpot PlaceOne(const ChainDimension& d, double line, bool vertical, const DimensionTextMetrics& m,
                           std::vector<TextBox>& keepClear, const std::function<bool(const TextBox&)>& alsoClear) {
    const double th = m.height, w = DimensionTextWidth(d.shown) * th, margin = 0.3 * th, mid = (d.s1 + d.s2) / 2;
    const double t0 = vertical ? -line : line;
    const double over = t0 + (m.above ? m.gap : -th / 2), under = t0 - m.gap - th;
    auto boxAt = [&](double centre, double base) {
        return vertical ? TextBox{-(base + th), centre - w / 2, -base, centre + w / 2}
                        : TextBox{centre - w / 2, base, centre + w / 2, base + th};
    };
    auto clear = [&](const TextBox& b) {
        return std::none_of(keepClear.begin(), keepClear.end(),
                            [&](const TextBox& t) { return TextBoxesMeet(b, t, margin); }) &&
               (!alsoClear || alsoClear(b));
    };
    std::vector<std::pair<double, double>> candidates;
    // Beside the dimension only where its middle stays within a text height and a half of the
    // dimension's end: further out a reader takes it for the next dimension's.
    const double besideOut = w / 2 + margin;
    const bool nearBeside = besideOut <= kNearBeside * th;
    auto beside = [&](double base) {
        if (!nearBeside) return;
        candidates.push_back({std::max(d.s1, d.s2) + besideOut, base});
        candidates.push_back({std::min(d.s1, d.s2) - besideOut, base});
    };
    candidates.push_back({mid, over});
    // A text wider than its piece stands beside it first, over the line, on the side with room.
    const double length = std::fabs(d.s2 - d.s1);
    if (w + margin > length) beside(over);
    candidates.push_back({mid, under});
    // Along a dimension longer than its text, within its ends: a text beside a long run is far
    // from what it measures.
    const double step = w + margin, room = (length - w) / 2;
    auto along = [&](double overBase, double underBase) {
        for (int k = 1; k <= 8 && k * step <= room + 1e-9; ++k)
            for (double base : {overBase, underBase}) {
                candidates.push_back({mid + k * step, base});
                candidates.push_back({mid - k * step, base});
            }
    };
    along(over, under);
    // Then a text height and a margin further from the line, twice, over the dimension still: the
    // texts of a chain of short pieces stagger.
    for (int row = 1; row <= 2; ++row) {
        const double further = row * (th + margin);
        candidates.push_back({mid, over + further});
        candidates.push_back({mid, under - further});
        along(over + further, under - further);
    }
    beside(over);
    beside(under);
    // Last, rows further out still over its middle: far from the line, yet over what it measures.
    for (int row = 3; row <= kFarthestRow; ++row) {
        const double further = row * (th + margin);
        candidates.push_back({mid, over + further});
        candidates.push_back({mid, under - further});
    }
    std::size_t chosen = 0;
    while (chosen < candidates.size() && !clear(boxAt(candidates[chosen].first, candidates[chosen].second))) ++chosen;
    if (chosen == candidates.size()) chosen = 0;
    const auto [centre, base] = candidates[chosen];
    keepClear.push_back(boxAt(centre, base));
    DimensionTextSpot spot;
    spot.moved = chosen > 0;
    // A text over the line stands on its base; a centred one on its middle.
    const double anchor = m.above ? base : base + th / 2;
    spot.textPoint = vertical ? AcGePoint3d(-anchor, centre, 0) : AcGePoint3d(centre, anchor, 0);
    return spot;
}

}  // namespace

std::vector<DimensionTextSpot> PlaceDimensionTexts(const std::vector<ChainDimension>& chain, double line, bool vertical,
                                                   const DimensionTextMetrics& metrics,
                                                   std::vector<TextBox>& keepClear,
                                                   const std::function<bool(const TextBox&)>& alsoClear) {
    std::vector<std::size_t> widest(chain.size());
    std::iota(widest.begin(), widest.end(), std::size_t{0});
    std::stable_sort(widest.begin(), widest.end(), [&](std::size_t p, std::size_t q) {
        return std::fabs(chain[p].s2 - chain[p].s1) > std::fabs(chain[q].s2 - chain[q].s1);
    });
    std::vector<DimensionTextSpot> spots(chain.size());
    for (std::size_t i : widest)
        if (std::fabs(chain[i].s2 - chain[i].s1) >= 1e-6)
            spots[i] = PlaceOne(chain[i], line, vertical, metrics, keepClear, alsoClear);
    return spots;
}

namespace {

// A dimension of a view whose text may move along its line: horizontal or vertical.
struct ViewDimension {
    AcDbObjectId id;
    ChainDimension chain;
    double line = 0;
    bool vertical = false;
    DimensionTextMetrics metrics;
    TextBox box;
    // Its extension lines, each as the box of a line (no width), at s1 and s2.
    TextBox ext1, ext2;
};

TextBox BoxOf(const AcDbExtents& e) { return {e.minPoint().x, e.minPoint().y, e.maxPoint().x, e.maxPoint().y}; }

// Where the dimension's text stands now, as drawn.
bool DimensionTextBox(const AcDbDimension& d, TextBox* box) {
    for (const auto& e : d.buildGeometry()) {
        AcDbExtents x;
        if (AcDbText::cast(e.get()) && e->getGeomExtents(x) == Acad::eOk) {
            *box = BoxOf(x);
            return true;
        }
    }
    return false;
}

// A horizontal or vertical dimension with its line and text metrics; false for any other.
bool AsViewDimension(const AcDbDimension& d, ViewDimension* out) {
    const auto* r = AcDbRotatedDimension::cast(&d);
    if (!r) return false;
    constexpr double kPi = 3.14159265358979323846;
    const double turn = std::fmod(std::fabs(r->rotation()), kPi);
    const bool horizontal = turn < 1e-6 || kPi - turn < 1e-6, vertical = std::fabs(turn - kPi / 2) < 1e-6;
    if (!horizontal && !vertical) return false;
    const AcGePoint3d a = r->xLine1Point(), b = r->xLine2Point(), line = r->dimLinePoint();
    if (std::fabs(vertical ? b.y - a.y : b.x - a.x) < 1e-6) return false;
    const db::DimVars v = d.vars();
    const double scale = v.dimscale > 0 ? v.dimscale : 1.0;
    out->metrics = {v.dimtxt * scale > 0 ? v.dimtxt * scale : 2.5, v.dimgap * scale, v.dimtad != 0};
    out->vertical = vertical;
    out->chain = {vertical ? a.y : a.x, vertical ? b.y : b.x, d.formattedText()};
    out->line = vertical ? line.x : line.y;
    const auto extension = [&](const AcGePoint3d& from) {
        return vertical ? TextBox{std::min(from.x, line.x), from.y, std::max(from.x, line.x), from.y}
                        : TextBox{from.x, std::min(from.y, line.y), from.x, std::max(from.y, line.y)};
    };
    out->ext1 = extension(a);
    out->ext2 = extension(b);
    // Its text's extent along the line as the placement measures it, about the text's middle.
    const double half = DimensionTextWidth(out->chain.shown) * out->metrics.height / 2;
    TextBox& t = out->box;
    const double middle = vertical ? (t.bottom + t.top) / 2 : (t.left + t.right) / 2;
    if (vertical)
        t.bottom = middle - half, t.top = middle + half;
    else
        t.left = middle - half, t.right = middle + half;
    return true;
}

// A straight piece of a line of the view; a guide is a piece of a centre line or of a dimension's
// extension line, lines that run across the view past what they mark.
struct Piece {
    AcGePoint3d p, q;
    bool guide = false;
};

// The straight pieces of a line or polyline (an arc's piece by its chord).
void AddPieces(const AcDbEntity& e, std::vector<Piece>* pieces) {
    const bool centre = std::string(e.layer()) == "点划线";
    if (const auto* l = AcDbLine::cast(&e)) {
        pieces->push_back({l->startPoint(), l->endPoint(), centre});
    } else if (const auto* pl = AcDbPolyline::cast(&e)) {
        const unsigned n = pl->numVerts();
        for (unsigned k = 0; k + 1 < n + (pl->isClosed() ? 1u : 0u); ++k) {
            Piece piece{{}, {}, centre};
            pl->getPointAt(k, piece.p);
            pl->getPointAt((k + 1) % n, piece.q);
            pieces->push_back(piece);
        }
    }
}

// Whether a piece runs along one of the dimension's own extension lines (a neighbour's in its chain
// stands where its own does, and so does the edge it measures from).
bool OnOwnExtension(const Piece& piece, const ViewDimension& d) {
    const auto along = [&](const TextBox& ext) {
        return d.vertical ? std::fabs(piece.p.y - ext.bottom) < 1e-6 && std::fabs(piece.q.y - ext.bottom) < 1e-6
                          : std::fabs(piece.p.x - ext.left) < 1e-6 && std::fabs(piece.q.x - ext.left) < 1e-6;
    };
    return along(d.ext1) || along(d.ext2);
}

}  // namespace

void ClearGroupDimensionTexts(const char* group) {
    // A dimension text is not written across a line: one crossed by a centre line or another
    // dimension's extension line moves where no line of the view crosses it.
    std::vector<TextBox> fixed;
    std::vector<Piece> pieces;
    std::vector<ViewDimension> dims;
    const AcDbObjectIdArray ids = GroupEntityIds(group);
    for (int i = 0; i < ids.length(); ++i) {
        OpenedObject<AcDbEntity> e(ids[i], AcDb::kForRead);
        if (!e) continue;
        AcDbExtents x;
        if (const auto* d = AcDbDimension::cast(e.get())) {
            ViewDimension v;
            v.id = ids[i];
            if (!DimensionTextBox(*d, &v.box)) continue;
            if (AsViewDimension(*d, &v)) {
                dims.push_back(v);
                for (const TextBox& ext : {v.ext1, v.ext2})
                    pieces.push_back({{ext.left, ext.bottom, 0}, {ext.right, ext.top, 0}, true});
            } else {
                fixed.push_back(v.box);
            }
        } else if ((AcDbText::cast(e.get()) || AcDbMText::cast(e.get()) || AcDbCircle::cast(e.get()) ||
                    (AcDbPolyline::cast(e.get()) && RingShape(*AcDbPolyline::cast(e.get())))) &&
                   e->getGeomExtents(x) == Acad::eOk) {
            fixed.push_back(BoxOf(x));
        } else {
            AddPieces(*e.get(), &pieces);
        }
    }
    // The shortest first: where a cover's text meets a run's, the cover's moves.
    std::stable_sort(dims.begin(), dims.end(), [](const ViewDimension& p, const ViewDimension& q) {
        return std::fabs(p.chain.s2 - p.chain.s1) < std::fabs(q.chain.s2 - q.chain.s1);
    });
    for (std::size_t i = 0; i < dims.size(); ++i) {
        ViewDimension& d = dims[i];
        std::vector<TextBox> others = fixed;
        for (std::size_t j = 0; j < dims.size(); ++j)
            if (j != i) others.push_back(dims[j].box);
        const double margin = 0.3 * d.metrics.height;
        const auto meetsAny = [&](const TextBox& box) {
            return std::any_of(others.begin(), others.end(), [&](const TextBox& t) { return TextBoxesMeet(box, t, margin); });
        };
        // Whether a line crosses a box: a guide, or any line of the view.
        const auto crossed = [&](const TextBox& box, bool anyLine) {
            return std::any_of(pieces.begin(), pieces.end(), [&](const Piece& piece) {
                return (anyLine || piece.guide) && !OnOwnExtension(piece, d) && SegmentMeetsTextBox(piece.p, piece.q, box, margin / 2);
            });
        };
        const bool onText = meetsAny(d.box), onLine = !onText && crossed(d.box, false);
        const bool wider = DimensionTextWidth(d.chain.shown) * d.metrics.height + margin > std::fabs(d.chain.s2 - d.chain.s1);
        if (onLine) {
            // A text crossed by a line slides along its row to a spot clear of texts that no line
            // crosses, or stays: further out, on a dense view, it lands on what it does not measure.
            std::vector<TextBox> placedAt = others, alone;
            for (const Piece& piece : pieces)
                if ((std::fabs(piece.p.x - piece.q.x) < 1e-6 || std::fabs(piece.p.y - piece.q.y) < 1e-6) &&
                    !OnOwnExtension(piece, d))
                    placedAt.push_back({std::min(piece.p.x, piece.q.x), std::min(piece.p.y, piece.q.y),
                                        std::max(piece.p.x, piece.q.x), std::max(piece.p.y, piece.q.y)});
            const DimensionTextSpot spot = PlaceDimensionTexts({d.chain}, d.line, d.vertical, d.metrics, placedAt).front();
            const TextBox placed = placedAt.back();
            PlaceDimensionTexts({d.chain}, d.line, d.vertical, d.metrics, alone);
            const bool sameRow = d.vertical ? std::fabs(placed.left - alone.back().left) < 1e-6
                                            : std::fabs(placed.bottom - alone.back().bottom) < 1e-6;
            if (spot.moved && !meetsAny(placed) && sameRow && !crossed(placed, true)) {
                d.box = placed;
                if (OpenedObject<AcDbDimension> w(d.id, AcDb::kForWrite); w) w->setTextPosition(spot.textPoint);
                continue;
            }
        }
        if (!onText) {
            if (!wider) continue;
            std::vector<TextBox> none;
            const DimensionTextSpot middle = PlaceDimensionTexts({d.chain}, d.line, d.vertical, d.metrics, none).front();
            if (OpenedObject<AcDbDimension> w(d.id, AcDb::kForWrite); w && w->isUsingDefaultTextPosition())
                w->setTextPosition(middle.textPoint);
            continue;
        }
        const DimensionTextSpot spot = PlaceDimensionTexts({d.chain}, d.line, d.vertical, d.metrics, others).front();
        d.box = others.back();
        OpenedObject<AcDbDimension> w(d.id, AcDb::kForWrite);
        if (!w) continue;
        if (spot.moved)
            w->setTextPosition(spot.textPoint);
        else
            w->useDefaultTextPosition();
    }
}

namespace {

// The entity's texts and line pieces (a dimension's as it shows them) that reach into the window.
void AddEntityClutter(const AcDbEntity& entity, const TextBox* window, DrawingClutter* clutter) {
    const auto add = [&](const AcDbEntity& e) {
        AcDbExtents x;
        if (e.getGeomExtents(x) != Acad::eOk || (window && !TextBoxesMeet(BoxOf(x), *window, 0))) return;
        if (AcDbText::cast(&e) || AcDbMText::cast(&e) || AcDbCircle::cast(&e)) {
            clutter->texts.push_back(BoxOf(x));
            return;
        }
        std::vector<Piece> pieces;
        AddPieces(e, &pieces);
        for (const Piece& p : pieces) clutter->lines.emplace_back(p.p, p.q);
    };
    if (const auto* d = AcDbDimension::cast(&entity)) {
        for (const auto& part : d->buildGeometry()) add(*part);
    } else {
        add(entity);
    }
}

}  // namespace

void AddToClutter(AcDbObjectId id, DrawingClutter* clutter) {
    if (OpenedObject<AcDbEntity> e(id, AcDb::kForRead); e) AddEntityClutter(*e.get(), nullptr, clutter);
}

DrawingClutter ClutterWithin(const TextBox& window, const char* exceptGroup) {
    DrawingClutter clutter;
    AcDbDatabase* db = WorkingDatabase();
    AcDbBlockTable* table = nullptr;
    if (!db || db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return clutter;
    AcDbBlockTableRecord* space = nullptr;
    const Acad::ErrorStatus es = table->getAt("*Model_Space", space, AcDb::kForRead);
    table->close();
    if (es != Acad::eOk) return clutter;
    const std::vector<AcDbObjectId> ids = space->entityIds();
    space->close();
    std::vector<AcDbObjectId> left;
    if (exceptGroup) {
        const AcDbObjectIdArray own = GroupEntityIds(exceptGroup);
        for (int i = 0; i < own.length(); ++i) left.push_back(own[i]);
    }
    for (const AcDbObjectId& id : ids) {
        if (std::find(left.begin(), left.end(), id) != left.end()) continue;
        if (OpenedObject<AcDbEntity> e(id, AcDb::kForRead); e) AddEntityClutter(*e.get(), &window, &clutter);
    }
    return clutter;
}

std::size_t FirstClearDimensionPlace(const std::vector<DimensionPlace>& rows, bool vertical, const std::string& shown,
                                   const DimensionTextMetrics& metrics, const DrawingClutter& clutter,
                                   const std::vector<DrawingClutter::Segment>& own, DimensionTextSpot* spot) {
    // A point of the row's frame (s along the line, t across it) in the drawing.
    const auto at = [&](double s, double t) { return vertical ? AcGePoint3d(t, s, 0) : AcGePoint3d(s, t, 0); };
    const auto along = [&](const AcGePoint3d& p) { return vertical ? p.y : p.x; };
    const auto crossesClutter = [&](AcGePoint3d a, AcGePoint3d b) {
        return std::any_of(clutter.lines.begin(), clutter.lines.end(),
                           [&](const DrawingClutter::Segment& s) { return SegmentsCross(a, b, s.first, s.second); }) ||
               std::any_of(clutter.texts.begin(), clutter.texts.end(),
                           [&](const TextBox& t) { return SegmentMeetsTextBox(a, b, t, 0); });
    };
    const auto textCrossed = [&](const TextBox& box) {
        for (const auto* lines : {&clutter.lines, &own})
            for (const DrawingClutter::Segment& s : *lines)
                if (SegmentMeetsTextBox(s.first, s.second, box, 0)) return true;
        return false;
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const DimensionPlace& row = rows[r];
        const AcGePoint3d end1 = at(along(row.from1), row.line), end2 = at(along(row.from2), row.line);
        if (crossesClutter(end1, end2) || crossesClutter(row.from1, end1) || crossesClutter(row.from2, end2)) continue;
        // The text where the placement puts it clear of the texts and of the lines, on its own row
        // over or under the line: further out it reads as another dimension's.
        std::vector<TextBox> keepClear = clutter.texts;
        const ChainDimension chain{along(row.from1), along(row.from2), shown};
        const DimensionTextSpot placed =
            PlaceDimensionTexts({chain}, row.line, vertical, metrics, keepClear,
                                [&](const TextBox& box) { return !textCrossed(box); })
                .front();
        const TextBox& box = keepClear.back();
        const double nearSide = vertical ? std::min(std::fabs(box.left - row.line), std::fabs(box.right - row.line))
                                         : std::min(std::fabs(box.bottom - row.line), std::fabs(box.top - row.line));
        const bool straddles = vertical ? box.left < row.line && row.line < box.right
                                        : box.bottom < row.line && row.line < box.top;
        const bool onItsRow = straddles || nearSide <= metrics.gap + 0.3 * metrics.height + 1e-9;
        const bool textsClear = std::none_of(clutter.texts.begin(), clutter.texts.end(),
                                             [&](const TextBox& t) { return TextBoxesMeet(box, t, 0); });
        if (!onItsRow || !textsClear || textCrossed(box)) continue;
        *spot = placed;
        return r;
    }
    return rows.size();
}

// Skeleton marks set apart: the same number written once, the others slid along their bars.
#include "boxrebar/bar_label_spacing.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "draw/dimension_text_placement.h"
#include "draw/opened_object.h"
#include "platform/db/text.h"
#include "platform/ge/extents.h"
#include "platform/ge/matrix.h"

namespace {

struct Label {
    std::vector<AcDbObjectId> ids;  // the live texts, the mark first
    std::vector<std::string> texts;
    double rotation = 0;
    TextBox box;  // round all its texts
    bool gone = false;
};

TextBox Shifted(const TextBox& b, double dx, double dy) {
    return {b.left + dx, b.bottom + dy, b.right + dx, b.top + dy};
}

bool ReadLabel(const std::vector<AcDbObjectId>& ids, Label* out) {
    for (const AcDbObjectId& id : ids) {
        OpenedObject<AcDbText> t(id, AcDb::kForRead);
        if (!t || t->isErased()) continue;
        AcDbExtents x;
        if (t->getGeomExtents(x) != Acad::eOk) continue;
        const TextBox b{x.minPoint().x, x.minPoint().y, x.maxPoint().x, x.maxPoint().y};
        if (out->ids.empty()) {
            out->rotation = t->rotation();
            out->box = b;
        } else {
            out->box = {std::fmin(out->box.left, b.left), std::fmin(out->box.bottom, b.bottom),
                        std::fmax(out->box.right, b.right), std::fmax(out->box.top, b.top)};
        }
        out->ids.push_back(id);
        out->texts.push_back(t->textString());
    }
    return !out->ids.empty();
}

double MiddleX(const TextBox& b) { return (b.left + b.right) / 2; }
double MiddleY(const TextBox& b) { return (b.bottom + b.top) / 2; }

// Of the labels showing one thing that come within a text height of each other, directly or through
// each other, one stays.
void WriteRepeatsOnce(std::vector<Label>& labels, double h) {
    const std::size_t n = labels.size();
    std::vector<std::size_t> cluster(n);
    for (std::size_t i = 0; i < n; ++i) cluster[i] = i;
    auto root = [&](std::size_t i) {
        while (cluster[i] != i) i = cluster[i];
        return i;
    };
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (labels[i].texts == labels[j].texts && TextBoxesMeet(labels[i].box, labels[j].box, h))
                cluster[root(j)] = root(i);
    for (std::size_t r = 0; r < n; ++r) {
        if (root(r) != r) continue;
        double sx = 0, sy = 0;
        std::size_t count = 0;
        for (std::size_t i = 0; i < n; ++i)
            if (root(i) == r) sx += MiddleX(labels[i].box), sy += MiddleY(labels[i].box), ++count;
        if (count < 2) continue;
        sx /= static_cast<double>(count), sy /= static_cast<double>(count);
        // The one meeting the fewest other labels stays, of those the middle one.
        auto meets = [&](std::size_t i) {
            std::size_t m = 0;
            for (std::size_t j = 0; j < n; ++j)
                if (root(j) != r && TextBoxesMeet(labels[i].box, labels[j].box, 0)) ++m;
            return m;
        };
        std::size_t keep = r, fewest = 0;
        double best = -1;
        for (std::size_t i = 0; i < n; ++i) {
            if (root(i) != r) continue;
            const std::size_t m = meets(i);
            const double d = std::hypot(MiddleX(labels[i].box) - sx, MiddleY(labels[i].box) - sy);
            if (best < 0 || m < fewest || (m == fewest && d < best - 1e-9)) best = d, fewest = m, keep = i;
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (root(i) != r || i == keep) continue;
            labels[i].gone = true;
            for (const AcDbObjectId& id : labels[i].ids)
                if (OpenedObject<AcDbText> t(id, AcDb::kForWrite); t) t->erase();
        }
    }
}

}  // namespace

void SetBarLabelsApart(const std::vector<std::vector<AcDbObjectId>>& ids, double h) {
    if (!(h > 0)) return;
    std::vector<Label> labels;
    for (const std::vector<AcDbObjectId>& list : ids) {
        Label l;
        if (ReadLabel(list, &l)) labels.push_back(l);
    }
    WriteRepeatsOnce(labels, h);
    const double margin = 0.1 * h, step = 0.5 * h;
    constexpr int kSteps = 6;  // three text heights either way along the bar: further it leaves its bar
    auto clear = [&](std::size_t i, const TextBox& b) {
        for (std::size_t j = 0; j < labels.size(); ++j)
            if (j != i && !labels[j].gone && TextBoxesMeet(b, labels[j].box, margin)) return false;
        return true;
    };
    for (std::size_t i = 0; i < labels.size(); ++i) {
        Label& l = labels[i];
        if (l.gone || clear(i, l.box)) continue;
        // Downwards first: over the skeleton stand the bends' dimensions.
        double ux = std::cos(l.rotation), uy = std::sin(l.rotation);
        if (uy > 0) ux = -ux, uy = -uy;
        for (int k = 1; k <= kSteps; ++k) {
            bool moved = false;
            for (double sign : {1.0, -1.0}) {
                const double dx = sign * k * step * ux, dy = sign * k * step * uy;
                const TextBox b = Shifted(l.box, dx, dy);
                if (!clear(i, b)) continue;
                for (const AcDbObjectId& id : l.ids)
                    if (OpenedObject<AcDbText> t(id, AcDb::kForWrite); t)
                        t->transformBy(AcGeMatrix3d::translation(AcGeVector3d(dx, dy, 0)));
                l.box = b;
                moved = true;
                break;
            }
            if (moved) break;
        }
    }
}

#include "caprebar/dimension_chain.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "draw/dimension_builder.h"
#include "draw/view_title.h"

void DimensionChain::Add(AcGePoint3d a, AcGePoint3d b, const CString& text) { links_.push_back({a, b, text}); }

double DimensionChain::Draw() const {
    auto along = [&](const AcGePoint3d& p) { return vertical_ ? p.y : p.x; };
    std::vector<const Link*> order;
    for (const Link& link : links_)
        if (std::fabs(along(link.a) - along(link.b)) > 1e-9) order.push_back(&link);
    std::stable_sort(order.begin(), order.end(), [&](const Link* p, const Link* q) {
        return std::min(along(p->a), along(p->b)) < std::min(along(q->a), along(q->b));
    });
    // The dimension texts' own height sizes them; the view's text height spaces the levels.
    const double text = std::max(h_, TextStyleHeightOrDefault(textStyle_));
    std::vector<double> levelEnds;  // where the last text of each level ends
    for (const Link* link : order) {
        const double from = along(link->a), to = along(link->b), middle = (from + to) / 2;
        CString shown = link->text;
        if (shown.IsEmpty()) {
            char measured[32];
            std::snprintf(measured, sizeof measured, "%.1f", std::fabs(to - from));
            CutTrailingZeros(measured);
            shown = measured;
        }
        // Two thirds of a height a byte, and half a height either side.
        const double half = 0.33 * text * shown.GetLength() + 0.5 * text;
        std::size_t level = 0;
        while (level < levelEnds.size() && levelEnds[level] > middle - half) ++level;
        if (level == levelEnds.size()) levelEnds.push_back(0);
        levelEnds[level] = middle + half;
        DimensionBuilder d;
        const AcGePoint3d linePoint = vertical_ ? AcGePoint3d(line_, link->a.y, 0) : AcGePoint3d(link->a.x, line_, 0);
        d.SetAll(link->a, link->b, linePoint, link->text.IsEmpty() ? nullptr : static_cast<LPCTSTR>(link->text),
                 textStyle_, group_);
        // Every text placed: a dimension left to itself moves a text that does not fit between its
        // extension lines aside, onto its neighbour's.
        const double off = outward_ * (1.5 * level + 0.5) * text;
        d.SetTextPosition(vertical_ ? AcGePoint3d(line_ + off, middle, 0) : AcGePoint3d(middle, line_ + off, 0));
        if (vertical_)
            d.CreateVertical(1.0);
        else
            d.CreateHorizontal(1.0);
    }
    return levelEnds.size() > 1 ? 1.5 * text * (levelEnds.size() - 1) : 0;
}

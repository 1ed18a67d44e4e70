// The four kinds' cross-sections: the section of boxgirder/ with the record of the position, the
// kind's girder height and its family's section rules.
#include <algorithm>
#include <cmath>

#include "boxgirder/section_height.h"
#include "superstructure/box_girder_kinds.h"

namespace {

// Whether (x, y) lies inside the closed outline.
bool Inside(const std::vector<AcGePoint3d>& outline, double x, double y) {
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const AcGePoint3d &a = outline[i], &b = outline[j];
        if ((a.y > y) != (b.y > y) && x < a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

}  // namespace

std::vector<SectionSoffit> BoxUndersides(const std::vector<AcGePoint3d>& outline) {
    std::vector<SectionSoffit> undersides;
    const size_t n = outline.size();
    if (n < 3) return undersides;
    double low = outline[0].y, high = outline[0].y;
    for (const AcGePoint3d& p : outline) low = std::min(low, p.y), high = std::max(high, p.y);
    const double H = high - low;
    if (!(H > 0)) return undersides;
    // An edge of the underside: nearly level, in the lowest quarter of the section (a cantilever's
    // or a joining flange's underside stands near the top), the box above it and nothing below.
    const auto under = [&](size_t i) {
        const AcGePoint3d &a = outline[i], &b = outline[(i + 1) % n];
        if (!(std::fabs(b.y - a.y) <= 0.2 * std::fabs(b.x - a.x)) || std::max(a.y, b.y) > low + 0.25 * H) return false;
        const double x = (a.x + b.x) / 2, y = (a.y + b.y) / 2, e = 1e-3 * H;
        return Inside(outline, x, y + e) && !Inside(outline, x, y - e);
    };
    // Each run of such edges is one box's underside; a run is started after an edge that is not one.
    size_t start = 0;
    while (start < n && under(start)) ++start;
    if (start == n) return undersides;
    for (size_t step = 1; step <= n;) {
        if (!under((start + step) % n)) {
            ++step;
            continue;
        }
        AcGePoint3d left = outline[(start + step) % n], right = left;
        for (; step <= n && under((start + step) % n); ++step) {
            const size_t i = (start + step) % n;
            for (const AcGePoint3d& p : {outline[i], outline[(i + 1) % n]}) {
                if (p.x < left.x) left = p;
                if (p.x > right.x) right = p;
            }
        }
        undersides.push_back({left.x, right.x, left.y, true, right.y});
    }
    std::sort(undersides.begin(), undersides.end(),
              [](const SectionSoffit& a, const SectionSoffit& b) { return a.left < b.left; });
    return undersides;
}

BoxSectionView CBoxKindDrawer::SectionView(int position, double height, SectionRules rules) const {
    BoxSectionView view;
    view.TransectType = TransectType;
    view.Section = position == 0 ? MidSpanSection : SupportSection;
    view.SectionHeight = height;
    view.SectionBasePoint = SectionBasePoint;
    view.SectionMagnification = SectionMagnification;
    view.Rules = rules;
    view.Parameters = Parameters;
    view.DeckCrownPoint = DeckCrownPoint;
    return view;
}

void CBoxKindDrawer::DrawLayoutSection(const char* group, int position, double height, SectionRules rules) {
    BoxSectionView view = SectionView(position, height, rules);
    DrawLayoutBoxSection(view, group);
    DeckCrownPoint = view.DeckCrownPoint;
    SectionSoffits.clear();
    for (const std::vector<AcGePoint3d>& outline : view.Outlines)
        for (const SectionSoffit& s : BoxUndersides(outline)) SectionSoffits.push_back(s);
}

void CBoxKindDrawer::DrawGeneralSection(const char* group, int position, AcGePoint3d basePoint, double height,
                                        SectionRules rules) {
    BoxSectionView view = SectionView(position, height, rules);
    DrawGeneralBoxSection(view, group, basePoint);
    SectionBasePoint = view.SectionBasePoint;
    DeckCrownPoint = view.DeckCrownPoint;
}

void CBoxKindDrawer::DrawLayoutCrossSection(const char* group, int position) {
    DrawLayoutSection(group, position, steps_.sectionHeight(*this, position), steps_.layoutRules);
}

BoxSectionLayout CBoxKindDrawer::LayLayoutCrossSection(int position) const {
    return LayBoxSection(TransectType, position == 0 ? MidSpanSection : SupportSection,
                         steps_.sectionHeight(*this, position), SectionBasePoint, steps_.layoutRules);
}

void CBoxKindDrawer::DrawGeneralCrossSection(const char* group, int position, AcGePoint3d basePoint) {
    DrawGeneralSection(group, position, basePoint, steps_.sectionHeight(*this, position), steps_.generalRules);
}

// The four kinds' cross-sections: the section of boxgirder/ with the record of the position, the
// kind's girder height and its family's section rules.
#include "boxgirder/section_height.h"
#include "superstructure/box_girder_kinds.h"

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

void CBoxKindDrawer::DrawGeneralCrossSection(const char* group, int position, AcGePoint3d basePoint) {
    DrawGeneralSection(group, position, basePoint, steps_.sectionHeight(*this, position), steps_.generalRules);
}

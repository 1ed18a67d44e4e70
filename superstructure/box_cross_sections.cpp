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

void CSimpleUniformBoxDrawer::DrawLayoutCrossSection(const char* group, int position) {
    DrawLayoutSection(group, position, BoxHeight, SectionRules::Simple);
}

void CSimpleUniformBoxDrawer::DrawGeneralCrossSection(const char* group, int position, AcGePoint3d basePoint) {
    DrawGeneralSection(group, position, basePoint, BoxHeight, SectionRules::Simple);
}

void CSimpleVariableBoxDrawer::DrawLayoutCrossSection(const char* group, int position) {
    DrawLayoutSection(group, position, SimpleVariableSectionHeight(*this, position), SectionRules::Simple);
}

void CSimpleVariableBoxDrawer::DrawGeneralCrossSection(const char* group, int position, AcGePoint3d basePoint) {
    DrawGeneralSection(group, position, basePoint, SimpleVariableSectionHeight(*this, position),
                       SectionRules::Simple);
}

// The continuous constant-depth girder's layout section is the simply supported drawers'; its
// general section the continuous drawers'.
void CContinuousUniformBoxDrawer::DrawLayoutCrossSection(const char* group, int position) {
    DrawLayoutSection(group, position, BoxHeight, SectionRules::Simple);
}

void CContinuousUniformBoxDrawer::DrawGeneralCrossSection(const char* group, int position, AcGePoint3d basePoint) {
    DrawGeneralSection(group, position, basePoint, BoxHeight, SectionRules::Continuous);
}

void CContinuousVariableBoxDrawer::DrawLayoutCrossSection(const char* group, int position) {
    DrawLayoutSection(group, position, ContinuousVariableSectionHeight(*this, position), SectionRules::Continuous);
}

void CContinuousVariableBoxDrawer::DrawGeneralCrossSection(const char* group, int position,
                                                           AcGePoint3d basePoint) {
    DrawGeneralSection(group, position, basePoint, ContinuousVariableSectionHeight(*this, position),
                       SectionRules::Continuous);
}

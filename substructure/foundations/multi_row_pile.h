// The foundation "多排桩基础": bored piles in rows under a pile cap, from [多排桩基础信息表]. The
// rows run along the pier's axis and follow one another along the pile cap's skew, which is read
// from the pier's pile-cap table ("1类承台" or "2类承台"): the foundation stands only under a pile
// cap.
#pragma once
#include "substructure/component_drawer.h"
#include "substructure/foundations/foundation_values.h"

class CMultiRowPileDrawer : public CFoundationDrawer, public MultiRowPileValues {
public:
    CMultiRowPileDrawer(int pierNumber, const PierPlacement& placement);

    int ReadData(CDaoDatabase* db, CapInterface cap) override;
    // The piles hidden under the cap; in layout form turned by the rotation about P.
    void DrawPlan(double scale, double rotation, const char* group) override;
    // One row seen from the front, piles broken.
    void DrawElevation(double scale, double rotation, const char* group) override;
    // The rows side by side; in the layout elevation whole and hidden with the tip's mark.
    void DrawSide(double scale, double rotation, double topElevation, const char* group) override;
    void ComputeLowerInterface() override;
    void SetUpperInterface(const FoundationInterface& record) override;
    FoundationInterface* GetLowerInterface(FoundationInterface* out, int* pierOut) override;

    // The plan centre of pile i of row j about the plan base point (before any layout turn).
    AcGePoint3d PileCentre(int row, int pile) const;

    double CapSkew = 0;       // θ, radians, the pile cap's
};

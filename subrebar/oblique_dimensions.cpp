#include "subrebar/oblique_dimensions.h"

#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "platform/db/dimension.h"

void ObliqueAcross(ClearDimensions& dimensions, const char* group, const std::vector<ClearDimensions::Dimension>& chain,
                   double lineY, double oblique) {
    const int before = GroupEntityIds(group).length();
    dimensions.Across(chain, lineY);
    const AcDbObjectIdArray ids = GroupEntityIds(group);
    for (int i = before; i < ids.length(); ++i)
        if (OpenedObject<AcDbRotatedDimension> dimension(ids[i], AcDb::kForWrite); dimension)
            dimension->setOblique(oblique);
}

// The stand-in of the companion library's deck elevation entry: a check of the calculation points.
#include "platform/companion/deck_elev.h"

#include "platform/ed/print.h"

namespace companion {

int DeckElev(CDaoDatabase* project) {
    if (!project) return 0;
    try {
        CDaoRecordset rs(project);
        rs.Open(dbOpenDynaset, "Select * From [桥面高程计算点信息表]");
        const bool usable = rs.GetFieldCount() >= 2 && !rs.IsEOF();
        rs.Close();
        if (usable) return 1;
        acutPrintf("\n桥面高程计算点信息表中没有计算点。");
    } catch (CDaoException* e) {
        e->Delete();
        acutPrintf("\n项目中没有桥面高程计算点信息表。");
    }
    return 0;
}

}  // namespace companion

// The set-up of the view-title and table tests.
#include "title_and_table_fixture.h"
#include <cstdlib>
#include "project/drawing_parameters.h"
#include "shell/drawing_state.h"
#include "draw/layers.h"
#include "draw/text_styles.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"

namespace drawtest {

// Puts a fresh test drawing into a known state and reads what was drawn back as plain records that
// tests can compare. SetUp creates the layers and text styles before the parameters name them,
// then leaves 结构 current, so a test can tell whether drawing code handed the layer back.
// DrawnSince follows model-space order: a test notes the size of ModelSpace() before drawing and
// passes it in to get just the new entities.
void TitleAndTable::SetUp() {
    AppTest::SetUp();
    ASSERT_EQ(CreateLayer("标题", "CONTINUOUS", 2), 1);
    ASSERT_EQ(CreateLayer("表格", "CONTINUOUS", 3), 1);
    ASSERT_EQ(CreateLayer("结构", "CONTINUOUS", 4), 1);
    ASSERT_EQ(CreateShxTextStyle("中文_3号", "txt.shx", "hztxt.shx", 5, 0.8, 0), 1);
    ASSERT_EQ(CreateShxTextStyle("中文_5号", "txt.shx", "hztxt.shx", 3.5, 0.8, 0), 1);
    g_DrawingParameters.TitleTextStyle = "中文_3号";
    g_DrawingParameters.TableTextStyle = "中文_5号";
    g_DrawingParameters.SymbolScale = 2;
    g_DrawingParameters.ThinLineWidth = 0.35;
    g_DrawingParameters.ThickLineWidth = 0.7;
    OnDrawingParametersChanged();
    db().setPlinewid(0.1);
    SetCurrentLayer("结构");
}

std::vector<Drawn> TitleAndTable::DrawnSince(std::size_t from) const {
    std::vector<Drawn> out;
    std::vector<AcDbObjectId> ids = ModelSpace();
    for (std::size_t i = from; i < ids.size(); ++i) {
        Opened<AcDbEntity> e(ids[i]);
        Drawn d;
        d.layer = e->layer();
        // An entity that is neither text nor polyline still yields a record, with only its layer
        // filled in, so the result's size matches the number of entities added.
        if (auto* t = AcDbText::cast(e.get())) {
            d.isText = true;
            d.text = t->textString();
            d.at = t->alignmentPoint();
        } else if (auto* p = AcDbPolyline::cast(e.get())) {
            for (unsigned k = 0; k < p->numVerts(); ++k) {
                AcGePoint3d v;
                p->getPointAt(k, v);
                d.vertices.push_back(v);
            }
            d.closed = p->isClosed();
            p->getConstantWidth(d.width);
        }
        out.push_back(d);
    }
    return out;
}

std::string TitleAndTable::CurrentLayer() const {
    char* name = nullptr;
    GetCurrentLayer(&name);
    std::string s = name ? name : "";
    // The name is the caller's to release, so it is copied first; free accepts the null of a
    // failed query.
    std::free(name);
    return s;
}

}  // namespace drawtest

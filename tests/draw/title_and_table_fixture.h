// A drawing set up as the drawing load leaves it for titles and tables: layers "标题" and "表格",
// the title and table text styles, and the entities of model space read back as simple records.
#pragma once
#include <string>
#include <vector>
#include "tests/common/app_test.h"
#include "platform/ge/point.h"

namespace drawtest {

// One model-space entity: a polyline's vertices and width, or a text and its alignment point.
struct Drawn {
    bool isText = false;
    std::string layer;
    std::string text;
    AcGePoint3d at;  // text alignment point
    std::vector<AcGePoint3d> vertices;
    bool closed = false;
    double width = 0;
};

class TitleAndTable : public ::AppTest {
protected:
    void SetUp() override;
    // The model-space entities drawn since `from` (an index into ModelSpace()).
    std::vector<Drawn> DrawnSince(std::size_t from) const;
    std::string CurrentLayer() const;
};

}  // namespace drawtest

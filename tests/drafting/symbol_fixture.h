// A drawing set up as the A3 sheet at 1:100 has it, for the drafting symbols: symbol scale S = 10,
// the notes style "中文_6号" of height h = 25, the thin line width 2.5 (0.25 mm), the layers 注释 and 其它 with
// 其它 current; and a reading of what a group (or model space) holds, entity by entity.
#pragma once
#include <string>
#include <vector>
#include "platform/ge/point.h"
#include "tests/common/app_test.h"

struct DrawnPolyline {
    std::vector<AcGePoint3d> vertices;
    std::vector<double> bulges;
    bool closed = false;
    double width = 0;
    std::string layer;
};

struct DrawnText {
    std::string text;
    AcGePoint3d at;  // the alignment point: the middle of the base line
    double rotation = 0, height = 0;
    std::string layer;
};

struct DrawnLeader {
    std::vector<AcGePoint3d> vertices;
    bool arrowHead = false, splined = false;
    std::string layer;
};

struct DrawnCircle {
    AcGePoint3d centre;
    double radius = 0;
    std::string layer;
};

struct Drawn {
    std::vector<DrawnPolyline> polylines;
    std::vector<DrawnText> texts;
    std::vector<DrawnLeader> leaders;
    std::vector<DrawnCircle> circles;
    size_t count() const { return polylines.size() + texts.size() + leaders.size() + circles.size(); }
};

class SymbolTest : public AppTest {
protected:
    static constexpr double S = 10;
    static constexpr double h = 25;

    void SetUp() override;
    // The entities of the group, in the order they joined it.
    Drawn Group(const char* group) const;
    // Every entity of model space, in drawing order.
    Drawn ModelSpaceEntities() const;
    // The entities of the block definition of that name, in drawing order (none without the block).
    Drawn BlockEntities(const char* block) const;
    std::string CurrentLayer() const;
};

// The notes as the drawings draw them: the notes role's style "中文_5号" (30 high) and the layer 附注.
class NotesTest : public SymbolTest {
protected:
    void SetUp() override;
};

// The script line that picks the entity by its handle.
std::string PickAnswer(AcDbObjectId id);

// Every coordinate of every point and number drawn is a finite number.
bool AllFinite(const Drawn& d);

// DRAW_STEEL_STYLE and DRAW_STEEL_TEXT: the detail (大样) of a stored bar dragged into place and
// made one block, the group "STEEL_%s_STYLEOBJECT" of its number, on the sheet layer 排图; and the
// bar's label alone, dragged where there is room, the group "STEEL_%s_STYLETEXT". A second run
// replaces what the first drew, but only once the new detail or label is placed.
#pragma once
#include <memory>
#include <vector>
#include "platform/ed/jig.h"
#include "platform/ge/point.h"
#include "project/drawing_parameters.h"
#include "rebar/bar.h"

class SteelAttribute;

void DRAW_STEEL_STYLE();
// Beside each hooked end of a placed detail (its points), the hook's allowance that the bar's length
// counts (the bar data table's, by diameter and kind), reading along the bar beyond the hook, on layer
// 注释 in the detail-text style (the parameters' notes height where the drawing lacks it): the detail's
// lengths add up to the scheduled length.
void DrawHookAllowances(const DrawingParameters& parameters, const RebarBar& bar,
                        const std::vector<AcGePoint3d>& points, const char* group);
void DRAW_STEEL_TEXT();

// Drags a bar's label: its leader starts at the cursor and its shoulder goes where it finds room
// (up right, up left, down right, else down left).
class CRebarDetailTextJig : public AcEdJig {
public:
    CRebarDetailTextJig(const DrawingParameters& parameters, const RebarBar& bar);
    ~CRebarDetailTextJig() override;
    // With object snap Nearest while dragging (the former snap back on every way out); unless
    // cancelled, draws the label into the bar's label group. True when drawn.
    bool DragLabel();

    DragStatus sampler() override;
    bool update() override;
    AcDbEntity* entity() const override;

    int m_stage = 1;
    DrawingParameters m_parameters;  // the command's
    RebarBar m_bar;
    AcGePoint3d m_p1{0, 0, 0}, m_p2, m_p3;
    double m_h;

private:
    std::unique_ptr<SteelAttribute> m_preview;
};

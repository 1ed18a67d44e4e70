// The shaft bodies' shared steps.
#include "substructure/bodies/shaft_body.h"

#include "substructure/bodies/body_height_write_back.h"
#include "substructure/view_support.h"

double ShaftSideHeight(const PierPlacement& placement, double capDepth) {
    return (placement.DesignCapTopElevation - placement.GroundElevation) * 100 - capDepth + placement.BelowGroundDepth;
}

void ShowMissingBodyRow(int pier) {
    CString message;
    message.Format("没有%d号墩台身数据！", pier);
    ShowDataError(message);
}

int CShaftBodyDrawer::TakeHeightUnderCap(CDaoDatabase* db, const char* table, const char* heightColumn,
                                         double stored, const ShaftChecks* checks) {
    if (!GroundElevationKnown(db, Placement)) return 0;
    const double height = Placement.PierHeight - CapDepth;
    const char* refusal = nullptr;
    if (checks && checks->slope < 0)
        refusal = "%d号墩台身侧坡必须不小于零";
    else if (checks && !checks->sizesPositive)
        refusal = "%d号墩台身尺寸参数必须大于零";
    const bool noHeight = !refusal && height <= 0;
    if (noHeight) refusal = "%d号墩台身高度必须大于零";
    if (refusal) {
        CString message;
        message.Format(refusal, PierNumber);
        // A shaft of no height stands where the ground rises above its cap: said where and why.
        if (noHeight)
            message += "，" + SupportAtStake(db, Placement) + "：" + GroundAboveCapText(Placement, "墩台身", height);
        ShowDataError(message);
        return 0;
    }
    WriteBackBodyHeight(db, table, heightColumn, PierNumber, Placement.BentCapType.Find("台帽") >= 0, stored, height);
    Shaft().Height = height;
    return 1;
}

void CShaftBodyDrawer::ComputeLowerInterface() { TakeTopAsControlPoint(Shaft().Height); }

void CShaftBodyDrawer::DrawTopMark(AcGePoint3d E, const char* group) {
    const CString text = MarkText(DrawElevationTexts, ControlElevations[0], FirstMarkIndex);
    const double h = NoteTextHeight(Style);
    DrawMarkedPoint(E, text, AcGePoint3d(E.x + 0.5 * text.GetLength() * h, E.y + 2 * Style.SymbolScale, E.z), Style,
                    group);
}

// The sheet frame of the current drawing: its size by paper, its paper and length from the
// project's layout table, placed about a centre at the drawing's overall scale.
#include "draw/drawing_frame.h"
#include <algorithm>
#include <string>
#include "project/drawing_parameters.h"
#include "platform/mfc/app.h"
#include "draw/paper_size_table.h"
#include "platform/dao/dao.h"
#include "platform/win/registry.h"
#include "project/general_rows.h"
#include "project/drawing_context.h"
#include "project/drawing_row_for_run.h"
#include "project/vocabulary.h"

int PlaceDrawingFrame(AcGePoint3d centre, double scale, const char* paper, double length, double* outCorner) {
    const PaperSizeRow* row = FindPaperSize(paper);
    if (!row) return 0;
    double l = std::max(length, row->longSide);
    outCorner[0] = centre.x - scale * row->frameOffsetX - l * scale / 2;
    outCorner[1] = centre.y - scale * row->frameOffsetY - scale * row->shortSide / 2;
    return 1;
}

void GetDrawingFrame(const DrawingContext& context, AcGePoint3d centre, double* outCorner) {
    double s = context.parameters.TotalScale;
    std::string name = context.drawingName.str();
    std::string type = context.drawingType.str();
    CString paper = "A3";
    double length = 42;
    if (const DrawingLayoutRow* kept = DrawingRowForRun(name.c_str(), type.c_str())) {
        paper = kept->DrawingRange;
        length = kept->BreadthLength;
    } else if (context.project && context.project->IsOpen()) {
        RowRead read = ForEachRow<DrawingLayoutRow>(context.project, [&](const DrawingLayoutRow& row) {
            if (row.DrawingName.str() != name || row.DrawingType.Find(type.c_str()) < 0) return true;
            paper = row.DrawingRange;
            length = row.BreadthLength;
            return false;
        });
        if (!read) {
            AfxMessageBox(kNoDrawingLayoutTable);
            return;
        }
    }
    // A sheet name the paper table lacks would leave the frame without a size.
    if (!PlaceDrawingFrame(centre, s, paper, length, outCorner)) {
        AfxMessageBox("图幅尺寸范围为A0~A4!");
        PlaceDrawingFrame(centre, s, "A3", length, outCorner);
    }
}

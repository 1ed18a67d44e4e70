// DZMLYYL, MLGJ31 and MLGJ21: the prestressing-tendon drawing of a cap beam (single column, double
// column of T section, double column of inverted-T section) from one row of its rebar layout table,
// chosen from the list of the table's rows by name. A row whose tendon fields are empty names the
// first of them after the command's missing-data line, and nothing is drawn; a double-column row
// whose columns do not both stand on the beam is refused as its rebar sheet refuses it
// (caprebar/cap_layout_fault.h, CapColumnsRefusal), before anything is drawn.
#pragma once
#include "project/drawing_context.h"

void DrawTCapTendonSheet(const DrawingContext& context);
void DrawInvertedTCapTendonSheet(const DrawingContext& context);
void DrawSingleColumnCapTendonSheet(const DrawingContext& context);
void MLGJ31();
void MLGJ21();
void DZMLYYL();

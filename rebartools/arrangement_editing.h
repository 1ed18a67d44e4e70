// CHANGE_RANGE: a picked bar's arrangement shown in colour 140, its stored values edited in a
// dialog, and the arrangement built again with them (equal-length copies, bars between two edges,
// a row of point bars). The arrangement's colour comes back however the command ends.
#pragma once

void CHANGE_RANGE();

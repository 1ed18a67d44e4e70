// The geological boreholes (钻孔) in the layout elevation: narrow columns hanging from the ground
// line down to the lowest stratum, a line and an elevation mark at each stratum's lower boundary,
// and a leader note with the borehole's number and stake.
#pragma once
#include "platform/dao/dao.h"
#include "project/drawing_parameters.h"

// The command: every borehole of the open project.
void Drill();
// Draws every borehole of [钻孔资料表] into its group "Drill_<number>_V". 1 when all were drawn and
// "Drill_V" stored; 0 without a table (nothing said) or when a base point could not be stored.
// A borehole without strata, or where the ground line gives no elevation, is passed over.
int DrawBoreholes(CDaoDatabase* db, const DrawingParameters& dp);
// Draws the one borehole of that number again (the last row of [钻孔资料表] with it), as
// DrawBoreholes draws each, and stores no base point. Its old drawing goes whatever the rows hold:
// a number without a row, or a borehole without strata or ground, is drawn no more (said). 1 when
// drawn.
int RedrawBorehole(CDaoDatabase* db, const CString& number, const DrawingParameters& dp);

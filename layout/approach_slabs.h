// The approach slabs (桥头搭板) at the two ends of the bridge, as hidden outlines: in the elevation a
// longitudinal section under the pavement following the grade, in the plan a quadrilateral across
// the road divided into strips. From the first two rows of [桥头搭板信息表].
#pragma once
#include "platform/dao/dao.h"

// Draws both slabs' sections into "Gangplank_V" and stores the base point. 1 when drawn and stored.
int DrawApproachSlabElevation(CDaoDatabase* db);
// Draws both slabs' plans into "Gangplank_H" and stores the base point. 1 when drawn and stored.
int DrawApproachSlabPlan(CDaoDatabase* db);

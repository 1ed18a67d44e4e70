// MoveLM and MovePM: a selection of the layout elevation or plan moved by a base and an end point,
// and the elevation origin (SECSX, SECSY) or the plan origin (GCSX, GCSY) moved with it, so that
// elements drawn later line up with the moved ones. The origins move in memory only: the drawing's
// records and the project keep the old ones until an element that stores the origin is drawn again.
#pragma once

void MoveLM();
void MovePM();

// The commands that place a bar along picked edges of a concrete outline: SIDE_ONE to SIDE_SIX for
// one to six edges and SIDE_POLYGON for any number. The bar lies at each edge's cover on the side
// the engineer drags it to; an open bar ends at its distances from two reference edges, a bar round
// a closed outline closes on itself. It is drawn on layer 钢筋 in the group of its number and keeps
// its placement in its own record; a bar defined as a detail also enters the rebar store with its
// cut length and the schedule is redrawn.
#pragma once

void SIDE_ONE();
void SIDE_TWO();
void SIDE_THREE();
void SIDE_FOUR();
void SIDE_FIVE();
void SIDE_SIX();
void SIDE_POLYGON();

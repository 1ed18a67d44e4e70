// DRAW_STEEL_TABLE: the rebar schedule of the drawing's bars at a picked top-left corner.
#pragma once

void DRAW_STEEL_TABLE();

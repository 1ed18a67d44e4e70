// Point bars (点钢筋), the bars cut by the drawing plane, drawn as filled dots on 钢筋: one per pick
// (DOT_STEEL), a row along a direction (RANGE_DOT_LINEAR), evenly on a circle (RANGE_DOT_CIRCLE),
// and at the corners of an outline offset by the cover (RANGE_DOT_PARALLELOGRAM).
#pragma once

void DOT_STEEL();
void RANGE_DOT_LINEAR();
void RANGE_DOT_CIRCLE();
void RANGE_DOT_PARALLELOGRAM();

// The commands that draw slopes by hand on the current layer: Slope (slope lines between two picked
// curves), PPM (the plan of a quarter cone slope) and PLM (the elevation of a cone slope against a
// picked ground line). Picked curves stay highlighted while the command works with them.
#pragma once

void Slope();
void PPM();
void PLM();

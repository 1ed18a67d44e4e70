// BAR_USER: any lightweight polyline the engineer has drawn becomes a recorded bar. The polyline
// stays as it is; the rebar store gets the bar, its cut length measured along the polyline (arcs
// by their length), and a detail that traces the polyline.
#pragma once

void BAR_USER();

// The diagonal bars (斜筋) between picked lines: LEAN_1 one-way, LEAN_2 two-way symmetric, LEAN_3
// two-way asymmetric (its right half to a third line), LEAN_4 symmetric with a bent arc at the
// bottom, LEAN_5 the zigzag bar over positioning points with its ends on line 1 or rising to lines
// 3 and 4. Each picks rebar lines or outline lines, keeps the bar at the cover inside each (at the
// centre distance from a picked bar of the tool set, which makes the new bar ribbed), drags it into
// place, draws it on layer 钢筋 in the group of its number and, when it is defined as a detail,
// records it in the rebar store with its cut length and detail and redraws the schedule.
#pragma once

void LEAN_1();
void LEAN_2();
void LEAN_3();
void LEAN_4();
void LEAN_5();

// Bars repeated beside a drawn bar: RANGE_LINEAR (平行等长度布置钢筋) steps equal-length copies
// along a direction; RANGE_LINEAR_N (平行不等长度布置钢筋) offsets copies to one side and cuts each
// to two edges, so their lengths vary.
#pragma once

void RANGE_LINEAR();
void RANGE_LINEAR_N();

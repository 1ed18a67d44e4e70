// The layout drawing's pier count: the number of rows of [下构布置信息表], -1 until known. The
// layout plan's substructure sets it on first use and the pier edit command after an edit; both the
// layout and the superstructure's pier commands read and write it, so it lives below both (a member
// of the substructure's state object).
#pragma once

extern int& g_LayoutPierCount;

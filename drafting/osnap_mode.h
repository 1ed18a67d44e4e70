// The object-snap switch of the drafting tools.
#pragma once

// Sets OSMODE, returning the old bits.
int SetOsnapMode(int bits);

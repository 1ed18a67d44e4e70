// The shaft height a body drawer computes from the placement (pier height less the cap depth, with
// the crossfall for column bodies) is written back into the body's own table, so the member data
// and the rebar drawings read the height the drawing shows.
#pragma once
#include "platform/dao/dao.h"

// Writes height (cm, "%lf") into the column of the pier's row of table when it differs from the
// stored value by more than 0.0005 cm: a stored value carries at most three decimals, so a closer
// one is the same height and is left alone. The caller has validated the height. 1 when the table
// holds the height; 0 after a message naming the pier when the write failed.
int WriteBackBodyHeight(CDaoDatabase* db, const char* table, const char* column, int pier, double stored,
                        double height);

// The numbering that ends a box-girder or diaphragm rebar drawing (detail_numbering.cpp): the bars its
// views registered under provisional marks (1a, 4b, A2, C1a) become the drawing's bars 1 … n. Bars of
// one family whose diameter and lengths agree within 2 cm become one record with one representative
// detail shape on the hidden layer Travenna (a pair whose shapes cannot be read is told and left
// apart); the records are ordered (letter marks first, then digit marks, each in byte order) and
// renumbered, and every label that shows a provisional mark is rewritten.
#pragma once
#include <initializer_list>
#include "platform/db/object_id.h"

// A drawing's list of mark texts and whether a letter-led mark's new number reads "N" and the number
// (else the bare number).
struct RelabelledMarks {
    AcDbObjectIdArray* ids;
    bool letterPrefix;
};
void NumberRebarDetails(std::initializer_list<RelabelledMarks> labels);

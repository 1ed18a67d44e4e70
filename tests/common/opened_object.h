// An object of the drawing opened for read for the scope of a check (erased ones too), closed when
// the check is done: the tests' one way of looking at what a command drew.
#pragma once
#include "draw/opened_object.h"

template <typename T>
class Opened : public OpenedObject<T> {
public:
    explicit Opened(AcDbObjectId id) : OpenedObject<T>(id, AcDb::kForRead, true) {}
};

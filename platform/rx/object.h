// The root of the runtime's objects that the system registry hands out (AcRxObject), so callers can
// cast what `acrxSysRegistry()->at(name)` returns to the service they asked for.
#pragma once

class AcRxObject {
public:
    virtual ~AcRxObject() = default;
};

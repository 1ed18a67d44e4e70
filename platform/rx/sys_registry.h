// The system registry (acrxSysRegistry): the host's services by name. It holds
// "ACAD_REGISTERED_COMMANDS" (the command stack) and "AcEditor" (the editor, for its reactors).
#pragma once
#include "platform/rx/object.h"

class AcRxDictionary : public AcRxObject {
public:
    // The service under this name (exact, as the host registers them), or null.
    AcRxObject* at(const char* key) const;
    bool has(const char* key) const { return at(key) != nullptr; }
};

AcRxDictionary* acrxSysRegistry();

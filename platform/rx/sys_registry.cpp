// The system registry: a fixed set of host services.
#include "platform/rx/sys_registry.h"
#include <cstring>
#include "platform/rx/command_stack.h"
#include "platform/rx/editor_reactor.h"

AcRxObject* AcRxDictionary::at(const char* key) const {
    if (!key) return nullptr;
    if (std::strcmp(key, "ACAD_REGISTERED_COMMANDS") == 0) return acedRegCmds;
    if (std::strcmp(key, "AcEditor") == 0) return acedEditor;
    return nullptr;
}

AcRxDictionary* acrxSysRegistry() {
    static AcRxDictionary registry;
    return &registry;
}

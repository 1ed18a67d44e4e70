// The dynamic linker as the application sees it: it marks the application unloadable and MDI-aware.
// The application is linked into the host, so nothing is really loaded; the marks are kept in the
// packet the host passed with kInitAppMsg and can be read back.
#pragma once
#include "platform/rx/object.h"

class AcRxDynamicLinker : public AcRxObject {
public:
    // Both take the packet of the message; false for a packet the host did not hand out.
    bool unlockApplication(void* appId) const;
    bool lockApplication(void* appId) const;
    bool registerAppMDIAware(void* appId) const;
    bool isApplicationLocked(const char* name) const;
};

extern AcRxDynamicLinker* const acrxDynamicLinker;

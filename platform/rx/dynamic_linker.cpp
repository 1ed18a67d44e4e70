// The dynamic linker's marks on the host's application packet.
#include "platform/rx/dynamic_linker.h"
#include "platform/rx/app.h"
#include "platform/rx/names.h"

namespace {

// Reads and writes the lock and MDI marks in the one application packet the host owns. The marking
// methods first check that the caller's pointer is that packet's address, comparing it without
// dereferencing it, and report false for any other; the lock query goes by application name
// instead.
rx::AppPacket* packetOf(void* appId) {
    rx::AppPacket* p = rx::applicationPacket();
    return appId == p ? p : nullptr;
}

AcRxDynamicLinker theLinker;

}  // namespace

AcRxDynamicLinker* const acrxDynamicLinker = &theLinker;

bool AcRxDynamicLinker::unlockApplication(void* appId) const {
    rx::AppPacket* p = packetOf(appId);
    if (!p) return false;
    p->unlocked = true;
    return true;
}

bool AcRxDynamicLinker::lockApplication(void* appId) const {
    rx::AppPacket* p = packetOf(appId);
    if (!p) return false;
    p->unlocked = false;
    return true;
}

bool AcRxDynamicLinker::registerAppMDIAware(void* appId) const {
    rx::AppPacket* p = packetOf(appId);
    if (!p) return false;
    p->mdiAware = true;
    return true;
}

bool AcRxDynamicLinker::isApplicationLocked(const char* name) const {
    rx::AppPacket* p = rx::applicationPacket();
    // False also comes back for a null or unknown name, so it does not by itself mean unlocked.
    if (!name || !rx::sameName(name, p->name)) return false;
    return !p->unlocked;
}

// Class descriptors and the registry of class names.
#include "platform/db/rx_class.h"
#include <map>
#include "platform/db/object.h"

namespace {
// Keeps a map from class name to descriptor that each AcRxClass enters as it is constructed, so
// byName finds a class only after that.
std::map<std::string, AcRxClass*>& registry() {
    static std::map<std::string, AcRxClass*> r;
    return r;
}
}  // namespace

AcRxClass::AcRxClass(const char* name, const char* dxfName, AcRxClass* parent, Factory make)
    : name_(name), dxfName_(dxfName), parent_(parent), make_(make) {
    // The map holds a bare pointer, so the descriptor must outlive its lookups.
    registry()[name] = this;
}

bool AcRxClass::isDerivedFrom(const AcRxClass* other) const {
    for (const AcRxClass* c = this; c; c = c->parent_)
        if (c == other) return true;
    return false;
}

AcRxClass* AcRxClass::byName(const std::string& name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

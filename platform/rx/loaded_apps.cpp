// The loaded-application list.
#include "platform/rx/loaded_apps.h"
#include <algorithm>
#include "platform/db/resbuf.h"
#include "platform/rx/names.h"

namespace rx {
namespace {

std::vector<std::string>& list() {
    static std::vector<std::string> l;
    return l;
}

auto find(const std::string& name) {
    return std::find_if(list().begin(), list().end(), [&](const std::string& s) { return sameName(s, name); });
}

}  // namespace

bool addLoadedApplication(const std::string& name) {
    if (name.empty() || find(name) != list().end()) return false;
    list().push_back(name);
    return true;
}

bool removeLoadedApplication(const std::string& name) {
    auto it = find(name);
    if (it == list().end()) return false;
    list().erase(it);
    return true;
}

const std::vector<std::string>& loadedApplications() { return list(); }
void clearLoadedApplications() { list().clear(); }

}  // namespace rx

int acedArxLoad(const char* path) {
    std::string p = path ? path : "";
    size_t slash = p.find_last_of("/\\");
    std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
    return rx::addLoadedApplication(name) ? RTNORM : RTERROR;
}

resbuf* acedArxLoaded() {
    resbuf* head = nullptr;
    resbuf** tail = &head;
    for (const std::string& name : rx::loadedApplications()) {
        resbuf* rb = acutNewRb(RTSTR);
        if (!rb) break;
        rb->resval.rstring = db::rbStrdup(name.c_str());
        *tail = rb;
        tail = &rb->rbnext;
    }
    return head;
}

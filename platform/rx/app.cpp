// The application linked into the host and the delivery of its messages.
#include "platform/rx/app.h"
#include <string>
#include "platform/rx/loaded_apps.h"

namespace rx {
namespace {

struct Application {
    std::string name;
    EntryPoint entry = nullptr;
    AppPacket packet;
    bool initialised = false;
};

Application& app() {
    static Application a;
    return a;
}

}  // namespace

void setApplication(const char* name, EntryPoint entry) {
    Application& a = app();
    a.name = name ? name : "";
    a.entry = entry;
    a.packet = AppPacket{};
    a.packet.name = a.name.c_str();
    a.initialised = false;
}

bool hasApplication() { return app().entry != nullptr; }
const char* applicationName() { return app().name.c_str(); }
AppPacket* applicationPacket() { return &app().packet; }

AcRx::AppRetCode sendAppMessage(AcRx::AppMsgCode msg) {
    Application& a = app();
    if (!a.entry) return AcRx::kRetOK;
    // A message to an application that was never initialised, or already unloaded, is not sent:
    // the host only talks to loaded applications.
    if (msg != AcRx::kInitAppMsg && !a.initialised) return AcRx::kRetOK;
    if (msg == AcRx::kInitAppMsg) {
        if (a.initialised) return AcRx::kRetOK;
        a.initialised = true;
        addLoadedApplication(a.name);
    }
    AcRx::AppRetCode r = a.entry(msg, &a.packet);
    if (msg == AcRx::kUnloadAppMsg) {
        a.initialised = false;
        removeLoadedApplication(a.name);
    }
    return r;
}

}  // namespace rx

#include "platform/rx/host_settings.h"

namespace rx {

HostSettings& hostSettings() {
    static HostSettings s;
    return s;
}

}  // namespace rx

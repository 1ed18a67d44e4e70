// The companion menu module of the suite. It lies outside the system: start-up only loads it
// (the host then lists it among the loaded modules) and nothing calls into it.
#pragma once

namespace companion {
inline constexpr const char* kMenuModule = "TVAMainMenu.arx";
}  // namespace companion

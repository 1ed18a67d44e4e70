// Name comparison as the host does it for command names, application names and registry keys:
// ASCII letters without regard to case; bytes of two-byte (code page 936) characters compared as they are.
#pragma once
#include <string>
#include <string_view>

namespace rx {

std::string upperName(std::string_view name);
bool sameName(std::string_view a, std::string_view b);

}  // namespace rx

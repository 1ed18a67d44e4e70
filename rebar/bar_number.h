// Bar numbers name groups and blocks of the drawing ("STEELSETTING_%s_PLINE", "STEEL_%s_STYLEOBJECT"),
// so they take only characters a symbol name may hold. The tools refuse any other number with
// BarNumberRefusal's message before anything is drawn or stored.
#pragma once
#include <string>

// The characters a symbol name may not hold (besides control characters).
inline constexpr const char* kCharactersRefusedInBarNumbers = "<>/\\\":;?*|,=`";

// 1 when the number may name a group or block; an empty number is allowed (it names nothing in the
// rebar store).
bool IsUsableBarNumber(const std::string& number);
// The message shown for a refused number (code page 936).
std::string BarNumberRefusal(const std::string& number);

// Bar numbers name groups and blocks of the drawing ("STEELSETTING_%s_PLINE", "STEEL_%s_STYLEOBJECT"),
// so they take only characters a symbol name may hold. The tools refuse any other number with
// BarNumberRefusal's message before anything is drawn or stored.
#pragma once
#include <optional>
#include <string>

#include "draw/refusal.h"

// The characters a symbol name may not hold (besides control characters).
inline constexpr const char* kCharactersRefusedInBarNumbers = "<>/\\\":;?*|,=`";

// 1 when the number may name a group or block; an empty number is allowed (it names nothing in the
// rebar store).
bool IsUsableBarNumber(const std::string& number);
// The message shown for a number that cannot name them (code page 936); none for one that can.
std::optional<Refusal> BarNumberRefusal(const std::string& number);

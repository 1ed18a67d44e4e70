// The host's colour dialog and its palette. acedSetColorDialog shows the colour dialog starting at
// a colour index and takes the person's choice from the input stream: "@color 30" (an index 1 to
// 255), "@color BYLAYER" (256) or "@color BYBLOCK" (0) where the caller allows those, or
// "@cancel"; with no "@color" line next the dialog is cancelled, as a file dialog is. An answer the
// dialog cannot take is reported with its line number and cancels it. At a terminal the dialog
// asks the person (see host/INPUT.md). acedGetRGB gives the red, green and blue of an index as a
// Windows colour value (0x00bbggrr), from the palette the SVG picture uses (db::aciRgb).
#pragma once
#include <optional>
#include <string_view>
#include "platform/db/acad_types.h"

// True with the chosen index in color; false (color unchanged) when cancelled. allowMetaColor lets
// BYLAYER and BYBLOCK be chosen; currentLayerColor is the colour BYLAYER shows.
Adesk::Boolean acedSetColorDialog(int& color, Adesk::Boolean allowMetaColor, int currentLayerColor);
unsigned long acedGetRGB(int color);

namespace ed {
// The colour index an answer names ("30", "BYLAYER", "ByBlock", ...), or nothing.
std::optional<int> parseColorAnswer(std::string_view answer, bool allowMetaColor);
}  // namespace ed

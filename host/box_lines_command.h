// BOXLINES: the host's test command that draws a box girder's outline drawing.
#pragma once

namespace host {
void boxLines();
}  // namespace host

// The test application built into the host until the real one is linked in: its entry point is
// handed to the runtime at start-up, and it registers the command group "TRAVENNA_DEMO".
#pragma once

namespace host {
// Hands the application's entry point to the runtime (before kInitAppMsg is sent).
void installApplication();
}  // namespace host

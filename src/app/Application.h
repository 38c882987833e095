#pragma once

#include "app/CommandLine.h"

namespace app {

// Wires the back ends (store, log, settings) to the engine, registers the scenes and runs the
// main loop. Returns the process exit code.
int Run(const Options& options);

}  // namespace app

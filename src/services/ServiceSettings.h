#pragma once

namespace Orvane {

// Declares every setting of the services (channel overrides, remote configuration address and
// time-outs, analytics file, permission refusal). Call once before the settings file is read.
void DeclareServiceSettings();

}  // namespace Orvane

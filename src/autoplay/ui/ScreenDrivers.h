#pragma once

#include <memory>
#include <vector>

#include "autoplay/ui/ScreenDriver.h"

namespace Orvane {

// Every driver the screen bot has, in the order it asks them (which breaks ties of urgency).
// A new window's driver is one file with its factory, declared and listed in ScreenDrivers.cpp.
std::vector<std::unique_ptr<ScreenDriver>> MakeScreenDrivers();

}  // namespace Orvane

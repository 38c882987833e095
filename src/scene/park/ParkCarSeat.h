#pragma once

#include "engine/scene/Component.h"

namespace Orvane {

// Marks a seat of a ride; a boarding figure sits at its position.
class ParkCarSeat : public engine::Component {};

}  // namespace Orvane

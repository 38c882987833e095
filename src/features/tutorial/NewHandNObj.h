#pragma once

namespace Orvane {

// One step waiting in the tutorial's queue.
struct NewHandNObj {
  int ID = 0;
};

}  // namespace Orvane

/*
 * Switches on a ride's carriages in list order until they hold enough seats.
 */
#include "scene/park/ParkCarView.h"

#include "engine/scene/Node.h"

namespace Orvane {

void ParkCarView::SeatUp(bool hideseat, int total) {
  if (hideseat) {
    for (engine::Node* b : box)
      if (b) b->SetActive(false);
  }
  const int perBox = SeatPerBox > 0 ? SeatPerBox : 1;
  int shown = 0;
  for (engine::Node* b : box) {
    // With 4 seats per box and a total of 10, three are shown.
    if (shown > 0 && shown * perBox >= total) break;
    if (b) b->SetActive(true);
    ++shown;
  }
}

}  // namespace Orvane

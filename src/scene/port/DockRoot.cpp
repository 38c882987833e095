/*
 * Shows a marker for each dock place still unbuilt: with a PortCounter of 1, markers 0 and 1 show
 * and later ones hide.
 */
#include "scene/port/DockRoot.h"

#include "engine/scene/Node.h"
#include "scene/SceneGame.h"

namespace Orvane {

void DockRoot::InIt(KTGameCtr& ctr) {
  gameCtr = &ctr;
  Show();
}

void DockRoot::Show() {
  const int c = PortManagerOf(*gameCtr).Record().PortCounter;
  for (std::size_t i = 0; i < buildPoint.size(); ++i) {
    if (buildPoint[i]) buildPoint[i]->SetActive(static_cast<int>(i) < kMaxDocks - c);
  }
}

}  // namespace Orvane

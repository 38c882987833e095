/*
 * Hangs a red dot 10 units inside a button's top-right corner and hands it to the FeatureEntry
 * added to that same button.
 */
#include "content/features/FeatureButtons.h"

#include "content/features/FeatureLayout.h"
#include "engine/scene/Node.h"

namespace content {

void AttachFeatureEntry(engine::Node& button, Orvane::FeatureEntry::Kind kind) {
  using namespace content::features;
  engine::Node* redDot = Box(button, "RedDot", {1.0f, 1.0f}, {-10.0f, -10.0f}, {46.0f, 46.0f});
  Picture(*redDot, "Feature/RedDot");
  button.AddComponent<Orvane::FeatureEntry>()->Init(kind, redDot);
}

}  // namespace content

#pragma once

#include "features/common/FeatureEntry.h"

namespace engine {
class Node;
}

namespace content {

// Makes a page button the entry of a side feature: a red dot ("RedDot") on its top-right
// corner while the feature has something to collect, and for the sign-in the button goes once
// the calendar is over. The button's own click opens the feature.
void AttachFeatureEntry(engine::Node& button, Orvane::FeatureEntry::Kind kind);

}  // namespace content

#pragma once

#include <memory>

namespace engine {
class Node;
}

namespace content::harbour {

// The construction site of the next park ("Scene/Build/BuildLock"): the staked-out plot with
// its price sign, the foundations with a crane, the half-built park, the finished park behind a
// ribbon, the sparkle of completion and the confetti of the opening. Its origin is the park
// slot on the harbour's axis; the site lies where the park's frame will be.
std::unique_ptr<engine::Node> MakeBuildLock();

// The cover over the part of the harbour that is not open yet: a bank of low clouds whose near
// edge is a little before its origin, reaching far towards -z.
std::unique_ptr<engine::Node> MakeBuildMask();

// Adds the scene's build-site holder with its mask under the scene root.
void AddBuildSite(engine::Node& sceneRoot);

void RegisterBuildSitePrefabs();

}  // namespace content::harbour

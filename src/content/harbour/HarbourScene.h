#pragma once

namespace engine {
class Scene;
}

namespace content::harbour {

// Builds the game scene "Orvane": the camera rig with the main camera, the light, the coast
// with its roads and scenery, the path graph, and the scene root with the port (three dock
// places, the boat view) and the four park views at their slots.
void BuildHarbour(engine::Scene& scene);

// Registers every prefab the harbour's views load: the port folder, the park folders, boats,
// figures, managers, decorations and effects.
void RegisterHarbourPrefabs();

}  // namespace content::harbour

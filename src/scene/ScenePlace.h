#pragma once

namespace Orvane {

// Which place the camera shows, read from the camera rig: the page moves the rig to one of its
// slots along z (the port at 0, the parks further down), so the nearest slot names the place.
class ScenePlace {
 public:
  static constexpr const char* kRigName = "CameraRig";
  // The rig's z at the port and at each park, in the order of the park ids.
  static constexpr float kPortSlot = 0.0f;
  static constexpr float kParkSlots[4] = {-173.0f, -323.0f, -482.8f, -627.6f};

  // The place id (the port's or a park's) of the slot nearest to z.
  static int PlaceAt(float rigZ);
  // The place the camera shows now; the port when there is no rig.
  static int CurrentPlaceID();
};

}  // namespace Orvane

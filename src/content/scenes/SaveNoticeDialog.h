#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Scene;
}

namespace content {

// Tells the player once, in the game's first scene after start-up, what happened to the save
// file ("SaveNotice": "Panel/Body" says it, "Panel/Ok" closes it).
class SaveNoticeDialog : public engine::Component {
 public:
  // The message of the next game scene, as a language key and the arguments of its
  // placeholders: it is read in the player's language when the dialog is built. Empty: none.
  static void SetPending(std::string key, std::vector<std::string> args = {});
  static const std::string& Pending();
  // Builds the dialog in `scene` when a message is pending, and forgets the message.
  static SaveNoticeDialog* ShowPending(engine::Scene& scene);

 private:
  void Close();
};

}  // namespace content

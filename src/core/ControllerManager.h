#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GeneralController.h"
#include "core/IControllerActivator.h"
#include "core/MessageObject.h"
#include "core/Singleton.h"

namespace Orvane {

// The registry of feature controllers: creates them by class name through the activators, keeps
// them by name and delivers named messages. A message to a controller that does not exist yet
// is stored and delivered, in the order sent, right after that controller is created.
class ControllerManager : public Singleton<ControllerManager> {
 public:
  void Init() {}

  // Appends the activator unless the same one is already registered.
  void RegisterModuleActivator(std::shared_ptr<IControllerActivator> activator);

  // How the absence of a controller's class is logged: an error, or a warning for a controller
  // the build may not have yet.
  enum class Absence { Error, Warning };

  // Creates the controller, runs its Create(args), then delivers its stored messages. nullptr
  // (and one log line) when it exists already or no activator knows the name.
  GeneralController* CreateController(const std::string& name, const engine::Value& args = {},
                                      Absence absence = Absence::Error);
  bool HasController(std::string_view name) const;
  // The controller, or nullptr; never creates one.
  GeneralController* GetController(std::string_view name) const;
  template <typename T>
  T* GetController(std::string_view name) const {
    return dynamic_cast<T*>(GetController(name));
  }

  void SendMessage(const std::string& target, const std::string& msg, MessageArgs args = {});
  // Sends "Show" with the one argument.
  void ShowController(const std::string& target, const engine::Value& arg = {});

  // Forgets the stored messages, releases every controller and drops controllers and
  // activators.
  void Clean();

  std::size_t ActivatorCount() const { return m_listModuleActivators.size(); }
  // The messages stored for a controller (kept after delivery, for the life of the process).
  const std::vector<MessageObject>* CachedMessages(std::string_view target) const;

 private:
  std::map<std::string, std::unique_ptr<GeneralController>, std::less<>> m_maCtrs;
  std::map<std::string, std::vector<MessageObject>, std::less<>> m_mapCacheMessage;
  std::vector<std::shared_ptr<IControllerActivator>> m_listModuleActivators;
};

}  // namespace Orvane

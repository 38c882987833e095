/*
 * Creates controllers through the registered activators, owns them by name and passes named
 * messages to them. A message for a controller that does not exist waits in m_mapCacheMessage.
 * CreateController first stores the new controller, then runs its Create, then replays the waiting
 * messages, so handlers see a controller that is already set up.
 */
#include "core/ControllerManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Orvane {

// Compares pointers, so two separate activators of the same kind both stay registered. A null
// activator is ignored.
void ControllerManager::RegisterModuleActivator(std::shared_ptr<IControllerActivator> activator) {
  if (!activator) return;
  if (std::find(m_listModuleActivators.begin(), m_listModuleActivators.end(), activator) !=
      m_listModuleActivators.end())
    return;
  m_listModuleActivators.push_back(std::move(activator));
}

GeneralController* ControllerManager::CreateController(const std::string& name,
                                                       const engine::Value& args, Absence absence) {
  if (HasController(name)) {
    engine::Log::Warning("The Module<" + name + "> Has Existed!");
    return nullptr;
  }
  std::unique_ptr<GeneralController> made;
  // A copy: an activator may register further activators while it works.
  const auto activators = m_listModuleActivators;
  // Registration order decides: the first activator that returns an instance wins and the later
  // ones are not asked.
  for (const auto& activator : activators) {
    made = activator->CreateInstance(name);
    if (made) break;
  }
  if (!made) {
    const std::string line = "模块" + name + "实例化失败!";
    if (absence == Absence::Warning) {
      engine::Log::Warning(line);
    } else {
      engine::Log::Error(line);
    }
    return nullptr;
  }
  GeneralController* controller = made.get();
  // Stored before Create runs, so code called from Create can already find this controller by
  // name. A message sent to it at that point is handled at once, ahead of the stored ones.
  m_maCtrs.emplace(name, std::move(made));
  controller->Create(args);
  auto stored = m_mapCacheMessage.find(name);
  if (stored != m_mapCacheMessage.end()) {
    // By index: a handler may store further messages for this name while it runs.
    for (std::size_t i = 0; i < stored->second.size(); ++i) {
      // Copied because an append to the vector during the handler could move its elements and
      // leave a reference dangling.
      const MessageObject message = stored->second[i];
      controller->HandleMessage(message.msg, message.args);
    }
  }
  return controller;
}

bool ControllerManager::HasController(std::string_view name) const {
  return m_maCtrs.find(name) != m_maCtrs.end();
}

GeneralController* ControllerManager::GetController(std::string_view name) const {
  auto it = m_maCtrs.find(name);
  return it == m_maCtrs.end() ? nullptr : it->second.get();
}

void ControllerManager::SendMessage(const std::string& target, const std::string& msg,
                                    MessageArgs args) {
  if (GeneralController* controller = GetController(target)) {
    controller->HandleMessage(msg, args);
    return;
  }
  m_mapCacheMessage[target].push_back(MessageObject{msg, std::move(args)});
}

void ControllerManager::ShowController(const std::string& target, const engine::Value& arg) {
  SendMessage(target, "Show", MessageArgs{arg});
}

void ControllerManager::Clean() {
  m_mapCacheMessage.clear();
  // Controllers stay in the map until the loop ends, so one being released can still look up
  // another.
  for (auto& [name, controller] : m_maCtrs) controller->Release();
  m_maCtrs.clear();
  m_listModuleActivators.clear();
}

const std::vector<MessageObject>* ControllerManager::CachedMessages(std::string_view target) const {
  auto it = m_mapCacheMessage.find(target);
  return it == m_mapCacheMessage.end() ? nullptr : &it->second;
}

}  // namespace Orvane

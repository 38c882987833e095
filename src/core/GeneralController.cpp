/*
 * Looks up a message's handler by name and runs it, or falls back to OnModuleMessage, which does
 * nothing unless a derived class overrides it.
 */
#include "core/GeneralController.h"

#include "engine/core/Log.h"

namespace Orvane {

// m_logTag copies m_name, not the moved-from parameter, so m_name must stay declared first.
GeneralController::GeneralController(std::string name) : m_name(std::move(name)), m_logTag(m_name) {
  // The pointer names a virtual method, so a derived class's override of Show is the one called.
  OnMessage("Show", &GeneralController::Show);
}

void GeneralController::Create(const engine::Value& /*args*/) {}

void GeneralController::OnModuleMessage(const std::string& /*msg*/, const MessageArgs& /*args*/) {}

void GeneralController::Show(const engine::Value& /*arg*/) {}

void GeneralController::HandleMessage(std::string_view msg, const MessageArgs& args) {
  auto it = m_handlers.find(std::string(msg));
  if (it == m_handlers.end()) {
    OnModuleMessage(std::string(msg), args);
    return;
  }
  // A copy, so a handler may rebind messages while it runs.
  auto handler = it->second;
  handler(args);
}

void GeneralController::ReportArgumentCount(const std::string& msg, std::size_t expected,
                                            std::size_t got) const {
  engine::Log::Errorf("{}: message {} takes {} argument(s) but was sent {}", m_logTag, msg,
                      expected, got);
}

}  // namespace Orvane

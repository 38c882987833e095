/*
 * Holds the version text and the quit handler in function-local statics, which exist from their
 * first use, even during static initialisation.
 */
#include "engine/device/Application.h"

#include <utility>

#include "engine/runtime/Engine.h"

namespace engine {

namespace {
std::string& VersionSlot() {
  static std::string version = HL_PROJECT_VERSION;
  return version;
}
std::function<void()>& QuitSlot() {
  static std::function<void()> handler;
  return handler;
}
}  // namespace

const std::string& Application::Version() { return VersionSlot(); }

void Application::SetVersion(std::string version) { VersionSlot() = std::move(version); }

void Application::Quit() {
  // An installed handler replaces the engine's quit request altogether. With no handler and no
  // current engine, the call does nothing.
  if (QuitSlot()) {
    QuitSlot()();
  } else if (Engine* engine = Engine::TryCurrent()) {
    engine->RequestQuit();
  }
}

void Application::SetQuitHandler(std::function<void()> handler) { QuitSlot() = std::move(handler); }

}  // namespace engine

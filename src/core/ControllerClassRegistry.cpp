/*
 * Keeps a process-wide map from qualified class names to factories, through which controllers are
 * created by name.
 */
#include "core/ControllerClassRegistry.h"

#include <map>

namespace Orvane {

namespace {

std::map<std::string, ControllerClassRegistry::Factory, std::less<>>& Classes() {
  // Built on first use, so registering during static initialisation also finds a ready map.
  static std::map<std::string, ControllerClassRegistry::Factory, std::less<>> classes;
  return classes;
}

}  // namespace

std::string ControllerClassRegistry::QualifiedName(std::string_view ns, std::string_view className,
                                                   std::string_view assembly) {
  std::string name;
  // The extra 3 covers the "." and the ", " between the parts.
  name.reserve(ns.size() + className.size() + assembly.size() + 3);
  name.append(ns).append(".").append(className).append(", ").append(assembly);
  return name;
}

void ControllerClassRegistry::Register(std::string qualifiedName, Factory factory) {
  Classes()[std::move(qualifiedName)] = std::move(factory);
}

void ControllerClassRegistry::Unregister(std::string_view qualifiedName) {
  auto it = Classes().find(qualifiedName);
  if (it != Classes().end()) Classes().erase(it);
}

std::unique_ptr<ControllerBase> ControllerClassRegistry::Create(std::string_view qualifiedName) {
  auto it = Classes().find(qualifiedName);
  // A name registered with an empty factory counts as unknown; calling it would throw.
  if (it == Classes().end() || !it->second) return nullptr;
  return it->second();
}

}  // namespace Orvane

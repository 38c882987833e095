/*
 * Holds the parts of the event center that need no template: the shared table of listener lists,
 * the listener count and the readable type names used in signature messages.
 */
#include "core/EventCenter.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Orvane {

namespace detail {

std::string CallbackTypeName(const std::type_info& type) {
  if (type == typeid(int)) return "int";
  if (type == typeid(bool)) return "bool";
  if (type == typeid(float)) return "float";
  if (type == typeid(double)) return "double";
  if (type == typeid(std::string)) return "string";
  int status = 0;
  // The demangler returns a malloc'd buffer, or null on failure; the raw name is then used
  // instead.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);  // NOLINT(cppcoreguidelines-no-malloc): allocated by the demangler
  return name;
}

}  // namespace detail

// Built on the first call, so subscribing during static initialisation finds a constructed table.
std::map<EGameEvent, EventCenter::Entry>& EventCenter::Table() {
  static std::map<EGameEvent, Entry> table;
  return table;
}

std::size_t EventCenter::ListenerCount(EGameEvent eventType) {
  auto it = Table().find(eventType);
  return it == Table().end() ? 0 : it->second.list->Count();
}

}  // namespace Orvane

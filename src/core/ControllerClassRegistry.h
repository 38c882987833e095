#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/ControllerBase.h"

namespace Orvane {

// The classes that activators can create, by qualified name: namespace + "." + class + ", " +
// assembly (for example "Orvane.KTGameCtr, Assembly-CSharp"). Each controller's subsystem
// registers its classes at start-up, before the controllers are created.
class ControllerClassRegistry {
 public:
  using Factory = std::function<std::unique_ptr<ControllerBase>()>;

  static constexpr std::string_view kDefaultAssembly = "Assembly-CSharp";

  static std::string QualifiedName(std::string_view ns, std::string_view className,
                                   std::string_view assembly);

  // Registers (or replaces) the factory of one class.
  static void Register(std::string qualifiedName, Factory factory);
  template <typename T>
  static void Register(std::string_view ns, std::string_view className,
                       std::string_view assembly = kDefaultAssembly) {
    Register(QualifiedName(ns, className, assembly),
             [] { return std::unique_ptr<ControllerBase>(std::make_unique<T>()); });
  }
  static void Unregister(std::string_view qualifiedName);

  // A new instance of the class, or nullptr when no class has that name.
  static std::unique_ptr<ControllerBase> Create(std::string_view qualifiedName);
};

}  // namespace Orvane

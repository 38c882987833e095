#pragma once

#include <string>

#include "core/IControllerActivator.h"

namespace Orvane {

// Finds controller classes of one namespace and assembly in the class registry.
class NativeControllerActivator : public IControllerActivator {
 public:
  NativeControllerActivator(std::string ns, std::string assemblyName)
      : m_namespace(std::move(ns)), m_assemblyName(std::move(assemblyName)) {}

  std::unique_ptr<GeneralController> CreateInstance(const std::string& moduleName) override;

 private:
  std::string m_namespace;
  std::string m_assemblyName;
};

}  // namespace Orvane

/*
 * Builds the qualified class name from its namespace, assembly and the given name, and asks the
 * class registry for an instance.
 */
#include "core/NativeControllerActivator.h"

#include "core/ControllerClassRegistry.h"

namespace Orvane {

std::unique_ptr<GeneralController> NativeControllerActivator::CreateInstance(
    const std::string& moduleName) {
  std::unique_ptr<ControllerBase> made = ControllerClassRegistry::Create(
      ControllerClassRegistry::QualifiedName(m_namespace, moduleName, m_assemblyName));
  // Covers both an unknown name and a class that is not a GeneralController; in the second case
  // `made` destroys the instance.
  if (!dynamic_cast<GeneralController*>(made.get())) return nullptr;
  return std::unique_ptr<GeneralController>(static_cast<GeneralController*>(made.release()));
}

}  // namespace Orvane

#include "core/NativeControllerActivator.h"

#include "core/ControllerClassRegistry.h"

namespace Orvane {

std::unique_ptr<GeneralController> NativeControllerActivator::CreateInstance(
    const std::string& moduleName) {
  std::unique_ptr<ControllerBase> made = ControllerClassRegistry::Create(
      ControllerClassRegistry::QualifiedName(m_namespace, moduleName, m_assemblyName));
  auto* controller = dynamic_cast<GeneralController*>(made.get());
  if (!controller) return nullptr;
  made.release();
  return std::unique_ptr<GeneralController>(controller);
}

}  // namespace Orvane

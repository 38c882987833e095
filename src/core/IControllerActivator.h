#pragma once

#include <memory>
#include <string>

#include "core/GeneralController.h"

namespace Orvane {

// Turns a controller's class name into a new instance.
class IControllerActivator {
 public:
  virtual ~IControllerActivator() = default;
  // nullptr when this activator knows no controller class of that name.
  virtual std::unique_ptr<GeneralController> CreateInstance(const std::string& moduleName) = 0;
};

}  // namespace Orvane

#pragma once

#include <memory>

namespace Orvane {

// A lazy process-wide instance of T (T derives from Singleton<T> and has a default
// constructor). The instance is made on first access and InitSingleton runs once right after;
// it lives until the process ends.
template <typename T>
class Singleton {
 public:
  static T& Instance() {
    if (!_instance) {
      _instance = std::make_unique<T>();
      static_cast<Singleton&>(*_instance).InitSingleton();
    }
    return *_instance;
  }

  virtual ~Singleton() = default;
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  Singleton() = default;
  virtual void InitSingleton() {}

 private:
  static inline std::unique_ptr<T> _instance;
};

}  // namespace Orvane

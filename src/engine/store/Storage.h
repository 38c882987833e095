#pragma once

#include <memory>

#include "engine/store/KeyValueStore.h"

namespace engine {

// The process's key-value store, the one the game's saved records live in. Until a store is
// installed a memory store serves.
class Storage {
 public:
  static KeyValueStore& Current();
  // Installs a store; returns the previous one (the caller may commit and drop it).
  static std::unique_ptr<KeyValueStore> Install(std::unique_ptr<KeyValueStore> store);
};

}  // namespace engine

#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace engine {

class Node;

// A template that builds a fresh node tree each time it is instantiated.
struct Prefab {
  std::string path;
  std::function<std::unique_ptr<Node>()> build;
};

// A text file of the packaged resources.
struct TextAsset {
  std::string path;
  std::string text;
};

// Packaged resources by path ("UI/UpgradeDockView", "ConfigFile/GameConfig/OVPortConfig").
// Code registers prefabs and other assets by path; text assets are read from files under the
// resource root (the path itself, or with .json, .txt or .bytes appended).
class Resources {
 public:
  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& Root();

  static void RegisterPrefab(std::string path, std::function<std::unique_ptr<Node>()> build);
  static std::shared_ptr<const Prefab> LoadPrefab(std::string_view path);
  static std::shared_ptr<const TextAsset> LoadText(std::string_view path);

  // Any other asset kind (sprites, clips, materials …), registered by code or by a loader.
  template <typename T>
  static void Register(std::string path, std::shared_ptr<const T> asset) {
    Registry()[std::type_index(typeid(T))][std::move(path)] = std::move(asset);
  }
  template <typename T>
  static std::shared_ptr<const T> Load(std::string_view path) {
    auto& byType = Registry()[std::type_index(typeid(T))];
    auto it = byType.find(std::string(path));
    if (it != byType.end()) return std::static_pointer_cast<const T>(it->second);
    auto loader = Loaders().find(std::type_index(typeid(T)));
    if (loader == Loaders().end()) return nullptr;
    auto loaded = loader->second(path);
    if (loaded) byType[std::string(path)] = loaded;
    return std::static_pointer_cast<const T>(loaded);
  }
  // A loader builds assets of kind T on first request (for example from files).
  template <typename T>
  static void SetLoader(std::function<std::shared_ptr<const T>(std::string_view)> loader) {
    Loaders()[std::type_index(typeid(T))] =
        [loader](std::string_view p) -> std::shared_ptr<const void> { return loader(p); };
  }
  // Forgets every registered and cached asset (tests).
  static void Clear();

  // Builds the prefab at `path` under `parent` (nullptr: as a root of the active scene).
  // worldPositionStays treats the prefab's own transform as a world transform. nullptr and one
  // error line when no such prefab exists.
  static Node* Instantiate(std::string_view path, Node* parent, bool worldPositionStays = false);
  static Node* Instantiate(const Prefab& prefab, Node* parent, bool worldPositionStays = false);

 private:
  using AnyMap = std::unordered_map<std::string, std::shared_ptr<const void>>;
  static std::unordered_map<std::type_index, AnyMap>& Registry();
  static std::unordered_map<std::type_index,
                            std::function<std::shared_ptr<const void>(std::string_view)>>&
  Loaders();
};

}  // namespace engine

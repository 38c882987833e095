/*
 * Finds assets by type and path in static maps shared by the whole process. A lookup tries
 * registered and cached entries first; text then falls back to files below the root folder, and
 * what is read joins the cache. Instantiate runs a prefab's build function and hands the new tree
 * to the parent, or to the active scene when no parent is given, so the returned pointer does not
 * own the node.
 */
#include "engine/resources/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
// HL_RESOURCES, else the "resources" folder beside the executable (where the build puts it),
// else "resources" in the working folder.
std::filesystem::path& RootPath() {
  // The lambda runs once, on the first call; later changes to HL_RESOURCES have no effect, while
  // SetRoot overwrites the result.
  static std::filesystem::path root = [] {
    if (const char* env = std::getenv("HL_RESOURCES"); env && *env)
      return std::filesystem::path(env);
    // With an error code these calls report failure instead of throwing, so a system without /proc
    // falls through to the working folder.
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
      const auto beside = exe.parent_path() / "resources";
      if (std::filesystem::is_directory(beside, ec)) return beside;
    }
    return std::filesystem::path("resources");
  }();
  return root;
}

// Compares whole parts between slashes: "UI/../x" is refused at its second part, while "a..b"
// passes.
bool SafeRelative(std::string_view path) {
  // Resource paths are relative and stay inside the resource root.
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos)
    return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string_view part =
        path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
    if (part == "..") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}
}  // namespace

void Resources::SetRoot(std::filesystem::path root) { RootPath() = std::move(root); }

const std::filesystem::path& Resources::Root() { return RootPath(); }

std::unordered_map<std::type_index, Resources::AnyMap>& Resources::Registry() {
  static std::unordered_map<std::type_index, AnyMap> registry;
  return registry;
}

std::unordered_map<std::type_index, std::function<std::shared_ptr<const void>(std::string_view)>>&
Resources::Loaders() {
  static std::unordered_map<std::type_index,
                            std::function<std::shared_ptr<const void>(std::string_view)>>
      loaders;
  return loaders;
}

void Resources::RegisterPrefab(std::string path, std::function<std::unique_ptr<Node>()> build) {
  auto prefab = std::make_shared<Prefab>();
  // Copied, not moved, because path is still needed as the registry key below.
  prefab->path = path;
  prefab->build = std::move(build);
  Register<Prefab>(std::move(path), std::move(prefab));
}

std::shared_ptr<const Prefab> Resources::LoadPrefab(std::string_view path) {
  return Load<Prefab>(path);
}

std::shared_ptr<const TextAsset> Resources::LoadText(std::string_view path) {
  auto& byType = Registry()[std::type_index(typeid(TextAsset))];
  if (auto it = byType.find(std::string(path)); it != byType.end())
    return std::static_pointer_cast<const TextAsset>(it->second);
  // Comes after the cache lookup, so text registered by code may use any key; the rule applies to
  // disk reads.
  if (!SafeRelative(path)) return nullptr;
  // The bare path wins over the suffixed ones, so a file "a" hides "a.json". A miss is not cached,
  // and the next request looks at the disk again.
  for (const char* ext : {"", ".json", ".txt", ".bytes"}) {
    const std::filesystem::path file = Root() / (std::string(path) + ext);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    std::ifstream in(file, std::ios::binary);
    if (!in) continue;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    auto asset = std::make_shared<TextAsset>();
    asset->path = std::string(path);
    asset->text = buffer.str();
    byType[std::string(path)] = asset;
    return asset;
  }
  return nullptr;
}

void Resources::Clear() {
  // Assets already handed out live on through their shared_ptr.
  Registry().clear();
  Loaders().clear();
}

Node* Resources::Instantiate(std::string_view path, Node* parent, bool worldPositionStays) {
  auto prefab = LoadPrefab(path);
  if (!prefab) {
    Log::Error("no prefab at resource path " + std::string(path));
    return nullptr;
  }
  return Instantiate(*prefab, parent, worldPositionStays);
}

Node* Resources::Instantiate(const Prefab& prefab, Node* parent, bool worldPositionStays) {
  std::unique_ptr<Node> node = prefab.build ? prefab.build() : nullptr;
  if (!node) {
    Log::Error("prefab " + prefab.path + " built nothing");
    return nullptr;
  }
  // The flag matters only here; a root is added without it.
  if (parent) return parent->AddChild(std::move(node), worldPositionStays);
  // Without an active scene the freshly built tree has no owner and is destroyed on return.
  Engine* engine = Engine::TryCurrent();
  if (engine && engine->ActiveScene()) return engine->ActiveScene()->AddRoot(std::move(node));
  Log::Error("Instantiate without a parent needs a loaded scene: " + prefab.path);
  return nullptr;
}

}  // namespace engine

#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace layout {

// One module of the build as the manifest written by CMake describes it.
struct Module {
  std::string name;
  std::string layer;
  std::vector<std::filesystem::path> folders;
  std::vector<std::filesystem::path> excluded;
  std::vector<std::string> deps;  // module or layer names
};

// The modules of a build and the includes between their files.
class ModuleMap {
 public:
  // Lines "name|layer|folder,…|excluded,…|dep,…" as CMake writes them.
  static ModuleMap Parse(const std::string& manifest);

  // The module whose folder holds the file most closely, or "" when none does.
  std::string OwnerOf(const std::filesystem::path& file) const;
  // Every module `name` may include: itself and its declared dependencies, followed
  // transitively, with a layer name standing for every module of that layer.
  std::set<std::string> Reachable(const std::string& name) const;
  // The modules `name` declares directly (layers expanded).
  std::set<std::string> Declared(const std::string& name) const;

  const std::map<std::string, Module>& Modules() const { return modules_; }

 private:
  std::map<std::string, Module> modules_;
};

// One #include "…" of a source file that resolves to a file under the source root.
struct Include {
  std::filesystem::path from;
  std::filesystem::path to;
  int line = 0;
};

// The quoted includes of every .h/.cpp under root that name a file under root (relative to the
// root or to the including file's folder). System and third-party includes are skipped.
std::vector<Include> CollectIncludes(const std::filesystem::path& root);

// One line per include that leaves its module for one it may not reach, and per file that no
// module owns.
std::vector<std::string> WrongIncludes(const ModuleMap& modules,
                                       const std::vector<Include>& includes,
                                       const std::filesystem::path& root);

// One line per declared dependency that none of the module's files needs: they include neither
// it nor a module that only it brings in. Modules without files are skipped.
std::vector<std::string> UnusedDependencies(const ModuleMap& modules,
                                            const std::vector<Include>& includes,
                                            const std::filesystem::path& root);

}  // namespace layout

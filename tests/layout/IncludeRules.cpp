/*
 * Checks quoted includes against a declared module graph. ModuleMap::Parse turns the manifest into
 * modules, and CollectIncludes scans the tree for includes that resolve to files on disk.
 * WrongIncludes and UnusedDependencies then map both ends of each include to modules with OwnerOf
 * and compare them with what Reachable allows. Ownership is decided on path text alone, so the
 * manifest's folders and the root must be written in the same form, both absolute or both relative
 * to the same place.
 */
#include "IncludeRules.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace layout {
namespace fs = std::filesystem;

namespace {

// Empty pieces are dropped, so an empty column gives an empty list and not a list holding one
// empty name.
std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, sep))
    if (!part.empty()) parts.push_back(part);
  return parts;
}

// True when `folder` is `file`'s folder or one of its ancestors; `depth` is the folder's length,
// so the closest owner wins.
bool Contains(const fs::path& folder, const fs::path& file, std::size_t& depth) {
  // The character after the prefix must be a slash: "src/mid" owns "src/mid/A.h" but not
  // "src/middle/A.h", where position 7 holds a "d". Normalising keeps a trailing slash, so folders
  // must be written without one.
  const std::string f = folder.lexically_normal().generic_string();
  const std::string p = file.lexically_normal().generic_string();
  if (p.size() <= f.size() || p.compare(0, f.size(), f) != 0 || p[f.size()] != '/') return false;
  depth = f.size();
  return true;
}

bool IsSource(const fs::path& p) { return p.extension() == ".h" || p.extension() == ".cpp"; }

}  // namespace

ModuleMap ModuleMap::Parse(const std::string& manifest) {
  ModuleMap map;
  std::istringstream in(manifest);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    std::vector<std::string> fields;
    std::string field;
    std::istringstream cols(line);
    while (std::getline(cols, field, '|')) fields.push_back(field);
    // A row ending in "|" yields no last field, as in "low|engine|src/low||", which gives four.
    // Padding to five makes the indexing below valid.
    fields.resize(5);
    Module m;
    m.name = fields[0];
    m.layer = fields[1];
    for (const auto& f : Split(fields[2], ',')) m.folders.emplace_back(f);
    for (const auto& f : Split(fields[3], ',')) m.excluded.emplace_back(f);
    m.deps = Split(fields[4], ',');
    // A second row with the same name replaces the first.
    map.modules_[m.name] = std::move(m);
  }
  return map;
}

// The module with the longest matching folder owns the file; the result is empty when none
// matches. At equal length the module visited later wins.
std::string ModuleMap::OwnerOf(const fs::path& file) const {
  std::string owner;
  std::size_t best = 0;
  for (const auto& [name, m] : modules_) {
    for (const auto& folder : m.folders) {
      std::size_t depth = 0;
      if (!Contains(folder, file, depth) || depth < best) continue;
      bool excluded = false;
      for (const auto& ex : m.excluded) {
        std::size_t exDepth = 0;
        excluded = excluded || Contains(ex, file, exDepth);
      }
      // Exclusion is tested before best is raised, so an excluded folder cannot push out a shorter
      // match from another module.
      if (excluded) continue;
      best = depth;
      owner = name;
    }
  }
  return owner;
}

// A dependency is looked up as a module name first and as a layer only if that fails, so a module
// hides a layer of the same name. A word that is neither adds nothing.
std::set<std::string> ModuleMap::Declared(const std::string& name) const {
  std::set<std::string> out;
  const auto it = modules_.find(name);
  if (it == modules_.end()) return out;
  for (const auto& dep : it->second.deps) {
    if (modules_.count(dep)) {
      out.insert(dep);
      continue;
    }
    for (const auto& [other, m] : modules_)
      if (m.layer == dep) out.insert(other);
  }
  return out;
}

// The result holds the module itself, which is what lets files include their own module. Modules
// already seen are not queued again, so a cycle in the manifest still ends.
std::set<std::string> ModuleMap::Reachable(const std::string& name) const {
  std::set<std::string> seen{name};
  std::vector<std::string> todo{name};
  while (!todo.empty()) {
    const std::string next = todo.back();
    todo.pop_back();
    for (const auto& dep : Declared(next))
      if (seen.insert(dep).second) todo.push_back(dep);
  }
  return seen;
}

std::vector<Include> CollectIncludes(const fs::path& root) {
  // Lines are matched as plain text without preprocessing, so an include inside an inactive #if
  // block counts too.
  static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Include> out;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
    std::ifstream in(entry.path());
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      ++number;
      std::smatch match;
      if (!std::regex_search(line, match, kInclude)) continue;
      const fs::path named = match[1].str();
      fs::path target;
      // The source root is tried before the including file's own folder, so a path found in both
      // places means the one under the root.
      if (fs::exists(root / named))
        target = root / named;
      else if (fs::exists(entry.path().parent_path() / named))
        target = entry.path().parent_path() / named;
      else
        continue;  // generated or third-party
      out.push_back({entry.path(), target.lexically_normal(), number});
    }
  }
  return out;
}

std::vector<std::string> WrongIncludes(const ModuleMap& modules,
                                       const std::vector<Include>& includes, const fs::path& root) {
  std::vector<std::string> problems;
  // A file without an owner is reported once, however many includes it has.
  std::set<fs::path> reportedOrphans;
  for (const auto& inc : includes) {
    const std::string from = modules.OwnerOf(inc.from);
    const std::string to = modules.OwnerOf(inc.to);
    const std::string where =
        inc.from.lexically_relative(root).generic_string() + ":" + std::to_string(inc.line);
    if (from.empty()) {
      if (reportedOrphans.insert(inc.from).second)
        problems.push_back(inc.from.lexically_relative(root).generic_string() +
                           " belongs to no module");
      continue;
    }
    if (to.empty()) {
      problems.push_back(where + " includes " + inc.to.lexically_relative(root).generic_string() +
                         ", which belongs to no module");
      continue;
    }
    if (!modules.Reachable(from).count(to))
      problems.push_back(where + ": module " + from + " includes " +
                         inc.to.lexically_relative(root).generic_string() + " of module " + to +
                         ", which it does not depend on");
  }
  return problems;
}

// Judges only dependencies that name a module, and only for modules that own a source file under
// the root.
std::vector<std::string> UnusedDependencies(const ModuleMap& modules,
                                            const std::vector<Include>& includes,
                                            const fs::path& root) {
  std::map<std::string, std::set<std::string>> used;  // module -> modules its files include
  for (const auto& inc : includes) {
    const std::string from = modules.OwnerOf(inc.from);
    const std::string to = modules.OwnerOf(inc.to);
    if (!from.empty() && !to.empty() && from != to) used[from].insert(to);
  }
  std::set<std::string> withFiles;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file() && IsSource(entry.path()))
      withFiles.insert(modules.OwnerOf(entry.path()));

  std::vector<std::string> problems;
  for (const auto& [name, m] : modules.Modules()) {
    if (!withFiles.count(name)) continue;
    for (const auto& dep : m.deps) {
      if (!modules.Modules().count(dep)) continue;  // a whole layer
      // The dependency is needed when a file includes it, or a module only it brings in.
      std::set<std::string> others;
      for (const auto& other : m.deps)
        if (other != dep)
          for (const auto& r : modules.Reachable(other)) others.insert(r);
      // If top declares mid and includes only a header of low, mid still counts as needed, because
      // it leads to low and no other declared dependency does. Were low declared by top as well,
      // mid would be reported.
      bool needed = used[name].count(dep) > 0;
      for (const auto& target : used[name])
        needed = needed || (modules.Reachable(dep).count(target) && !others.count(target));
      if (!needed)
        problems.push_back("module " + name + " declares " + dep + " but includes nothing of it");
    }
  }
  return problems;
}

}  // namespace layout

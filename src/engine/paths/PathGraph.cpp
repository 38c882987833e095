/*
 * Keeps a graph of numbered points in an ordered map and answers shortest-path queries with
 * Dijkstra's algorithm, using straight-line distances as link costs. A link is stored only as a
 * target number in the node it leaves, so edits must keep those numbers pointing at existing
 * nodes; the search and the renumbering rely on this. One graph can also be shared process-wide.
 */
#include "engine/paths/PathGraph.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <queue>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"

namespace engine::paths {

float GraphPath::Length() const {
  float total = 0.0f;
  for (std::size_t i = 1; i < points.size(); ++i)
    total += Vector3::Distance(points[i - 1], points[i]);
  return total;
}

int PathGraph::AddNode(Vector3 position) {
  // The map is ordered, so its last key is the highest: nodes 0 and 4 give 5. Removing the highest
  // node frees its number for reuse.
  const int number = nodes_.empty() ? 0 : nodes_.rbegin()->first + 1;
  nodes_[number] = {position, {}};
  return number;
}

bool PathGraph::AddNode(int number, Vector3 position) {
  if (number < 0 || Has(number)) return false;
  nodes_[number] = {position, {}};
  return true;
}

bool PathGraph::RemoveNode(int number) {
  if (nodes_.erase(number) == 0) return false;
  // A one-way link leaves no trace in its target, so all the lists must be scanned.
  for (auto& [n, node] : nodes_) std::erase(node.links, number);
  return true;
}

bool PathGraph::Link(int a, int b, bool oneWay) {
  auto ia = nodes_.find(a);
  auto ib = nodes_.find(b);
  if (a == b || ia == nodes_.end() || ib == nodes_.end()) return false;
  auto add = [](std::vector<int>& links, int n) {
    // Linking a pair again changes nothing and still succeeds.
    if (std::find(links.begin(), links.end(), n) == links.end()) links.push_back(n);
  };
  add(ia->second.links, b);
  if (!oneWay) add(ib->second.links, a);
  return true;
}

Vector3 PathGraph::Position(int number) const {
  auto it = nodes_.find(number);
  return it == nodes_.end() ? Vector3::zero() : it->second.position;
}

int PathGraph::Nearest(Vector3 p) const {
  int best = -1;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const auto& [n, node] : nodes_) {
    // Squared distances rank the same without a root; on a tie the lowest number wins.
    const float d = (node.position - p).SqrMagnitude();
    if (d < bestDistance) {
      bestDistance = d;
      best = n;
    }
  }
  return best;
}

GraphPath PathGraph::FindPath(int from, int to) const {
  GraphPath path;
  if (!Has(from) || !Has(to)) {
    Log::Warningf("PathGraph: no node {}", Has(from) ? to : from);
    return path;
  }
  std::unordered_map<int, float> cost;
  std::unordered_map<int, int> previous;
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  cost[from] = 0.0f;
  open.push({0.0f, from});
  while (!open.empty()) {
    const auto [c, n] = open.top();
    open.pop();
    // Costs are never negative, so the target's cost is final once it is popped.
    if (n == to) break;
    // A cheaper route pushes a second entry instead of updating the first; the outdated one is
    // dropped here.
    if (c > cost[n]) continue;
    const GraphNode& node = nodes_.at(n);
    for (int next : node.links) {
      const float nc = c + Vector3::Distance(node.position, nodes_.at(next).position);
      auto it = cost.find(next);
      if (it == cost.end() || nc < it->second) {
        cost[next] = nc;
        previous[next] = n;
        open.push({nc, next});
      }
    }
  }
  if (!cost.count(to)) {
    Log::Warningf("PathGraph: node {} cannot be reached from node {}", to, from);
    return path;
  }
  // Walks back from the target, hence the reversal below. When from equals to, the path is that
  // single node.
  for (int n = to;; n = previous.at(n)) {
    path.nodes.push_back(n);
    if (n == from) break;
  }
  std::reverse(path.nodes.begin(), path.nodes.end());
  path.points.reserve(path.nodes.size());
  for (int n : path.nodes) path.points.push_back(nodes_.at(n).position);
  return path;
}

std::map<int, int> PathGraph::ReGenerateIDs() {
  std::map<int, int> renumbered;
  int next = 0;
  for (const auto& [n, node] : nodes_) renumbered[n] = next++;
  std::map<int, GraphNode> fresh;
  // Numbers 2, 5, 9 become 0, 1, 2, and links are rewritten by the same table before each node
  // moves.
  for (auto& [n, node] : nodes_) {
    for (int& link : node.links) link = renumbered.at(link);
    fresh[renumbered.at(n)] = std::move(node);
  }
  nodes_ = std::move(fresh);
  return renumbered;
}

namespace {
std::shared_ptr<PathGraph>& CurrentGraph() {
  // Holds shared ownership, so the graph stays alive until another is set.
  static std::shared_ptr<PathGraph> graph;
  return graph;
}
}  // namespace

std::shared_ptr<PathGraph> PathGraph::Current() { return CurrentGraph(); }

void PathGraph::SetCurrent(std::shared_ptr<PathGraph> graph) { CurrentGraph() = std::move(graph); }

}  // namespace engine::paths

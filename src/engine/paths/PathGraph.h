#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine::paths {

// A shortest path through the graph: the node numbers passed and their positions, from the
// start node to the target node. Empty when there is no path.
struct GraphPath {
  std::vector<int> nodes;
  std::vector<Vector3> points;
  bool Found() const { return !nodes.empty(); }
  float Length() const;
};

// A graph of numbered nodes at world positions with links between them; the cost of a link is
// the distance between its nodes. Walkers follow the shortest path in straight segments.
class PathGraph {
 public:
  // Adds a node under the next free number (one above the highest) and returns the number.
  int AddNode(Vector3 position);
  // Adds a node under `number`; false when the number is negative or taken.
  bool AddNode(int number, Vector3 position);
  // Removes a node and its links; false when there is no such node.
  bool RemoveNode(int number);
  // Links two nodes (both ways unless oneWay); false when either is missing or a == b.
  bool Link(int a, int b, bool oneWay = false);
  bool Has(int number) const { return nodes_.count(number) != 0; }
  // The node's position (zero for an unknown node).
  Vector3 Position(int number) const;
  std::size_t NodeCount() const { return nodes_.size(); }
  // The node nearest to `p`; -1 for an empty graph.
  int Nearest(Vector3 p) const;

  // The shortest path from `from` to `to`, computed at once. An unknown or unreachable node
  // gives an empty path and a warning line.
  GraphPath FindPath(int from, int to) const;

  // Numbers the nodes 0, 1, 2 … in the order of their current numbers, keeping their links;
  // returns the new number of every old one.
  std::map<int, int> ReGenerateIDs();

  // The graph that walkers of the scene ask (none until one is set).
  static std::shared_ptr<PathGraph> Current();
  static void SetCurrent(std::shared_ptr<PathGraph> graph);

 private:
  struct GraphNode {
    Vector3 position;
    std::vector<int> links;
  };
  std::map<int, GraphNode> nodes_;
};

}  // namespace engine::paths

/*
 * Gives scene tests a booted engine, mover pools and a current path graph, and takes the shared
 * ones down again after each test. The pools and the current graph are reached through static
 * calls, so what one test left there would otherwise be seen by the next.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/ObjPool.h"
#include "economy/OVCustomer.h"
#include "engine/paths/PathGraph.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "scene/effects/ParticleControll.h"
#include "scene/figures/CustomerAni.h"
#include "scene/figures/CustomerManager.h"
#include "scene/figures/SceneCustomer.h"
#include "support/harness/Harness.h"

namespace scene_test {

// A bare scene with the mover pools and a two-node path graph 10 units long; figures are
// plain holders with their animation switch.
class SceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.RegisterScene("Empty", 0, [](engine::Scene&) {});
    // A failed boot ends SetUp here and skips the test body, but TearDown still runs, with graph
    // still null.
    ASSERT_TRUE(harness.Boot("Empty"));
    Orvane::CustomerManager::Init();
    graph = std::make_shared<engine::paths::PathGraph>();
    graph->AddNode(0, {0, 0, 0});
    graph->AddNode(1, {10, 0, 0});
    graph->Link(0, 1);
    engine::paths::PathGraph::SetCurrent(graph);
  }
  void TearDown() override {
    engine::paths::PathGraph::SetCurrent(nullptr);
    Orvane::CustomerManager::Clear();
    Orvane::ObjPool::Clear();
  }

  Orvane::SceneCustomer* Figure() {
    engine::Node* n = harness.GetEngine().ActiveScene()->CreateRoot("Figure");
    auto* ani = n->AddComponent<Orvane::CustomerAni>();
    auto* figure = n->AddComponent<Orvane::SceneCustomer>();
    // The figure gets its animation switch by hand, as no prefab wires it here.
    figure->m_customerAni = ani;
    return figure;
  }
  // Both times are in milliseconds: the time already spent, then the full length of the step.
  static Orvane::CustomerPtr Visitor(float cur, float max) {
    return std::make_shared<Orvane::OVCustomer>(cur, max);
  }
  // A frame of `seconds` of game time.
  void Frame(float seconds) { harness.GetEngine().RunFrame(seconds); }

  testing_support::Harness harness;
  std::shared_ptr<engine::paths::PathGraph> graph;
};

}  // namespace scene_test

/*
 * Checks the visitors' figures: the pose and trail for what they are doing, the moods they show,
 * their return to the pool, and the typed events of the scene. Most tests start from FullFigure,
 * which gives a figure from the base fixture an animated look and a speed-up trail, then change
 * what the figure does and read its animation player, trail or mood. The pool test registers
 * prefabs and takes its figure from the pool instead. Listeners sit in a static event centre
 * shared by all tests, so teardown empties it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "SceneFixture.h"
#include "core/EventCenter.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "scene/SceneEvents.h"

namespace {

using Orvane::SceneCustomer;
using RoleMoveType = Orvane::SceneCustomer::RoleMoveType;
using Mood = Orvane::SceneCustomer::RoleExpressionType;
using scene_test::SceneFixture;

class FiguresTest : public SceneFixture {
 protected:
  void TearDown() override {
    Orvane::EventCenter::Clear();
    SceneFixture::TearDown();
  }
  // A figure with a look that has every clip and a speed-up trail.
  SceneCustomer* FullFigure() {
    SceneCustomer* figure = Figure();
    engine::Node* look = figure->node().CreateChild("Look");
    auto* player = look->AddComponent<engine::animation::AnimationPlayer>();
    // The names have to match the clips the figure's states ask for, since the tests compare
    // CurrentState with them.
    for (const char* name : {"idle", "walk", "car", "horse", "wheel", "coaster"}) {
      auto clip = std::make_shared<engine::animation::AnimationClip>();
      clip->name = name;
      player->AddClip(clip);
    }
    engine::Node* trail = figure->node().CreateChild("SpeedUp");
    engine::particles::EmitterSettings s;
    // The trail neither plays by itself nor starts active, so whatever a test sees of it was
    // switched on by the figure.
    s.playOnAwake = false;
    trail->AddComponent<engine::particles::ParticleEmitter>(s);
    figure->m_customerAni->speedUpEffect = trail->AddComponent<Orvane::ParticleControll>();
    trail->SetActive(false);
    return figure;
  }
  engine::animation::AnimationPlayer* Player(SceneCustomer* figure) {
    return figure->node().Find("Look")->GetComponent<engine::animation::AnimationPlayer>();
  }
};

TEST_F(FiguresTest, EveryRideHasItsClipAndAnUnknownRideSitsTheFigureDown) {
  SceneCustomer* figure = FullFigure();
  // The unknown ride falls back to the car clip. As the map runs in key order it comes right after
  // the coaster, so "car" cannot be left over from the ride before.
  const std::map<std::string, std::string> clips = {{"101001", "car"},
                                                    {"101002", "horse"},
                                                    {"101003", "wheel"},
                                                    {"101004", "coaster"},
                                                    {"999999", "car"}};
  for (const auto& [park, clip] : clips) {
    figure->SetFlyCar(park);
    EXPECT_EQ(Player(figure)->CurrentState(), clip) << park;
    EXPECT_EQ(figure->moveType, RoleMoveType::InThePlay);
    EXPECT_EQ(figure->sceneID, park);
  }
  // Looking the ride up with operator[] would have put an empty entry into this shared map.
  EXPECT_EQ(Orvane::CustomerAni::animMap().count("999999"), 0u) << "an unknown ride adds nothing";
}

TEST_F(FiguresTest, OnlyWalkingFiguresShowTheSpeedUpTrailAndLoseItAtOnce) {
  SceneCustomer* figure = FullFigure();
  Orvane::CustomerAni* ani = figure->m_customerAni;
  engine::Node& trail = ani->speedUpEffect->node();
  // Walking makes the trail's node active, but its particles play only while UpdateState is told
  // true.
  figure->SetCustomerAni_Walk();
  EXPECT_TRUE(trail.ActiveSelf());
  ani->UpdateState(false);
  EXPECT_FALSE(ani->isPlaying);
  ani->UpdateState(true);
  EXPECT_TRUE(ani->isPlaying);
  EXPECT_TRUE(ani->speedUpEffect->IsPlaying());
  // Standing still hides the trail and clears isPlaying by itself, with no UpdateState(false)
  // needed.
  figure->SetCustomerAni_Ilde();
  EXPECT_FALSE(trail.ActiveSelf());
  EXPECT_FALSE(ani->isPlaying);
  ani->UpdateState(true);
  EXPECT_FALSE(ani->isPlaying) << "a standing figure shows no trail";
  // Walks with a playing trail again, so the ride that follows has something to switch off.
  figure->SetCustomerAni_Walk();
  ani->UpdateState(true);
  figure->SetFlyCar("101002");
  EXPECT_FALSE(trail.ActiveSelf());
  EXPECT_EQ(Player(figure)->Enabled(), false) << "a still pose needs no player";
}

TEST_F(FiguresTest, WalkingFiguresNeverShowAMoodAndOthersRollAtMostEveryTenSeconds) {
  SceneCustomer* figure = FullFigure();
  int bubbles = 0;
  engine::Connection counting = Orvane::EventCenter::AddListener<SceneCustomer*>(
      Orvane::EGameEvent::RoleExpressionsEffect, [&](SceneCustomer* const&) { ++bubbles; });
  figure->SetMoveType(RoleMoveType::Move);
  for (int i = 0; i < 2000; ++i) figure->UpDateRoleExpression(0.5f);
  EXPECT_EQ(bubbles, 0);
  figure->SetMoveType(RoleMoveType::QueueUp);
  // 2000 steps of 0.5 s make 1000 s, and one roll per ten seconds gives the limit of 100. With one
  // roll in seven showing a mood, the chance of none at all is about two in ten million.
  for (int i = 0; i < 2000; ++i) figure->UpDateRoleExpression(0.5f);
  // 100 rolls in 1000 s, about one in seven shows a mood.
  EXPECT_GT(bubbles, 0);
  EXPECT_LE(bubbles, 100);
}

TEST_F(FiguresTest, MoodsFollowWhatTheFigureIsDoing) {
  SceneCustomer* figure = FullFigure();
  std::map<Mood, int> seen;
  const auto roll = [&](RoleMoveType type, const std::string& park) {
    seen.clear();
    figure->moveType = type;
    figure->sceneID = park;
    // 400 rolls are enough for each mood with a fair share to turn up; the map ends up with one
    // entry per mood seen.
    for (int i = 0; i < 400; ++i) ++seen[figure->SetExpressionType()];
  };
  roll(RoleMoveType::InThePlay, "101001");
  // The size is read first because seen[...] adds an entry for a mood that never came up.
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_GT(seen[Mood::Emesia], 0);
  EXPECT_GT(seen[Mood::Giddy], 0);
  roll(RoleMoveType::InThePlayEnd, "101003");
  EXPECT_GT(seen[Mood::Praise], 0);
  EXPECT_GT(seen[Mood::Laugh], 0);
  EXPECT_EQ(seen.size(), 2u);
  roll(RoleMoveType::QueueUp, "");
  // The bounds hold rage between one eighth and three eighths of the 400 rolls, wide enough for
  // chance.
  EXPECT_GT(seen[Mood::Rage], 50);
  EXPECT_LT(seen[Mood::Rage], 150);
  // Uses count, which, unlike seen[...], adds no entry.
  EXPECT_EQ(seen.count(Mood::Emesia), 0u);
  roll(RoleMoveType::Watch, "");
  EXPECT_EQ(seen[Mood::nil], 400);
}

TEST_F(FiguresTest, AReturnedFigureGoesBackToItsPoolUnderTheMoversRoot) {
  // Stands in for the customer's prefab. The figure and its animation component share one node and
  // are joined by hand, as nothing else in this holder links them.
  engine::Resources::RegisterPrefab("Objs/Customer", [] {
    auto holder = std::make_unique<engine::Node>("Customer");
    auto* ani = holder->AddComponent<Orvane::CustomerAni>();
    holder->AddComponent<SceneCustomer>()->m_customerAni = ani;
    return holder;
  });
  engine::Resources::RegisterPrefab("Objs/106001",
                                    [] { return std::make_unique<engine::Node>("1"); });
  // Registers Objs/106002 to Objs/106006, so that with the one above six numbered prefabs can be
  // found.
  for (int i = 2; i <= 6; ++i)
    engine::Resources::RegisterPrefab("Objs/10600" + std::to_string(i),
                                      [] { return std::make_unique<engine::Node>("n"); });
  auto* figure = Orvane::ObjPool::FastGetCustomer<SceneCustomer>();
  ASSERT_NE(figure, nullptr);
  engine::Node* seat = harness.GetEngine().ActiveScene()->CreateRoot("Ride");
  // Hangs the figure under a ride, so its return has to take it out of there first.
  figure->node().SetParent(seat, false);
  figure->DestroyObj();
  EXPECT_EQ(figure->node().Parent(), Orvane::CustomerManager::Root());
  EXPECT_FALSE(figure->node().ActiveSelf());
  // The ride going away leaves the figure in its pool.
  engine::Node::Destroy(seat);
  // Runs a frame so the ride's destruction is carried through before the pool is looked at.
  Frame(0.02f);
  EXPECT_EQ(Orvane::ObjPool::IdleCount("Customer"), 1u);
  // The same pointer comes back: the pool hands out the returned figure again instead of building
  // another.
  EXPECT_EQ(Orvane::ObjPool::FastGetCustomer<SceneCustomer>(), figure);
}

TEST_F(FiguresTest, SceneEventsCarryTheirDeclaredArgumentLists) {
  int numbers = 0;
  engine::Connection counting = Orvane::EventCenter::AddListener<engine::Vector3, std::string, int>(
      Orvane::EGameEvent::WaveNumbersEffectPlay,
      [&](const engine::Vector3&, const std::string& text, const int& id) {
        EXPECT_EQ(text, "12K");
        EXPECT_EQ(id, 103001);
        ++numbers;
      });
  // The text is passed as a std::string, the type the listener's list names, not as a bare
  // literal.
  Orvane::RaiseSceneEvent<Orvane::EGameEvent::WaveNumbersEffectPlay>(engine::Vector3{1, 2, 3},
                                                                     std::string("12K"), 103001);
  EXPECT_EQ(numbers, 1);
  // A listener with another argument list is refused instead of meeting a broadcast in play.
  const auto wrongList = [] {
    engine::Connection wrong = Orvane::EventCenter::AddListener<engine::Vector3, std::string>(
        Orvane::EGameEvent::WaveNumbersEffectPlay,
        [](const engine::Vector3&, const std::string&) {});
  };
  // The call sits in a lambda because the commas between its template arguments would split the
  // macro's own arguments. The exception comes from AddListener, before anything is raised.
  EXPECT_THROW(wrongList(), Orvane::ListenerException);
}

}  // namespace

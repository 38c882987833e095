// The event center and controller messages sit on hot paths of the scene (a floating number per
// ticket, a message per tap), so their per-call cost is measured here.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ControllerClassRegistry.h"
#include "core/ControllerManager.h"
#include "core/EventCenter.h"
#include "core/NativeControllerActivator.h"
#include "engine/math/Vector3.h"

namespace {

// A listener whose result can be read afterwards, so that delivery has a visible effect. With the
// text "1.2K" and the value 7, each call adds 4 + 7 = 11.
struct Sink : engine::Trackable {
  long long total = 0;
  void OnWave(const engine::Vector3& /*position*/, const std::string& text, int value) {
    total += static_cast<long long>(text.size()) + value;
  }
};

void BM_EventCenterBroadcast(benchmark::State& state) {
  Orvane::EventCenter::Clear();
  // Each sink is allocated on its own, so the address given to the event center stays valid when
  // the vector grows.
  std::vector<std::unique_ptr<Sink>> sinks;
  // Declared after the sinks and therefore destroyed before them, while the listeners it was made
  // for still exist.
  engine::Connections listening;
  for (int i = 0; i < state.range(0); ++i) {
    sinks.push_back(std::make_unique<Sink>());
    listening += Orvane::EventCenter::AddListener(Orvane::EGameEvent::WaveNumbersEffectPlay,
                                                  sinks.back().get(), &Sink::OnWave);
  }
  const std::string text = "1.2K";
  for (auto _ : state) {
    Orvane::EventCenter::Broadcast(Orvane::EGameEvent::WaveNumbersEffectPlay,
                                   engine::Vector3{1.0f, 2.0f, 3.0f}, text, 7);
  }
  // front() needs at least one sink, so the registered arguments must stay at 1 or more.
  benchmark::DoNotOptimize(sinks.front()->total);
  Orvane::EventCenter::Clear();
}
BENCHMARK(BM_EventCenterBroadcast)->Arg(1)->Arg(8);

class BenchCtr : public Orvane::GeneralController {
 public:
  // The name given here is the one SendMessage must use; the two numbers sent with it arrive as
  // type and value.
  BenchCtr() : GeneralController("BenchCtr") { OnMessage("Tick", &BenchCtr::Tick); }
  long long total = 0;

 private:
  void Tick(int type, int value) { total += type + value; }
};

void BM_ControllerMessage(benchmark::State& state) {
  Orvane::ControllerClassRegistry::Register<BenchCtr>("Orvane", "BenchCtr");
  auto& manager = Orvane::ControllerManager::Instance();
  manager.Clean();
  manager.RegisterModuleActivator(
      std::make_shared<Orvane::NativeControllerActivator>("Orvane", "Assembly-CSharp"));
  // The cast relies on the registration above, which ties this name to BenchCtr. The pointer is
  // last used before the closing Clean.
  auto* controller = static_cast<BenchCtr*>(manager.CreateController("BenchCtr"));
  for (auto _ : state) manager.SendMessage("BenchCtr", "Tick", {5, 3});
  benchmark::DoNotOptimize(controller->total);
  manager.Clean();
}
BENCHMARK(BM_ControllerMessage);

}  // namespace

BENCHMARK_MAIN();

/*
 * Links the game's events and messages to the task model. Spent gold and finished boats arrive
 * through subscriptions, other ticks as "Tick" messages, and they all pass through Tick into the
 * model. The model and the subscriptions live from Create to Release.
 */
#include "features/tasks/TaskCtr.h"

#include "core/ControllerClassRegistry.h"
#include "core/ui/UIManager.h"
#include "data/BigNumber.h"
#include "data/UserGameData.h"
#include "economy/GlobalEvent.h"
#include "engine/core/Log.h"

namespace Orvane {

namespace {

// Gold is written as its full number without a unit, for the log only.
std::string ArgText(const engine::Value& arg) {
  if (const BigNumber* gold = arg.Get<BigNumber>()) return gold->ToStringWithoutUnit();
  return arg.ToString();
}

}  // namespace

TaskCtr::TaskCtr() : GeneralController("TaskCtr") { OnMessage("Tick", &TaskCtr::Tick); }

TaskCtr::~TaskCtr() { Unsubscribe(); }

void TaskCtr::RegisterClass() { ControllerClassRegistry::Register<TaskCtr>("Orvane", "TaskCtr"); }

void TaskCtr::Create(const engine::Value& args) {
  GeneralController::Create(args);
  m_model = std::make_unique<TaskModel>();
  // Drops earlier subscriptions first, so that a repeated Create does not count an event twice.
  Unsubscribe();
  m_goldToken = UserGameData::OnGoldSpent.Add([this](const BigNumber& gold) { OnGoldSpent(gold); });
  m_boatToken = GlobalEvent::OnBoatFinished.Add([this] { OnBoatFinished(); });
}

void TaskCtr::Release() {
  // Handlers go before the model they feed.
  Unsubscribe();
  m_model.reset();
  GeneralController::Release();
}

void TaskCtr::Unsubscribe() {
  m_goldToken.Disconnect();
  m_boatToken.Disconnect();
}

void TaskCtr::Show(const engine::Value& arg) {
  GeneralController::Show(arg);
  if (!m_model) return;
  UIManager::Instance().OpenWindow(kWindow, engine::Value::Of(this));
}

void TaskCtr::Tick(int type, const engine::Value& arg) {
  const auto taskType = static_cast<TaskType>(type);
  const std::string text = ArgText(arg);
  engine::Log::Debug("Tick:" + std::string(TaskTypeName(taskType)) + "-" + text + " " + text);
  if (!m_model) return;
  // A missing argument becomes an empty list, which the model's handlers test for, instead of a
  // list holding an empty value.
  if (arg.IsNone()) {
    m_model->Tick(taskType, {});
  } else {
    m_model->Tick(taskType, {arg});
  }
}

void TaskCtr::OnGoldSpent(const BigNumber& gold) {
  Tick(static_cast<int>(TaskType::goldCounter), engine::Value::Of(gold));
}

void TaskCtr::OnBoatFinished() { Tick(static_cast<int>(TaskType::finishBoat), {}); }

}  // namespace Orvane

#pragma once

#include <memory>

#include "core/GeneralController.h"
#include "engine/core/Connection.h"
#include "features/tasks/TaskModel.h"

namespace Orvane {

class BigNumber;

// The task system's controller ("TaskCtr", made at start-up). "Show" opens the task window
// "Home/TaskWindow"; "Tick" [type, arg] raises the counter of a task type. Besides the ads
// (which send "Tick" when a rewarded video paid out), it counts the events the tasks measure
// where they happen: every boat that finished unloading and every gold spent.
class TaskCtr : public GeneralController {
 public:
  static constexpr const char* kWindow = "Home/TaskWindow";

  TaskCtr();
  ~TaskCtr() override;

  static void RegisterClass();

  void Create(const engine::Value& args) override;
  void Release() override;

  // Writes "Tick:" + the type's name + the argument to the debug log, then counts it.
  void Tick(int type, const engine::Value& arg);

  // The model exists from Create to Release.
  TaskModel& Model() { return *m_model; }
  bool HasModel() const { return m_model != nullptr; }

 protected:
  void Show(const engine::Value& arg) override;

 private:
  void OnGoldSpent(const BigNumber& gold);
  void OnBoatFinished();
  void Unsubscribe();

  std::unique_ptr<TaskModel> m_model;
  engine::Connection m_goldToken;
  engine::Connection m_boatToken;
};

}  // namespace Orvane

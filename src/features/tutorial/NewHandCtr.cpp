/*
 * Links the model's step queue to the event center. AddToShow feeds the queue, the model calls
 * back when a step reaches its head, and Show broadcasts that step. AddToShow and Finish use the
 * model directly, so Create has to come first.
 */
#include "features/tutorial/NewHandCtr.h"

#include "core/ControllerClassRegistry.h"
#include "core/EventCenter.h"
#include "game/KTGameCtr.h"
#include "services/UMManager.h"

namespace Orvane {

NewHandCtr::NewHandCtr() : GeneralController("NewHandCtr") {}

NewHandCtr::~NewHandCtr() = default;

void NewHandCtr::RegisterClass() {
  ControllerClassRegistry::Register<NewHandCtr>("Orvane", "NewHandCtr");
}

NewHandCtr* NewHandCtr::Of(const KTGameCtr& game) {
  return dynamic_cast<NewHandCtr*>(game.newHandCtr);
}

void NewHandCtr::Create(const engine::Value& args) {
  m_model = std::make_unique<NewHandModel>();
  m_model->OnShowNewhand = [this](const NewHandNObj& entry) { Show(entry); };
  GeneralController::Create(args);
}

void NewHandCtr::Release() {
  // The callback captures this controller, so it is cut before the model goes.
  if (m_model) m_model->OnShowNewhand = nullptr;
  m_model.reset();
  GeneralController::Release();
}

void NewHandCtr::Show(const NewHandNObj& entry) {
  if (!m_model->IsCurIDNewHand(entry.ID)) {
    EventCenter::Broadcast<int, bool>(EGameEvent::NewHand, entry.ID, true);
  }
  GeneralController::Show(engine::Value{});
}

void NewHandCtr::AddToShow(int step) { m_model->Show(step); }

void NewHandCtr::Finish(int step) {
  // The hide event goes out before the model moves on, because Finish may announce the next step
  // at once. In the other order the hint window would already hold the new step and ignore this
  // hide.
  EventCenter::Broadcast<int, bool>(EGameEvent::NewHand, step, false);
  UMManager::Instance().CallUm("NewHand" + NewHandTypeName(step));
  m_model->Finish(step);
}

}  // namespace Orvane

#pragma once

#include <memory>

#include "core/GeneralController.h"
#include "features/tutorial/NewHandModel.h"
#include "features/tutorial/NewHandNObj.h"

namespace Orvane {

class KTGameCtr;

// The tutorial's controller ("NewHandCtr", made at start-up). The scene, the camera input, the
// main page and the bottom bar ask it to show a step when their situation arises (AddToShow)
// and tell it when the player has done what the step asks (Finish); it announces both on the
// event center as EGameEvent::NewHand (step, shown) for the hint window.
//
// Views reach it through the game controller, which keeps it as `KTGameCtr::newHandCtr`:
//
//   if (NewHandCtr* tutorial = NewHandCtr::Of(game)) {
//     if (!tutorial->Model().IsCurIDNewHand(1)) tutorial->AddToShow(1);
//   }
//
// Of() gives nullptr only when the start-up did not create the controller (a broken build).
// The saved record is MasterNewHandData (GameData::MstNewHandData), which the game controller
// reads directly at start.
class NewHandCtr : public GeneralController {
 public:
  NewHandCtr();
  ~NewHandCtr() override;

  static void RegisterClass();
  static NewHandCtr* Of(const KTGameCtr& game);

  void Create(const engine::Value& args) override;
  void Release() override;

  // Announces a step that became the head of the queue, unless it is finished by now.
  void Show(const NewHandNObj& entry);
  void AddToShow(int step);
  void Finish(int step);

  // The model exists from Create to Release.
  NewHandModel& Model() { return *m_model; }
  const NewHandModel& Model() const { return *m_model; }
  bool HasModel() const { return m_model != nullptr; }

 protected:
  using GeneralController::Show;

 private:
  std::unique_ptr<NewHandModel> m_model;
};

}  // namespace Orvane

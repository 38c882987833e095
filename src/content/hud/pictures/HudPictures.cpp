// Writes pictures of the main page in the states a player meets: each tutorial hint, the page
// at the port and at the first park, the settings window and a message.
//   harborland_hud_pictures OUTDIR [--size WIDTHxHEIGHT] [--language zh|en]
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "content/scenes/GameScenes.h"
#include "content/showcase/scene/UiAtlas.h"
#include "core/ControllerManager.h"
#include "core/ui/UIManager.h"
#include "data/BigNumber.h"
#include "data/Encryption.h"
#include "data/GameData.h"
#include "data/MasterNewHandData.h"
#include "data/UserGameData.h"
#include "economy/OVAd.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/input/Screen.h"
#include "engine/platform/Offscreen.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/Storage.h"
#include "engine/ui/Button.h"
#include "features/tutorial/NewHandCtr.h"
#include "game/KTGameCtr.h"
#include "hud/page/KTPage.h"
#include "hud/widgets/MsgWindow.h"
#include "services/Configs.h"
#include "services/Localization.h"
#include "services/ServiceSettings.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One run of the game on a fresh store: the constructor brings it to the open page, the methods
// step and photograph it, and the destructor clears the shared managers and data. Two runs must
// not overlap, since storage, controllers and game data are shared by the whole process.
class Pictures {
 public:
  Pictures(std::filesystem::path out, bool tutorialDone) : out_(std::move(out)) {
    // The new store goes in before the data is reset, and the prepared records before the scene
    // loads, so that the game starts from them.
    engine::Storage::Install(std::make_unique<engine::MemoryStore>());
    Orvane::GameData::Reset();
    if (tutorialDone) {
      engine::Storage::Current().Set("MasterNewHandData0",
                                     R"({"ID":0,"FinishID":"{1,2,3,4,5,6}","IsModify":false})");
      engine::Storage::Current().Set("OVPortData103001",
                                     R"({"PortID":103001,"BoatSpeedLevel":2,"IsModify":false})");
    }
    render_ = std::make_unique<engine::RenderSystem>(engine_, nullptr);
    content::RegisterUiAtlas();
    content::RegisterGameScenes(engine_);
    engine_.LoadScene("Boot");
    // Waits at most 600 frames, ten seconds of game time, for the page. If it doesn't come, Page()
    // stays null, which the callers check before anything else.
    for (int i = 0; i < 600 && !Page(); ++i) engine_.RunFrame(kFrame);
    // The day's sign-in calendar opens by itself (on the game's one-second tick) over a new
    // day's page; these pictures are of the page.
    Seconds(1.2f);
    Orvane::UIManager::Instance().CloseWindow("Common/SignInWindow");
  }
  // The engine is told to quit while the controllers and the data still stand; only then are they
  // cleared for the next run.
  ~Pictures() {
    engine_.NotifyQuit();
    Orvane::ControllerManager::Instance().Clean();
    Orvane::GameData::Reset();
  }

  Orvane::KTPage* Page() const {
    return dynamic_cast<Orvane::KTPage*>(Orvane::UIManager::Instance().GetUI("KTPage"));
  }
  Orvane::KTGameCtr* Game() const {
    return Orvane::ControllerManager::Instance().GetController<Orvane::KTGameCtr>("KTGameCtr");
  }
  // Dereferences Game(), so it may be called only once the game's controller exists.
  Orvane::NewHandCtr* Tutorial() const { return Orvane::NewHandCtr::Of(*Game()); }

  void Seconds(float s) {
    // Steps the game by fixed frames, not by the clock, so a slow machine gets the same count: 0.4
    // s is about 24 frames.
    for (float t = 0; t < s; t += kFrame) engine_.RunFrame(kFrame);
  }
  // Presses a button of the page as a tap would.
  void Press(const std::string& path) {
    // Calls the button's handler directly, without a touch or a hit test. The path is relative to
    // "Maingame", and one that leads to no button does nothing.
    engine::Node* node = Page()->node().Find("Maingame/" + path);
    auto* button = node ? node->GetComponent<engine::ui::Button>() : nullptr;
    if (button) button->onClick.Invoke();
  }
  bool Shot(const std::string& name) {
    const auto path = out_ / (name + ".png");
    const bool ok = engine::platform::RenderOffscreen(path);
    if (ok) engine::Log::Info("wrote " + path.string());
    return ok;
  }

 private:
  std::filesystem::path out_;
  // Declared before render_, which is built on it, so that the renderer is destroyed first.
  engine::Engine engine_;
  std::unique_ptr<engine::RenderSystem> render_;
};

// Walks a new save through the hints by calling the tutorial directly. The steps build on each
// other, so their order matters. `ok &=` keeps going after a failed picture, yet the set still
// reports the failure.
bool TutorialSet(const std::filesystem::path& out) {
  Pictures p(out, false);
  if (!p.Page()) return false;
  Orvane::NewHandCtr* tutorial = p.Tutorial();
  Orvane::KTGameCtr* game = p.Game();
  bool ok = true;
  tutorial->AddToShow(1);
  p.Seconds(0.4f);
  ok &= p.Shot("tutorial-1-tap-at-the-port");
  // The tap hint is finished before the swipe hint is asked for, so the two don't compete for the
  // picture.
  tutorial->Finish(1);
  tutorial->AddToShow(2);
  p.Seconds(0.45f);
  ok &= p.Shot("tutorial-2-swipe-to-the-park");
  // Makes the move that the swipe hint asks of the player. Place 2 is the first park, as place 1
  // is the port.
  game->factoryManager->GoVisitPark(2);
  tutorial->AddToShow(3);
  p.Seconds(0.4f);
  ok &= p.Shot("tutorial-3-tap-at-the-park");
  tutorial->Finish(3);
  tutorial->AddToShow(4);
  p.Seconds(0.45f);
  ok &= p.Shot("tutorial-4-swipe-back");
  game->factoryManager->GoVisitPark(1);
  p.Seconds(0.4f);
  // No hint is asked for by number here; going back to the port is the only step before this
  // picture.
  ok &= p.Shot("tutorial-5-upgrade-the-dock");
  return ok;
}

// Takes all its pictures in one run with the tutorial done, so each inherits the state the earlier
// ones left: gold, place, boosts.
bool PageSet(const std::filesystem::path& out) {
  Pictures p(out, true);
  if (!p.Page()) return false;
  Orvane::KTGameCtr* game = p.Game();
  game->Data().UserGameData().SetGold(Orvane::BigNumber(12480));
  bool ok = true;
  // Goes to the port explicitly, because with the tutorial done the page opens at the first park.
  game->factoryManager->GoVisitPark(1);
  p.Seconds(1.0f);
  ok &= p.Shot("page-at-the-port");
  game->factoryManager->GoVisitPark(2);
  p.Seconds(1.0f);
  ok &= p.Shot("page-at-the-first-park");
  // A new park on offer: the hint that leads there wobbles under the gold.
  game->factoryManager->lockNextPark.Invoke();
  p.Seconds(0.5f);
  ok &= p.Shot("page-new-park-hint");
  // Both boosts taken: the double income's countdown tab and the speed-up's countdown.
  Orvane::Configs::Switch().noAds = true;
  p.Press("BaseUI/Top/TopBar/Left/DoubleAD");
  Orvane::OVAd& ad = *Orvane::KTGameCtr::OVad;
  // Puts the speed-up offer up by hand instead of waiting for one. The fields are set before the
  // event, so listeners that read them find the offer already in place.
  ad.isShow = true;
  ad.curRightAd = 0;
  ad.OnCurRightAdShow.Invoke(true, Orvane::AdScene::PopSpeedUp);
  p.Seconds(1.2f);
  ok &= p.Shot("page-with-the-boosts-on-offer");
  // Takes the offer raised above, so it has to come after that event.
  p.Press("BaseUI/Top/TopBar/Left/SideAD");
  p.Seconds(1.0f);
  ok &= p.Shot("page-with-the-boosts-running");
  Orvane::ControllerManager::Instance().SendMessage("SettingCtr", "Show", {engine::Value("")});
  p.Seconds(0.6f);
  ok &= p.Shot("settings-window");
  // Closed first, so that the settings don't stand behind the message.
  Orvane::UIManager::Instance().CloseWindow("Home/SettingWindow");
  // Only the message is shown; no ad has failed here.
  Orvane::MsgWindow::Show(Orvane::Localization::Instance().GetValue("adFail"));
  p.Seconds(0.5f);
  ok &= p.Shot("message-ad-failed");
  return ok;
}

}  // namespace

// Exit codes: 2 for bad arguments, 1 when a set fails, 0 when both succeed.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: harborland_hud_pictures OUTDIR [--size WIDTHxHEIGHT]\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  // Options come as name and value pairs, so an odd number of arguments after OUTDIR is refused.
  if ((argc - 2) % 2 != 0) {
    std::fprintf(
        stderr, "usage: harborland_hud_pictures OUTDIR [--size WIDTHxHEIGHT] [--language zh|en]\n");
    return 2;
  }
  int width = 540, height = 960;
  std::string language = "en";
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string_view option = argv[i];
    // Both numbers must be read: "720x" yields only one, so it falls through to the error below.
    if (option == "--size" && std::sscanf(argv[i + 1], "%dx%d", &width, &height) == 2) continue;
    if (option == "--language" &&
        (std::string_view(argv[i + 1]) == "zh" || std::string_view(argv[i + 1]) == "en")) {
      language = argv[i + 1];
      continue;
    }
    std::fprintf(stderr, "bad option %s %s\n", argv[i], argv[i + 1]);
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  // Seeded once for both sets, so the second goes on from where the first left the sequence;
  // changing the frames of the first can change the second's pictures.
  engine::Random::Seed(11);
  Orvane::Encryption::DeclareSettings();
  Orvane::DeclareServiceSettings();
  content::DeclareGameSettings();
  engine::Json channel = engine::Json::parse(R"({"Channel":{"showPrivacy":false}})");
  channel["Channel"]["LocalizeType"] = language == "zh" ? "zhOnly" : "enOnly";
  engine::Settings::Set("channel", channel);
  engine::input::Screen::SetSize(width, height);
  // The first run is destroyed when TutorialSet returns, before PageSet starts its own. If the
  // first set fails, the second isn't taken.
  const bool ok = TutorialSet(out) && PageSet(out);
  return ok ? 0 : 1;
}

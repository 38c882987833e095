/*
 * Checks how the controller manager creates controllers by name and delivers messages to them.
 * Registered activators look a name up in the class registry. Messages sent before a controller
 * exists are stored and replayed after its Create, and later ones are handled at once. ProbeCtr
 * writes each call it receives to a shared list, which the tests compare as a whole, so order and
 * arguments are checked together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ControllerClassRegistry.h"
#include "core/ControllerDefine.h"
#include "core/ControllerManager.h"
#include "core/NativeControllerActivator.h"
#include "engine/core/Log.h"

namespace {

using Orvane::ControllerClassRegistry;
using Orvane::ControllerManager;
using Orvane::GeneralController;
using Orvane::MessageArgs;
using Orvane::NativeControllerActivator;

// Shared by the whole file because the manager builds the controllers itself, and the calls made
// during creation happen before a test has a pointer to one.
std::vector<std::string> g_calls;

// Binds three messages to methods with typed parameters, so the manager's argument conversion
// shows in the recorded text. The overrides record the remaining routes.
class ProbeCtr : public GeneralController {
 public:
  ProbeCtr() : GeneralController("ProbeCtr") {
    OnMessage("Tick", &ProbeCtr::Tick);
    OnMessage("ClickScreen", &ProbeCtr::ClickScreen);
    OnMessage("Named", &ProbeCtr::Named);
  }
  void Create(const engine::Value& args) override {
    g_calls.push_back("Create:" + args.ToString());
  }
  void Release() override {
    g_calls.push_back("Release");
    GeneralController::Release();
  }

 protected:
  void Show(const engine::Value& arg) override {
    g_calls.push_back("Show:" + (arg.IsNone() ? std::string("none") : arg.ToString()));
  }
  // Receives messages that have no bound handler, with their arguments unconverted; only their
  // number is recorded.
  void OnModuleMessage(const std::string& msg, const MessageArgs& args) override {
    g_calls.push_back("Module:" + msg + "/" + std::to_string(args.size()));
  }

 private:
  void Tick(int type, int value) {
    g_calls.push_back("Tick:" + std::to_string(type) + "," + std::to_string(value));
  }
  void ClickScreen() { g_calls.push_back("ClickScreen"); }
  void Named(const std::string& text, float ratio, bool flag) {
    // The ratio is written as whole tenths, so 0.5 becomes "5" and no float formatting enters the
    // comparison.
    g_calls.push_back("Named:" + text + "," + std::to_string(static_cast<int>(ratio * 10)) + "," +
                      (flag ? "T" : "F"));
  }
};

// Registered as a controller class but not a GeneralController.
class NotAController : public Orvane::ControllerBase {};

class ControllerManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls.clear();
    ControllerClassRegistry::Register<ProbeCtr>("Orvane", "ProbeCtr");
    // The same class under a second namespace and name, which the "Orvane" activator cannot
    // resolve.
    ControllerClassRegistry::Register<ProbeCtr>("Common", "CommonOnly");
    ControllerClassRegistry::Register<NotAController>("Orvane", "Plain");
    // The manager is a singleton, so leftovers are dropped first. Clean removes the activators too
    // and therefore has to come before they are registered.
    manager().Clean();
    manager().RegisterModuleActivator(
        std::make_shared<NativeControllerActivator>("Orvane", "Assembly-CSharp"));
    manager().RegisterModuleActivator(
        std::make_shared<NativeControllerActivator>("Common", "Assembly-CSharp"));
  }
  void TearDown() override { manager().Clean(); }
  static ControllerManager& manager() { return ControllerManager::Instance(); }
};

TEST_F(ControllerManagerTest, QualifiedNameJoinsNamespaceClassAndAssembly) {
  EXPECT_EQ(ControllerClassRegistry::QualifiedName("Orvane", "KTGameCtr", "Assembly-CSharp"),
            "Orvane.KTGameCtr, Assembly-CSharp");
  EXPECT_EQ(Orvane::ControllerDefine::kOrvaneControllers[0], "KTGameCtr");
}

TEST_F(ControllerManagerTest, StoredMessagesAreDeliveredAfterCreateInOrderAndKept) {
  // No controller exists yet, so this and the next message are stored, and nothing is created or
  // called.
  manager().ShowController("ProbeCtr", engine::Value("a"));
  manager().SendMessage("ProbeCtr", "Tick", {5, 9});
  EXPECT_FALSE(manager().HasController("ProbeCtr"));
  EXPECT_TRUE(g_calls.empty());

  GeneralController* made = manager().CreateController("ProbeCtr", 7);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Name(), "ProbeCtr");
  // Create runs first with its own argument, then the stored messages follow in the order they
  // were sent.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Create:7", "Show:a", "Tick:5,9"}));
  ASSERT_NE(manager().CachedMessages("ProbeCtr"), nullptr);
  // Replaying does not empty the store: both messages are still there.
  EXPECT_EQ(manager().CachedMessages("ProbeCtr")->size(), 2u);

  // An existing controller handles at once and nothing more is stored.
  g_calls.clear();
  manager().SendMessage("ProbeCtr", "ClickScreen");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"ClickScreen"}));
  EXPECT_EQ(manager().CachedMessages("ProbeCtr")->size(), 2u);
}

TEST_F(ControllerManagerTest, DispatchConvertsArgumentsAndRoutesUnknownMessages) {
  manager().CreateController("ProbeCtr");
  g_calls.clear();
  manager().SendMessage("ProbeCtr", "Named", {"x", "0.5", 1});
  // Arguments are converted to the handler's parameter types: "12" is parsed to 12 and 3.9 is cut
  // to 3. In the call above, "0.5" becomes a float and 1 becomes true.
  manager().SendMessage("ProbeCtr", "Tick", {"12", 3.9f});
  manager().ShowController("ProbeCtr");
  manager().SendMessage("ProbeCtr", "Missing", {1, 2, 3});
  // Showing without an argument passes an empty value, recorded as "none", and the unbound message
  // arrives with its 3 arguments.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Named:x,5,T", "Tick:12,3", "Show:none",
                                               "Module:Missing/3"}));
}

TEST_F(ControllerManagerTest, WrongArgumentCountIsLoggedAndNotCalled) {
  manager().CreateController("ProbeCtr");
  g_calls.clear();
  engine::LogCapture log;
  // Tick takes two integers; with one argument the handler is skipped, not called with a default
  // for the other.
  manager().SendMessage("ProbeCtr", "Tick", {1});
  EXPECT_TRUE(g_calls.empty());
  EXPECT_TRUE(log.Contains("message Tick takes 2 argument(s) but was sent 1"));
}

TEST_F(ControllerManagerTest, CreationFailuresAreLoggedAndReturnNothing) {
  engine::LogCapture log;
  ASSERT_NE(manager().CreateController("ProbeCtr"), nullptr);
  g_calls.clear();
  // Creating a name that already exists returns null, not the existing controller, and calls
  // nothing on it.
  EXPECT_EQ(manager().CreateController("ProbeCtr"), nullptr);
  EXPECT_TRUE(log.Contains("The Module<ProbeCtr> Has Existed!"));
  EXPECT_TRUE(g_calls.empty());
  EXPECT_EQ(manager().CreateController("Nobody"), nullptr);
  EXPECT_TRUE(log.Contains("模块Nobody实例化失败!"));
  // This class is registered, but it is not a GeneralController, so it fails with the same line as
  // an unknown name.
  EXPECT_EQ(manager().CreateController("Plain"), nullptr);
  EXPECT_TRUE(log.Contains("模块Plain实例化失败!"));

  // A controller the build may not have yet is the same line at warning level.
  log.Clear();
  EXPECT_EQ(manager().CreateController("Later", {}, Orvane::ControllerManager::Absence::Warning),
            nullptr);
  // The warning level applies to the one call that asked for it; this call uses the default and
  // logs an error.
  EXPECT_EQ(manager().CreateController("Nobody"), nullptr);
  const std::vector<engine::LogLine> lines = log.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "模块Later实例化失败!");
  EXPECT_EQ(lines[0].level, engine::LogLevel::Warning);
  EXPECT_EQ(lines[1].level, engine::LogLevel::Error);
}

TEST_F(ControllerManagerTest, ActivatorsAreAskedInOrderWithoutDuplicates) {
  // "CommonOnly" exists only in "Common": the second activator finds it.
  EXPECT_NE(manager().CreateController("CommonOnly"), nullptr);
  auto activator = std::make_shared<NativeControllerActivator>("Other", "Assembly-CSharp");
  manager().RegisterModuleActivator(activator);
  manager().RegisterModuleActivator(activator);
  // Two activators come from SetUp and "Other" counts once, although the same pointer was
  // registered twice.
  EXPECT_EQ(manager().ActivatorCount(), 3u);
}

TEST_F(ControllerManagerTest, GetControllerNeverCreatesAndCleanReleases) {
  // Looking up a missing controller gives null and leaves the manager as it was, as the next check
  // confirms.
  EXPECT_EQ(manager().GetController("ProbeCtr"), nullptr);
  EXPECT_FALSE(manager().HasController("ProbeCtr"));
  manager().CreateController("ProbeCtr");
  EXPECT_NE(manager().GetController<ProbeCtr>("ProbeCtr"), nullptr);
  g_calls.clear();
  manager().Clean();
  // Clean releases the controller once, then the checks below find the controllers, activators and
  // stored messages all gone.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"Release"}));
  EXPECT_FALSE(manager().HasController("ProbeCtr"));
  EXPECT_EQ(manager().ActivatorCount(), 0u);
  EXPECT_EQ(manager().CachedMessages("ProbeCtr"), nullptr);
}

}  // namespace

/*
 * Checks how an engine makes, ranks, finds and destroys its extensions, and how the lists that
 * name them behave. The Noting extensions and the logging scripts write to one shared list,
 * ScriptEvents(), and the tests compare it with the expected order. Because that list is not tied
 * to an engine, it is cleared before the part being measured. The last tests pin the order of the
 * app's own list and of the hooks that follow from it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/Extensions.h"
#include "base/Errors.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineExtension.h"
#include "platform/testing/EngineTest.h"
#include "tests/platform/engine/ScriptLog.h"

namespace Platform::Testing {
namespace {

using Events = std::vector<std::string>;

// Notes its life and its hooks in ScriptEvents() as "<name>.<what>".
class Noting : public EngineExtension {
 public:
  // A Layout hook now, and one more on request (later than another extension's).
  void AddLateHook() {
    AddPhaseHook(Phase::Layout, name_ + " late", [this] { Note("late"); });
  }

 protected:
  explicit Noting(std::string name) : name_(std::move(name)) {
    Note("made");
    AddPhaseHook(Phase::Layout, name_, [this] { Note("layout"); });
  }
  ~Noting() override { Note("destroyed"); }

  void Note(std::string_view what) { ScriptEvents().push_back(name_ + "." + std::string(what)); }

 private:
  std::string name_;
};

class First final : public Noting {
 public:
  // The lists take the name from the type, with no instance needed: the subset test lists Unlisted
  // without making one. The constructor repeats the same word for the events and hook labels.
  static constexpr std::string_view kName = "First";
  First() : Noting("First") {}
};

class Second final : public Noting {
 public:
  static constexpr std::string_view kName = "Second";
  Second() : Noting("Second") {}
};

class Failing final : public EngineExtension {
 public:
  static constexpr std::string_view kName = "Failing";
  // Thrown from the constructor, so no Failing object ever exists and the engine has only the
  // extensions made before it to take back.
  Failing() { throw std::runtime_error("cannot start"); }
};

class Unlisted final : public EngineExtension {
 public:
  static constexpr std::string_view kName = "Unlisted";
};

// Second is listed before First: the list's order is the one that counts.
class Extensions : public EngineTest {
 protected:
  Extensions() : EngineTest({ExtensionEntry::Of<Second>(), ExtensionEntry::Of<First>()}) {}
  void SetUp() override {
    // Clearing comes first because the engine is made in EngineTest::SetUp, and the two made
    // events it leaves are what AreMadeInTheListsOrderAndFoundByType reads.
    ScriptEvents().clear();
    EngineTest::SetUp();
  }
};

TEST_F(Extensions, HooksOfOnePhaseRunInTheListsOrderThenPlainHooks) {
  // Registered before First's late hook, yet expected after it: rank decides first, and a hook
  // that belongs to no extension runs behind the ranked ones.
  auto plain =
      World().AddPhaseHook(Phase::Layout, "plain", [] { ScriptEvents().push_back("plain"); });
  World().Extension<First>().AddLateHook();  // added last, still ranked with First
  EXPECT_EQ(World().PhaseHookNames(Phase::Layout),
            (Events{"Second", "First", "First late", "plain"}));
  ScriptEvents().clear();
  Step();
  EXPECT_EQ(ScriptEvents(), (Events{"Second.layout", "First.layout", "First.late", "plain"}));
}

TEST_F(Extensions, AreMadeInTheListsOrderAndFoundByType) {
  EXPECT_EQ(ScriptEvents(), (Events{"Second.made", "First.made"}));
  EXPECT_EQ(World().ExtensionNames(), (Events{"Second", "First"}));
  EXPECT_EQ(World().Extension<First>().Rank(), 1u);
  EXPECT_EQ(&World().Extension<Second>().Owner(), &World());
  EXPECT_EQ(World().FindExtension<Unlisted>(), nullptr);
  EXPECT_THROW(World().Extension<Unlisted>(), Base::InvalidOperationException);
}

TEST(ExtensionEngine, ExtensionsGoInReverseOrderAfterTheScripts) {
  ScriptEvents().clear();
  {
    EngineOptions options;
    options.extensions = {ExtensionEntry::Of<Second>(), ExtensionEntry::Of<First>()};
    Engine engine(options);
    GameObject::Create("A")->AddComponent<LoggingScript>()->onDestroy = [](LoggingScript&) {
      // Scripts still reach the extensions while the engine shuts down.
      EXPECT_NE(Engine::Current().FindExtension<First>(), nullptr);
    };
    // Drops the made, Awake and OnEnable events, so only what the engine's destructor causes at
    // the closing brace is compared.
    ScriptEvents().clear();
  }
  EXPECT_EQ(ScriptEvents(),
            (Events{"A.OnDisable", "A.OnDestroy", "First.destroyed", "Second.destroyed"}));
}

TEST(ExtensionEngine, AFailingExtensionUndoesTheOnesBeforeIt) {
  ScriptEvents().clear();
  EngineOptions options;
  // First is made, Failing throws, and Second is not reached, so the log holds just First's making
  // and its destruction.
  options.extensions = {ExtensionEntry::Of<First>(), ExtensionEntry::Of<Failing>(),
                        ExtensionEntry::Of<Second>()};
  EXPECT_THROW(Engine engine(options), std::runtime_error);
  EXPECT_EQ(ScriptEvents(), (Events{"First.made", "First.destroyed"}));
  EXPECT_EQ(Engine::CurrentOrNull(), nullptr);
  Engine next;  // the failed one left nothing behind
  EXPECT_TRUE(next.ExtensionNames().empty());
}

TEST(ExtensionEngine, AnExtensionIsMadeOnlyByAnEngine) {
  EXPECT_THROW(First(), Base::InvalidOperationException);
  // A running engine is not enough: the extension must be made by the engine itself from its list.
  Engine engine;
  EXPECT_THROW(First(), Base::InvalidOperationException);
}

TEST(ExtensionLists, NamesAreUniqueInAList) {
  ExtensionList list;
  list.Add(ExtensionEntry::Of<First>());
  EXPECT_THROW(list.Add(ExtensionEntry::Of<First>()), Base::ArgumentException);
  EXPECT_EQ(list.Names(), (Events{"First"}));
}

TEST(ExtensionLists, NamedSubsetsKeepTheListsOrder) {
  const ExtensionList list{ExtensionEntry::Of<Second>(), ExtensionEntry::Of<First>(),
                           ExtensionEntry::Of<Unlisted>()};
  // The request names First before Second, but the result follows the source list, so the argument
  // acts as a set.
  EXPECT_EQ(list.Only({"First", "Second"}).Names(), (Events{"Second", "First"}));
  EXPECT_EQ(list.Without({"Second"}).Names(), (Events{"First", "Unlisted"}));
  EXPECT_THROW(list.Only({"Nope"}), Base::ArgumentException);
  EXPECT_THROW(list.Without({"Nope"}), Base::ArgumentException);
  ExtensionList copy = list;
  // Replacing finds the entry of the same name and keeps its place; with no such entry, as in the
  // empty list below, it throws.
  copy.Replace(ExtensionEntry::Of<First>());
  EXPECT_EQ(copy.Names(), list.Names());
  EXPECT_THROW(ExtensionList{}.Replace(ExtensionEntry::Of<First>()), Base::ArgumentException);
}

TEST(ExtensionLists, TheFixtureInstallsTheAppsList) {
  const std::vector<std::string> names = App::PlatformExtensions().Names();
  EXPECT_EQ(names,
            (Events{"Preferences", "Net", "Input", "EventSystem", "Tweens", "Physics2D",
                    "Physics3D", "Navigation", "Animation", "Render", "UI", "Audio", "Video"}));
  EXPECT_EQ(EngineTest::PlatformExtensions().Names(), names);
}

class PlatformFixture : public EngineTest {};

TEST_F(PlatformFixture, HasTheAppsExtensionsAndTheirHooksInTheirOrder) {
  EXPECT_EQ(World().ExtensionNames(), App::PlatformExtensions().Names());
  // Tweens stands fifth in the list, Physics2D sixth and Physics3D seventh, and their hooks in
  // this phase run in that same order.
  EXPECT_EQ(World().PhaseHookNames(Phase::Physics),
            (Events{"Tweens (fixed)", "Physics 2D", "Physics 3D"}));
  EXPECT_EQ(World().PhaseHookNames(Phase::Tweens), (Events{"Tweens", "Animators"}));
  EXPECT_EQ(World().PhaseHookNames(Phase::Layout),
            (Events{"Tweens (late)", "Particles and trails", "UI canvases"}));
  EXPECT_EQ(World().PhaseHookNames(Phase::Render), (Events{"Audio", "Video"}));
}

}  // namespace
}  // namespace Platform::Testing

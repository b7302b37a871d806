#pragma once
// The rocket tests' fixture: the real asset manager over a small "space-content" bundle packed by
// the test, the app's root UI built in code with the real UI controller and its fade, a sound
// player, the app state machine and the content descriptor (id 11, "space.json",
// "space-levels.json"). The configuration has three planets (1: two missions rewarding TopB and
// BotB; 2: one mission rewarding MidB; 3: two missions without rewards), parts TopA, MidA, BotA
// open from the start, and stand-in screens: each template carries a Fake<Screen>Informer whose
// controller journals what the flow asks of it and keeps its InitView completion for the test to
// run. The map and the hangar share one music clip.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/rocket/ZorbitGameContent.h"
#include "games/rocket/ZorbitGameState.h"
#include "games/rocket/flow/ZorbitController.h"
#include "games/rocket/flow/ZorbitScreens.h"
#include "shell/app/states/AppStateBase.h"
#include "shell/app/ui/MonoInformerBase.h"
#include "tests/shell/content/bundles/BundlesFixture.h"

namespace Velmoor::App::Zorbit::Testing {

// What the stand-in screens were asked, in order ("map.Init 5", "hangar.Destroy", ...).
std::vector<std::string>& ScreenJournal();

template <int Kind>
class FakeInformer final : public MonoInformerBase {
 public:
  FakeInformer() = default;
};
using FakeMapInformer = FakeInformer<0>;
using FakeHangarInformer = FakeInformer<1>;
using FakeLaunchingInformer = FakeInformer<2>;
using FakeFlightInformer = FakeInformer<3>;
using FakeLandingInformer = FakeInformer<4>;

// The common half of every stand-in screen.
template <int Kind, class TScreen>
class FakeScreen : public ControllerBase<FakeInformer<Kind>>, public TScreen {
 public:
  explicit FakeScreen(Platform::Ref<FakeInformer<Kind>> informer)
      : ControllerBase<FakeInformer<Kind>>(std::move(informer)) {}

  void Initialize() override { Note("Initialize"); }
  void InitView(Base::Action<> onComplete) override {
    Note("InitView");
    viewCreated = std::move(onComplete);
  }
  void Destroy() override {
    Note("Destroy");
    ControllerBase<FakeInformer<Kind>>::Destroy();
  }
  // Runs the kept InitView completion (the window exists).
  void CreateView() {
    if (viewCreated) viewCreated();
  }

  Base::Action<> viewCreated;

 protected:
  static const char* Name() {
    constexpr const char* names[] = {"map", "hangar", "launching", "flight", "landing"};
    return names[Kind];
  }
  static void Note(const std::string& what) {
    ScreenJournal().push_back(std::string(Name()) + "." + what);
  }
};

class FakeMap final : public FakeScreen<0, IZorbitMapScreen> {
 public:
  using FakeScreen::FakeScreen;
  void Init(const Platform::Ref<Platform::GameObject>& mapTemplate, std::int32_t count) override {
    Note("Init " + (mapTemplate ? mapTemplate->Name() : std::string("none")) + " " +
         std::to_string(count));
  }
};

class FakeHangar final : public FakeScreen<1, IZorbitHangarScreen> {
 public:
  using FakeScreen::FakeScreen;
  void Init(ZorbitController& controller, bool isTutorial) override {
    Note(std::string("Init ") + (isTutorial ? "tutorial " : "") +
         (controller.Level() ? controller.Level()->Name() : std::string("none")));
  }
};

class FakeLaunching final : public FakeScreen<2, IZorbitLaunchingScreen> {
 public:
  using FakeScreen::FakeScreen;
  void Init(const ZorbitRocketParts& parts) override {
    Note("Init " + std::to_string(parts.size()));
  }
};

class FakeFlight final : public FakeScreen<3, IZorbitFlightScreen> {
 public:
  using FakeScreen::FakeScreen;
  void Init(ZorbitController&, std::int32_t missionIndex, bool isTutorial) override {
    Note("Init " + std::to_string(missionIndex) + (isTutorial ? " tutorial" : ""));
  }
};

class FakeLanding final : public FakeScreen<4, IZorbitLandingScreen> {
 public:
  using FakeScreen::FakeScreen;
  void Init(ZorbitController& controller) override {
    const auto reward = controller.GetLevelReward();
    Note("Init " + (reward ? reward->PartName() : std::string("no reward")));
  }
};

class ZorbitTest : public Brisola::Funvale::AssetBundles::Testing::BundlesTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Packs the bundle (without the configuration when `withConfig` is false, without the
  // configuration's `dropped` fields), describes the content and starts the services.
  // `levelsSave` and `stateSave` are written first when given.
  void Prepare(bool withConfig = true, const std::string& stateSave = {},
               const std::string& levelsSave = {}, const std::vector<std::string>& dropped = {});
  // The state started on the app machine from the menu, one frame stepped.
  std::shared_ptr<ZorbitGameState> Start();
  // Steps until the fade has covered or uncovered the screen.
  void Fade() { StepSeconds(1.0f); }
  std::shared_ptr<ZorbitController> Flow() const;
  std::shared_ptr<ZorbitLevelData> Record(std::int32_t levelId) const;
  std::shared_ptr<ZorbitStateData> StateData() const;
  Platform::Ref<ZorbitSelectableLevel> Planet(std::int32_t id) const;
  // The rocket part of that template name among the configuration's parts.
  Platform::Ref<ZorbitRocketItemConfig> Part(const std::string& name) const;
  // Sets each planet's completed missions (1-based IDs in order) and flushes.
  void SetCompleted(const std::vector<std::int32_t>& counts) const;
  bool MenuIsNext() const;
  // The saved files as the controllers wrote them.
  std::string StateFile() const;
  std::string LevelsFile() const;
  // The journal since the last call.
  std::vector<std::string> TakeJournal();

  Platform::Ref<ZorbitGameContent> content;
  std::shared_ptr<AppStateMachine> machine;
  std::shared_ptr<ZorbitGameState> state;
};

}  // namespace Velmoor::App::Zorbit::Testing

// The safari UI manager: one screen and one window at a time, the shared overlay's fades, busy
// entities, the template cache, hiding from any window, and the input module's clicks.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "games/safari/kit/BaseInterfaceManager.h"
#include "games/safari/kit/EventsManager.h"
#include "games/safari/kit/InterfaceArgs.h"
#include "games/safari/kit/InterfaceManager.h"
#include "games/safari/kit/StandAloneInputModuleExtended.h"
#include "games/safari/kit/UIEntity.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Rect.h"
#include "platform/testing/SetField.h"
#include "platform/ui/events/BaseRaycaster.h"
#include "platform/ui/events/EventInterfaces.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/ScriptedPointerInput.h"
#include "platform/ui/graphics/Image.h"
#include "tests/games/safari/kit/KitFixture.h"

namespace Velmoor::App::Safari::Testing {

// Both window templates are made from this one class, so the tests tell windows apart by object
// name or reference, not by type.
class TestWindow final : public AppWindow {
 public:
  TestWindow() = default;
  int inits = 0;

 protected:
  void OnInit(const std::shared_ptr<EventsManagerArgs>&) override { ++inits; }
};

// The screen counterpart, carried by the single GameView template.
class TestScreen final : public AppScreen {
 public:
  TestScreen() = default;

 protected:
  void OnInit(const std::shared_ptr<EventsManagerArgs>&) override {}
};

// Hits every object carrying a ClickTarget, at any point.
class ClickTarget final : public Platform::MonoBehaviour, public Platform::IPointerClickHandler {
 public:
  ClickTarget() = default;
  // Empty on purpose of the test: the clicks are read from the event bus, and the object merely
  // has to be a click handler.
  void OnPointerClick(Platform::PointerEventData&) override {}
};

// Replaces real hit testing. It reports whatever object the test has set as target, wherever the
// pointer is, so a test picks what a tap lands on without laying anything out.
class EverywhereRaycaster final : public Platform::BaseRaycaster {
 public:
  EverywhereRaycaster() = default;
  Platform::Ref<Platform::GameObject> target;
  void Raycast(Platform::PointerEventData& data,
               std::vector<Platform::RaycastResult>& results) override {
    // With no target set there is no hit at all, as for a tap on empty space.
    if (!target) return;
    Platform::RaycastResult r;
    r.gameObject = target;
    // The result names this raycaster as its source along with the object that was hit.
    r.module = Platform::Ref<Platform::BaseRaycaster>(this);
    r.screenPosition = data.Position();
    results.push_back(r);
  }
  Platform::Ref<Platform::Camera> EventCamera() const override { return {}; }
};

namespace {

using Platform::Ref;

// Both fixtures call this before every test, but the registry is global and outlives them. The
// module is therefore looked up first and added once per process.
void RegisterInterfaceTestTypes() {
  auto& registry = Base::Reflection::Registry::Global();
  if (registry.FindModule("Safari_Kit_UI_Tests") != nullptr) return;
  Base::Reflection::ModuleBuilder m = registry.AddModule(
      {.fullName = "Safari_Kit_UI_Tests", .references = {"Safari_Game_Assembly"}});
  m.Class<TestWindow>("Velmoor.Tests.TestWindow").Base<AppWindow>().DefaultConstructor();
  m.Class<TestScreen>("Velmoor.Tests.TestScreen").Base<AppScreen>().DefaultConstructor();
  m.Class<ClickTarget>("Velmoor.Tests.ClickTarget")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor();
  m.Class<EverywhereRaycaster>("Velmoor.Tests.EverywhereRaycaster")
      .Base<Platform::BaseRaycaster>()
      .DefaultConstructor();
}

// Fixture for the manager. Templates come from a map instead of assets, and requests are counted
// by path. Windows are shown through the event bus, and the hidden ones are recorded together with
// the overlay's alpha at that moment.
class InterfaceManagerTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    RegisterInterfaceTestTypes();
    manager = CreateObject("UI", {}, true)->AddComponent<InterfaceManager>();
    overlay = CreateObject("Overlay", manager->Transform(), true)->AddComponent<Platform::Image>();
    // Starts transparent and disabled, so an overlay seen later has been faded in by the manager.
    overlay->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    overlay->SetEnabled(false);
    // The overlay is set straight into the manager's field, ahead of the Step that ends SetUp, so
    // the manager has it when it starts.
    Platform::Testing::SetField(manager, "overlay", overlay);
    for (const char* name : {"LevelCompleteWindow", "RewardWindow"}) {
      // The keys have to equal the paths the manager asks for: "RewardWindow" is requested as
      // "UI/Windows/RewardWindow.prefab".
      templates[std::string("UI/Windows/") + name + ".prefab"] = MakeTemplate<TestWindow>(name);
    }
    templates["UI/Screens/GameView.prefab"] = MakeTemplate<TestScreen>("GameView");
    BaseInterfaceManager::SetTemplateLoader([this](const std::string& path) {
      // Counted before the lookup, so requests for unknown paths count too.
      ++loads[path];
      auto found = templates.find(path);
      // An unknown path gives an empty reference, which the manager has to treat as a missing
      // asset.
      return found == templates.end() ? Ref<Platform::GameObject>() : found->second;
    });
    EventsManager::Subscribe(GlobalEvents::WindowHidden,
                             [this](const EventsManagerSender&, const EventsManagerArgsPtr& args) {
                               auto hidden = std::dynamic_pointer_cast<WindowHiddenArgs>(args);
                               // A record of another type is stored as a null window, so it shows
                               // up in the checks instead of going unnoticed.
                               hiddenWindows.push_back(hidden ? hidden->window : nullptr);
                               // Sampled inside the handler: this is what proves the report comes
                               // after the fade and not merely in the same wait.
                               overlayAlphaWhenHidden = overlay->Color().a;
                             });
    Step();
  }
  void TearDown() override {
    // The loader is static and captures this fixture, so it has to be removed before the fixture
    // is destroyed.
    BaseInterfaceManager::SetTemplateLoader(nullptr);
    KitTest::TearDown();
  }

  // Makes a template as an ordinary object in the scene, carrying the given window or screen
  // component.
  template <class T>
  Ref<Platform::GameObject> MakeTemplate(const std::string& name) {
    Ref<Platform::GameObject> object = CreateObject(name, {}, true);
    object->AddComponent<T>();
    return object;
  }
  // Asks for a window as the game does, by firing an event. The callback travels in the args and
  // is run when the show completes.
  void ShowWindow(const std::string& name, std::function<void()> onShown = nullptr) {
    auto args = std::make_shared<ShowWindowArgs>(name);
    args->onShowComplete = std::move(onShown);
    EventsManager::FireEvent(nullptr, args);
  }

  Ref<InterfaceManager> manager;
  Ref<Platform::Image> overlay;
  std::map<std::string, Ref<Platform::GameObject>> templates;
  std::map<std::string, int> loads;
  std::vector<Ref<AppWindow>> hiddenWindows;
  // No real alpha is negative, so the initial value cannot be mistaken for a finished fade.
  float overlayAlphaWhenHidden = -1.0f;
};

TEST_F(InterfaceManagerTest, CreationMakesTheContainersStretchedOverTheManager) {
  Ref<Platform::RectTransform> screens = manager->ScreenContainer();
  Ref<Platform::RectTransform> windows = manager->WindowsContainer();
  ASSERT_TRUE(screens);
  ASSERT_TRUE(windows);
  EXPECT_EQ(screens->GameObject()->Name(), "ScreenContainer");
  EXPECT_EQ(windows->GameObject()->Name(), "WindowsContainer");
  EXPECT_TRUE(screens->Parent() == manager->Transform());
  // Anchors at the parent's two opposite corners make the container follow the manager's size.
  EXPECT_EQ(windows->AnchorMin(), Platform::Vector2(0.0f, 0.0f));
  EXPECT_EQ(windows->AnchorMax(), Platform::Vector2(1.0f, 1.0f));
  EXPECT_FALSE(overlay->GameObject()->ActiveSelf());  // matched to overlayActive at start
}

// Follows a window through its whole life. The 0.3 second waits are long enough for a complete
// fade, alpha 0 to 0.75 on showing and back to 0 on hiding.
TEST_F(InterfaceManagerTest, AWindowFadesTheOverlayInAndItsHideFadesItOutThenReports) {
  bool shown = false;
  ShowWindow("RewardWindow", [&] { shown = true; });
  Ref<AppWindow> window = manager->CurrentWindow();
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->Transform()->Parent() == manager->WindowsContainer());
  // Later siblings are drawn on top, so index 1 leaves one child beneath the overlay.
  EXPECT_EQ(overlay->Transform()->GetSiblingIndex(), 1);
  EXPECT_TRUE(overlay->GameObject()->ActiveSelf());
  StepSeconds(0.3f);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(manager->OverlayActive());
  EXPECT_EQ(overlay->Color(), Platform::Color(0.0f, 0.0f, 0.0f, 0.75f));

  window->FireHideEvent();
  // Hiding takes time: nothing may be reported until the overlay has faded out.
  EXPECT_TRUE(hiddenWindows.empty());
  StepSeconds(0.3f);
  ASSERT_EQ(hiddenWindows.size(), 1u);
  EXPECT_TRUE(hiddenWindows[0] == window);
  EXPECT_FLOAT_EQ(overlayAlphaWhenHidden, 0.0f);
  EXPECT_FALSE(manager->OverlayActive());
  EXPECT_FALSE(window);  // destroyed
}

// The show is under way as soon as the event has been fired and over after a single Step, so code
// waiting for it is not held up by a missing animator.
TEST_F(InterfaceManagerTest, AnEntityWithoutAnimatorShowsInOneFrame) {
  ShowWindow("LevelCompleteWindow");
  Ref<AppWindow> window = manager->CurrentWindow();
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->AnimationInProgress());
  Step();
  EXPECT_FALSE(window->AnimationInProgress());
}

// No time passes between the two requests, so the second meets a window still being shown. It is
// dropped with a warning, not queued: after the wait the first window is still current.
TEST_F(InterfaceManagerTest, AShowWhileTheCurrentWindowAnimatesIsDropped) {
  bool firstShown = false;
  ShowWindow("LevelCompleteWindow", [&] { firstShown = true; });
  Ref<AppWindow> first = manager->CurrentWindow();
  ShowWindow("RewardWindow");
  EXPECT_TRUE(ExpectLog("Trying to show a new entity while LevelCompleteWindow",
                        Platform::LogType::Warning));
  StepSeconds(0.3f);
  EXPECT_TRUE(manager->CurrentWindow() == first);
  EXPECT_TRUE(firstShown);
}

// Hiding destroys the window, yet the second show succeeds without another load. So what is shown
// is a copy, and the cached template survives it.
TEST_F(InterfaceManagerTest, ATemplateIsLoadedOnceAndAMissingOneIsLogged) {
  ShowWindow("RewardWindow");
  StepSeconds(0.3f);
  manager->HideWindow();
  StepSeconds(0.3f);
  ShowWindow("RewardWindow");
  StepSeconds(0.3f);
  EXPECT_EQ(loads["UI/Windows/RewardWindow.prefab"], 1);
  EXPECT_TRUE(manager->CurrentWindow());

  ShowWindow("NoSuchWindow");
  EXPECT_TRUE(
      ExpectLog("Can't find as asset at path UI/Windows/NoSuchWindow", Platform::LogType::Error));
  // This record has the right event name but is not a ShowWindowArgs, so it names no window. The
  // manager logs that as null args.
  EventsManager::FireEvent(nullptr, EventsManagerArgs::Make(GlobalEvents::ShowWindow));
  EXPECT_TRUE(
      ExpectLog("Trying to show a window but EventArgs are null", Platform::LogType::Error));
}

TEST_F(InterfaceManagerTest, ReplacingAWindowHidesTheOldOneFirstAndHidingNothingIsLogged) {
  ShowWindow("LevelCompleteWindow");
  StepSeconds(0.3f);
  Ref<AppWindow> first = manager->CurrentWindow();
  ShowWindow("RewardWindow");
  // Twice the usual wait, as the old window's hide and the new one's show run one after the other.
  StepSeconds(0.6f);
  EXPECT_FALSE(first);
  ASSERT_TRUE(manager->CurrentWindow());
  EXPECT_EQ(manager->CurrentWindow()->GameObject()->Name(), "RewardWindow");
  EXPECT_TRUE(manager->OverlayActive());  // out and in again
  EXPECT_TRUE(hiddenWindows.empty());     // a replacement is no HideWindow

  manager->HideWindow();
  StepSeconds(0.3f);
  // Nothing is current by now, so the call logs an error and reports no further hidden window; the
  // count below stays at 1.
  manager->HideWindow();
  EXPECT_TRUE(ExpectLog("Trying to hide an entity, but thre's none", Platform::LogType::Error));
  EXPECT_EQ(hiddenWindows.size(), 1u);
}

// The manager reacts to the hide event itself, not to who sent it. A window it never showed can
// therefore close the current one, and that current one is what gets reported.
TEST_F(InterfaceManagerTest, AnyWindowsHideEventHidesTheCurrentOne) {
  ShowWindow("RewardWindow");
  StepSeconds(0.3f);
  Ref<AppWindow> current = manager->CurrentWindow();
  // Made directly, without the manager, so it is neither current nor in the windows container.
  Ref<TestWindow> stray = CreateObject("Stray", {}, true)->AddComponent<TestWindow>();
  stray->FireHideEvent();
  StepSeconds(0.3f);
  EXPECT_FALSE(current);
  EXPECT_TRUE(stray);
  ASSERT_EQ(hiddenWindows.size(), 1u);
  EXPECT_TRUE(hiddenWindows[0] == current);
}

// A show has to end even if its window vanishes half way. The callback still runs, and the manager
// must not go on regarding the lost window as busy, or the next show would be dropped.
TEST_F(InterfaceManagerTest, AWindowDestroyedWhileShowingEndsItsShow) {
  bool shown = false;
  ShowWindow("RewardWindow", [&] { shown = true; });
  // Destroyed before any Step, while the show is still in progress.
  Platform::Object::Destroy(manager->CurrentWindow()->GameObject());
  StepSeconds(0.3f);
  EXPECT_TRUE(shown);
  EXPECT_FALSE(manager->CurrentWindow());
  ShowWindow("LevelCompleteWindow");
  StepSeconds(0.3f);
  ASSERT_TRUE(manager->CurrentWindow());
  EXPECT_EQ(manager->CurrentWindow()->GameObject()->Name(), "LevelCompleteWindow");
}

TEST_F(InterfaceManagerTest, TheGameScreenShowsUnderTheScreenContainer) {
  // Takes no name: the manager itself asks for the GameView template, which SetUp stored under
  // UI/Screens.
  manager->ShowGameScreen();
  Step();
  Ref<AppScreen> screen = manager->CurrentScreen();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->GameObject()->Name(), "GameView");
  EXPECT_TRUE(screen->Transform()->Parent() == manager->ScreenContainer());
}

// Fixture for the way of a click from the pointer to the bus. The module turns a tap into a click
// on the raycaster's target, and once the manager is bound to the module it is fired as an OnClick
// event, whose target is recorded here.
class InputModuleTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    RegisterInterfaceTestTypes();
    pointer = std::make_shared<Platform::ScriptedPointerInput>();
    Platform::Input::SetSource(pointer);
    Ref<Platform::GameObject> root = CreateObject("EventSystem");
    root->AddComponent<Platform::EventSystem>();
    module = root->AddComponent<StandAloneInputModuleExtended>();
    raycaster = root->AddComponent<EverywhereRaycaster>();
    manager = CreateObject("UI", {}, true)->AddComponent<InterfaceManager>();
    // Lets the event system, module and manager start before any tap is sent.
    Step();
    EventsManager::Subscribe(GlobalEvents::OnClick,
                             [this](const EventsManagerSender&, const EventsManagerArgsPtr& args) {
                               auto click = std::dynamic_pointer_cast<OnClickEventArgs>(args);
                               clicks.push_back(click ? click->target : nullptr);
                             });
  }
  // The tap is always at the same point, so the target is the sole difference between two taps. It
  // has to be set before the pointer acts, and the three steps let press and release go through.
  void Tap(const Ref<Platform::GameObject>& target) {
    raycaster->target = target;
    pointer->Tap({100.0f, 100.0f});
    Step(3);
  }

  std::shared_ptr<Platform::ScriptedPointerInput> pointer;
  Ref<StandAloneInputModuleExtended> module;
  Ref<EverywhereRaycaster> raycaster;
  Ref<InterfaceManager> manager;
  std::vector<Ref<Platform::GameObject>> clicks;
};

// A repeat on the object last clicked is not reported: bell, bell, crate arrives as bell, crate.
TEST_F(InputModuleTest, APressOnTheSameObjectAgainIsReportedOnce) {
  manager->ShowLevelUI();
  manager->ShowLevelUI();  // bound once however often
  // Counts the listeners themselves. A second binding would send each click to the bus twice.
  EXPECT_EQ(module->OnClick().Count(), 1u);
  Ref<Platform::GameObject> bell = CreateObject("Bell");
  bell->AddComponent<ClickTarget>();
  Ref<Platform::GameObject> crate = CreateObject("Crate");
  crate->AddComponent<ClickTarget>();
  Tap(bell);
  Tap(bell);
  Tap(crate);
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_TRUE(clicks[0] == bell);
  EXPECT_TRUE(clicks[1] == crate);
}

}  // namespace
}  // namespace Velmoor::App::Safari::Testing

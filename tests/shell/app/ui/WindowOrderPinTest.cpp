// The root UI's windows in the order they draw and take the pointer, pinned through opening,
// reordering and closing: the forms draw panel by panel (HUD, Foreground, Front) in sibling
// order and are hit in the reverse order, and the debug panel, a canvas of its own sorted above
// the root canvas, stays above every window (drawn last, hit first) whatever was opened or
// moved after it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/ui/canvas/CanvasBatchBuilder.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/graphics/Graphic.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/debug/DebugMenuController.h"
#include "shell/app/debug/DebugMenuHierarchy.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Testing {
namespace {

using ::testing::ElementsAre;

class WindowOrderPinTest : public ShellAppTest {
 protected:
  void SetUp() override {
    ShellAppTest::SetUp();
    UseDebugButtons(true);
    LoadEntry();
    draw = World().AddPhaseHook(Platform::Phase::Render, "draw",
                                [] { Platform::CanvasBatchBuilder::Build(); });
    ui = AppContext::UI();
    root = Platform::Object::FindObjectOfType<UIInformer>();
    debug = Quarn::Service::IService::Get<DebugMenuController>()->Hierarchy()->GameObject();
    Step();
  }
  void TearDown() override {
    draw.Dispose();
    ShellAppTest::TearDown();
  }

  Platform::Ref<Platform::GameObject> Open(const std::string& name, FormShowMode mode) {
    Platform::Ref<ConfirmWindowInformer> form;
    ui->BeginCreateForm<ConfirmWindowInformer>(
        [&](const Platform::Ref<ConfirmWindowInformer>& created) { form = created; },
        FormShowParams{mode});
    form->GameObject()->SetName(name);
    return form->GameObject();
  }
  // The window (a child of a panel) or the debug panel that holds `object`; none for others.
  Platform::Ref<Platform::GameObject> OwnerOf(Platform::Ref<Platform::Transform> t) const {
    for (; t; t = t->Parent()) {
      if (t->GameObject() == debug) return debug;
      const Platform::Ref<Platform::Transform> parent = t->Parent();
      if (parent && (parent == root->HUDPanel() || parent == root->ForegroundPanel() ||
                     parent == root->FrontPanel()))
        return t->GameObject();
    }
    return {};
  }
  // The windows and the debug panel in the order their graphics draw, each once per run.
  std::vector<std::string> DrawOrder() const {
    std::vector<std::string> order;
    for (const Platform::CanvasBatch& batch : Platform::CanvasBatchBuilder::LastBatches()) {
      for (const Platform::CanvasBatchEntry& entry : batch.entries) {
        if (!entry.graphic) continue;
        const auto owner = OwnerOf(entry.graphic->Transform());
        if (owner && (order.empty() || order.back() != owner->Name()))
          order.push_back(owner->Name());
      }
    }
    return order;
  }
  // The windows and the debug panel the pointer hits at `screen`, in hit order, each once per run.
  std::vector<std::string> HitsAt(Platform::Vector2 screen) const {
    auto system = Platform::EventSystem::Current();
    auto data = std::make_shared<Platform::PointerEventData>(system);
    data->SetPosition(screen);
    std::vector<Platform::RaycastResult> results;
    system->RaycastAll(*data, results);
    std::vector<std::string> order;
    for (const auto& r : results) {
      const auto owner = OwnerOf(r.gameObject->Transform());
      if (owner && (order.empty() || order.back() != owner->Name())) order.push_back(owner->Name());
    }
    return order;
  }
  static Platform::Vector2 Centre() {
    return {Platform::Screen::Width() / 2.0f, Platform::Screen::Height() / 2.0f};
  }
  // The centre of the debug panel's show button on the screen.
  Platform::Vector2 ShowButton() const {
    const auto hierarchy = debug->GetComponent<DebugMenuHierarchy>();
    const Platform::Vector3 at = hierarchy->ShowButton->Transform()->Position();
    return {at.x, at.y};
  }

  Base::Subscription draw;
  std::shared_ptr<UIController> ui;
  Platform::Ref<UIInformer> root;
  Platform::Ref<Platform::GameObject> debug;
};

TEST_F(WindowOrderPinTest, WindowsDrawPanelByPanelAndTheDebugPanelStaysOnTop) {
  EXPECT_THAT(DrawOrder(), ElementsAre("DebugPanel"));

  Open("Front1", FormShowMode::Front);
  Open("Usual1", FormShowMode::Usual);
  Open("Fore1", FormShowMode::Foreground);
  Platform::Ref<Platform::GameObject> usual2 = Open("Usual2", FormShowMode::Usual);
  Step();
  EXPECT_THAT(DrawOrder(), ElementsAre("Usual1", "Usual2", "Fore1", "Front1", "DebugPanel"));
  EXPECT_THAT(HitsAt(ShowButton()),
              ElementsAre("DebugPanel", "Front1", "Fore1", "Usual2", "Usual1"));
  EXPECT_THAT(HitsAt(Centre()), ElementsAre("Front1", "Fore1", "Usual2", "Usual1"));

  // A window moved to the front panel goes above those there; one moved back to the HUD panel
  // goes last there; a sibling moved first goes first.
  ui->ChangeShowMode(usual2->Transform(), FormShowMode::Front);
  Platform::Ref<Platform::GameObject> check =
      ui->ShowCheckConnection({}, {})->Informer()->GameObject();
  check->SetName("Check");
  Step();
  EXPECT_THAT(DrawOrder(),
              ElementsAre("Usual1", "Fore1", "Front1", "Usual2", "Check", "DebugPanel"));
  EXPECT_THAT(HitsAt(ShowButton()),
              ElementsAre("DebugPanel", "Check", "Usual2", "Front1", "Fore1", "Usual1"));

  check->Transform()->SetAsFirstSibling();
  ui->ChangeShowMode(usual2->Transform(), FormShowMode::Usual);
  Step();
  EXPECT_THAT(DrawOrder(),
              ElementsAre("Usual1", "Usual2", "Fore1", "Check", "Front1", "DebugPanel"));

  // Closing and hiding windows leaves the others in their order under the debug panel.
  Platform::Object::Destroy(check);
  usual2->SetActive(false);
  Step();
  EXPECT_THAT(DrawOrder(), ElementsAre("Usual1", "Fore1", "Front1", "DebugPanel"));
  usual2->SetActive(true);
  Open("Front2", FormShowMode::Front);
  Step();
  EXPECT_THAT(DrawOrder(),
              ElementsAre("Usual1", "Usual2", "Fore1", "Front1", "Front2", "DebugPanel"));
  EXPECT_THAT(HitsAt(ShowButton()),
              ElementsAre("DebugPanel", "Front2", "Front1", "Fore1", "Usual2", "Usual1"));
  EXPECT_THAT(HitsAt(Centre()), ElementsAre("Front2", "Front1", "Fore1", "Usual2", "Usual1"));

  // Moved behind the windows in the hierarchy: still drawn last and hit first.
  debug->Transform()->SetAsFirstSibling();
  Open("Front3", FormShowMode::Front);
  Step();
  EXPECT_THAT(DrawOrder(),
              ElementsAre("Usual1", "Usual2", "Fore1", "Front1", "Front2", "Front3", "DebugPanel"));
  EXPECT_THAT(HitsAt(ShowButton()),
              ElementsAre("DebugPanel", "Front3", "Front2", "Front1", "Fore1", "Usual2", "Usual1"));
}

}  // namespace
}  // namespace Velmoor::App::Testing

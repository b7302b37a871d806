/*
 * Builds the train menu's window and ties its parts together: drags on its areas are raised as the
 * window's own events, the parents' panel is created and its clicks become the window's actions,
 * and the promo icons are laid out and blinked by a timer that renews itself. Open creates the
 * form, wraps it in a controller and hands it to the menu context. Subscriptions gather in one
 * list, which Release empties on closing and on destruction.
 */
#include "shell/menu/ContentSelectionInformer.h"

#include "base/Errors.h"
#include "framework/binding/Property.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "shell/analytics/crosspromo/CrossPromoAppsService.h"
#include "shell/analytics/touchpoints/TouchPointsService.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/backend/panel/ParentPanelViewController.h"
#include "shell/menu/CrossPromoAppIcon.h"
#include "shell/menu/MenuState.h"
#include "shell/menu/MenuStateContext.h"
#include "shell/skills/SkillsService.h"
#include "shell/skills/TrainSkillsController.h"

namespace Velmoor::App::MainMenu {

namespace {

// The menu's cat sounds, only while the menu is the app's state.
void TurnMenuCatSounds(bool isOn) {
  // A missing machine and a state of another type both leave `menu` null, and the call does
  // nothing.
  const auto machine = AppContext::SM();
  if (auto menu = machine ? std::dynamic_pointer_cast<MenuState>(machine->CurrentState()) : nullptr)
    menu->TurnMenuCatSounds(isOn);
}

}  // namespace

ContentSelectionInformer::ContentSelectionInformer() = default;
ContentSelectionInformer::~ContentSelectionInformer() = default;

void ContentSelectionInformer::Initialize(std::shared_ptr<ContentSelectionController> controller) {
  MenuWindowInformerBase::Initialize(std::move(controller));
  if (_crosspromoTopBarHierarchy) _crosspromoTopBarHierarchy->SetActive(false);
  InitParentPanel();
  Show();
  using Lib::Util::SimpleDraggableBehaviour;
  for (const auto& area : GameObject()->GetComponentsInChildren<SimpleDraggableBehaviour>(true)) {
    // The handlers hold a bare `this`, so they must not outlive the window; keeping them in
    // `subscriptions_` lets Release drop them.
    subscriptions_.push_back(
        area->BeginDrag.Subscribe([this](Platform::PointerEventData& e) { beginDrag_.Raise(e); }));
    subscriptions_.push_back(
        area->Drag.Subscribe([this](Platform::PointerEventData& e) { drag_.Raise(e); }));
    subscriptions_.push_back(
        area->EndDrag.Subscribe([this](Platform::PointerEventData& e) { endDrag_.Raise(e); }));
  }
  InitCrossPromoIcons();
}

void ContentSelectionInformer::InitParentPanel() {
  // Without a panel `_parentPanelViewController` stays null, which Release allows for.
  if (!_parentPanelViewHierarchy) return;
  _parentPanelViewController =
      std::make_shared<Rarerar::Account::ParentPanelViewController>(_parentPanelViewHierarchy);
  _parentPanelViewController->Initialize();
  if (auto skills = Quarn::Service::IService::GetOrNull<Skills::SkillsService>())
    _parentPanelViewHierarchy->HasCompletedExercises->SetValue(skills->HasAnyCompleted());
  auto& panel = *_parentPanelViewController;
  // Opening the account window silences the cat sounds and closing it turns them on again, so the
  // two handlers must stay a pair.
  subscriptions_.push_back(panel.AccountWindowOpened().Subscribe([] {
    TurnMenuCatSounds(false);
    if (auto points =
            Quarn::Service::IService::GetOrNull<Rarerar::TouchPoints::TouchPointsService>())
      points->CheckAndShow(Rarerar::TouchPoints::TouchPointType::profile_on_entrance);
  }));
  subscriptions_.push_back(panel.AccountWindowClosed().Subscribe([this](bool changed) {
    TurnMenuCatSounds(true);
    accountWindowClosed_.Raise(changed);
  }));
  subscriptions_.push_back(
      panel.PrintablesButtonClicked().Subscribe([this] { PrintoutsButtonClicked(); }));
  subscriptions_.push_back(
      panel.SkillsButtonClicked().Subscribe([this] { SkillsButtonClicked(); }));
  subscriptions_.push_back(
      panel.NestoraButtonClicked().Subscribe([this] { NestoraButtonClicked(); }));
  // Shown last, when the completed-exercises flag is set and the handlers above are attached.
  panel.Show();
}

// Makes one icon per promo app. Each early return leaves the window without icons and without a
// blink timer.
void ContentSelectionInformer::InitCrossPromoIcons() {
  auto* service = Rarerar::CrossPromo::CrossPromoAppsService::Instance();
  if (!service || !_crossPromoAppIconPrefab) return;
  const std::vector<Rarerar::Account::CrossPromoApp> apps = service->GetPromoApps(true, nullptr);
  if (apps.empty()) return;
  const Platform::Ref<Platform::Transform> parent = _crossPromoAppIconPrefab->Transform()->Parent();
  // Read once before the loop, so the whole row gets the same shift.
  const bool questsShown = IsDailyQuestsButtonActive();
  // The last app is made first and sits nearest the row's start. With the default spacing of -220
  // and no quests button, apps A, B, C get x -440, -220 and 0, which reads A, B, C from left to
  // right; with the button each moves a further -220.
  for (auto app = apps.rbegin(); app != apps.rend(); ++app) {
    auto icon = Platform::Object::Instantiate(_crossPromoAppIconPrefab, parent);
    icon->GameObject()->SetActive(true);
    subscriptions_.push_back(
        icon->OnButtonClicked.Subscribe([this](const Rarerar::Account::CrossPromoApp& tapped) {
          // The action is looked up at the tap, not here, so it can be assigned after the icons
          // are made.
          if (ShowCrossPromoApp) ShowCrossPromoApp(tapped);
        }));
    icon->Init(*app, Platform::Ref<Platform::MonoBehaviour>(this));
    if (auto rect = icon->GameObject()->GetComponent<Platform::RectTransform>())
      rect->SetAnchoredPosition(
          {IconX(_crossPromoAppIconsDelta, _crossPromoAppIcons.size(), questsShown), 0.0f});
    // Added only after the icon is placed, since IconX counts the icons made before it; adding it
    // earlier would push each icon one spacing too far.
    _crossPromoAppIcons.push_back(icon);
  }
  ScheduleBlink(FirstBlinkDelay);
}

// Expects `random` in [0, count). With count 3, a pick of 1 after 1 becomes 2, and a pick of 2
// after 2 becomes 3 and wraps to 0. With count 1 the wrap leads back to the same icon. The
// starting `last` of -1 matches no pick, so the first blink can be any icon.
int ContentSelectionInformer::NextBlinkIndex(int random, int last, int count) {
  int k = random;
  if (k == last) ++k;
  return k >= count ? 0 : k;
}

void ContentSelectionInformer::Blink() {
  const int count = static_cast<int>(_crossPromoAppIcons.size());
  // An empty row has no valid index to pick.
  if (count == 0) return;
  _lastPromoIconBlinkedIndex =
      NextBlinkIndex(Platform::Random::Range(0, count), _lastPromoIconBlinkedIndex, count);
  if (const auto& icon = _crossPromoAppIcons[static_cast<std::size_t>(_lastPromoIconBlinkedIndex)])
    icon->PlayAnimation();
}

// Each firing blinks and then schedules the next one, so after opening the blinks come at about 5,
// 7 and 9 seconds. `blinkTimer_` is overwritten each time and therefore holds the pending call,
// the one Release has to kill.
void ContentSelectionInformer::ScheduleBlink(float delay) {
  Platform::Ref<ContentSelectionInformer> self(this);
  blinkTimer_ = Platform::Tweens::DelayedCall(delay, [self] {
    // A window that no longer exists ends the chain here, as nothing schedules a further call.
    if (!self) return;
    self->Blink();
    self->ScheduleBlink(BlinkInterval);
  });
}

void ContentSelectionInformer::InitSkillsFilter(Skills::TrainSkillsController& skills) {
  skills.Init(_skillsFilterHierarchy);
}

void ContentSelectionInformer::HideHomeBtn() {
  if (_homeBtn) _homeBtn->SetActive(false);
}

// Can run twice, from OnClose and again from OnDestroy. The panel pointer is nulled and the list
// cleared, so a second run finds neither to dispose again.
void ContentSelectionInformer::Release() {
  blinkTimer_.Kill();
  if (_parentPanelViewController) {
    _parentPanelViewController->Dispose();
    _parentPanelViewController = nullptr;
  }
  for (Base::Subscription& subscription : subscriptions_) subscription.Dispose();
  subscriptions_.clear();
}

void ContentSelectionInformer::OnClose() {
  MenuWindowInformerBase::OnClose();
  Release();
}

void ContentSelectionInformer::OnDestroy() {
  Release();
  MenuWindowInformerBase::OnDestroy();
}

std::shared_ptr<ContentSelectionController> ContentSelectionController::Open(
    MenuStateContext* context) {
  const auto ui = AppContext::UI();
  if (!ui) return nullptr;
  // Filled by the callback below; if no form is made it stays null, and Open then returns null as
  // well.
  Platform::Ref<ContentSelectionInformer> informer;
  try {
    ui->BeginCreateForm<ContentSelectionInformer>(
        [&informer](const Platform::Ref<ContentSelectionInformer>& made) { informer = made; },
        FormShowParams{}, std::string(ContentSelectionInformer::ResourcePath));
  } catch (const Base::Exception& error) {
    // Only Base::Exception is turned into a log line and a null result; exceptions of other types
    // go on to the caller.
    Quarn::LogUtil::LogError(std::string("The menu window cannot be made: ") + error.what());
    return nullptr;
  }
  if (!informer) return nullptr;
  auto controller = std::make_shared<ContentSelectionController>(informer);
  controller->Initialize();
  // Set only after Initialize, so the context does not get a window whose controller is still
  // uninitialised. A failed Open leaves the context's earlier value in place.
  if (context) context->MainMenuInformer = informer;
  return controller;
}

}  // namespace Velmoor::App::MainMenu

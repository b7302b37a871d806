/*
 * Runs the hangar, where the child fills the slots of a rocket one by one from the engine up to
 * the command center. The flow calls InitView first, which makes the window and binds its buttons
 * to the handlers here, and then Init, which builds the slots and opens the lowest one. The
 * window's scrolling and turning go to the informer, and CommandSetActivePart records the part
 * that is mounted in the current slot. Accept and cancel move between slots, and a finished rocket
 * leaves once through OnRocketCompleteAction. A single timer drives the help hand.
 */
#include "games/rocket/hangar/ZorbitHangarController.h"

#include <utility>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "games/rocket/ZorbitConfig.h"
#include "games/rocket/ZorbitRocketItemConfig.h"
#include "games/rocket/ZorbitSelectableLevel.h"
#include "games/rocket/flow/ZorbitController.h"
#include "games/rocket/hangar/IZorbitHangarNeighbours.h"
#include "games/rocket/hangar/ZorbitHangarInformer.h"
#include "games/rocket/hangar/ZorbitHangarViewController.h"
#include "games/rocket/hangar/ZorbitHangarViewInformer.h"
#include "games/rocket/hangar/ZorbitRocketItem.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "shell/app/ui/ControllerFactory.h"

namespace Velmoor::App::Zorbit {

namespace {

constexpr float kHangarRunTutorialHelpDelay = 0.0f;
// Seconds of waiting outside the tutorial before the help hand appears; a new part mounted in that
// time starts the wait again.
constexpr float kHangarRunHelpDelay = 2.0f;
// Applies just outside the tutorial; in the tutorial the hand gets no hide delay.
constexpr float kHangarRunHelpHideDelay = 5.0f;
constexpr float kHangarRunTurnSeconds = 0.3f;
constexpr const char* kHangarRunLockedWarning = "Нельзя выбрать деталь!";

}  // namespace

ZorbitHangarController::ZorbitHangarController(Platform::Ref<ZorbitHangarInformer> informer)
    : ZorbitScreenController(std::move(informer)) {}

// Removes a hint still waiting. Its callback holds a weak reference, so it would find no
// controller anyway.
ZorbitHangarController::~ZorbitHangarController() {
  Quarn::Engine::TweenUtil::KillAndClear(_helpTimer);
}

// Keeps the flow as a plain pointer without owning it, so the flow has to outlive this screen's
// use of it.
void ZorbitHangarController::Init(ZorbitController& mainController, bool isTutorial) {
  _mainController = &mainController;
  _isTutorial = isTutorial;
  InitCore(mainController.Config(), mainController.Level());
}

// Starts the hangar without a flow: _mainController stays unset, so IsNewPart answers true for
// each part and no new mark is removed.
void ZorbitHangarController::Init(Platform::Ref<ZorbitConfig> config,
                                  Platform::Ref<ZorbitSelectableLevel> levelConfig) {
  InitCore(std::move(config), std::move(levelConfig));
}

// Slots count from the top, and work begins at the bottom. With a length of 2 the slots are 0
// command center, 1 and 2 fuel tanks, 3 engine; editing starts at 3 and ends at 0. Without a
// configuration or an informer there are no slots and nothing is started.
void ZorbitHangarController::InitCore(Platform::Ref<ZorbitConfig> config,
                                      Platform::Ref<ZorbitSelectableLevel> level) {
  _config = std::move(config);
  _level = std::move(level);
  PrepareEditorData();
  if (_editorRocketItems.empty() || !informer_) return;
  _editItemIndex = static_cast<std::int32_t>(_editorRocketItems.size()) - 1;
  // Points into the vector, so the slots must not be added to or removed while it is in use.
  // PrepareEditorData clears both together.
  _curEditItem = &_editorRocketItems.back();
  informer_->Init();
  informer_->UpdateRocket(true);
  HideHelpHand();
  // With true, StartEditSection leaves the current slot as set above and hides no old parts.
  StartEditSection(true);
  if (_viewController) _viewController->HideGoBtn();
}

// Rebuilds the slots from nothing, so a second Init does not add to the first. A level without a
// blueprint still gives a rocket of two slots, command center and engine.
void ZorbitHangarController::PrepareEditorData() {
  _editorRocketItems.clear();
  _curEditItem = nullptr;
  if (!informer_) return;
  if (!_config) {
    Quarn::LogUtil::LogError(*informer_, "The hangar has no configuration");
    return;
  }
  std::int32_t length = 0;
  if (_level && _level->Blueprint())
    length = _level->Blueprint()->RocketLenght();
  else
    Quarn::LogUtil::LogError(*informer_, "The level has no rocket blueprint: no fuel tanks");
  // The two extra places are the command center and the engine. The limit at 0 keeps a negative
  // length from turning into a huge size in the cast; the loop below then adds no tanks.
  _editorRocketItems.reserve(static_cast<std::size_t>(std::max(length, 0)) + 2);
  _editorRocketItems.emplace_back(informer_->BlueprintCommandCenter, _config->CommandCenters());
  for (std::int32_t i = 0; i < length; ++i)
    _editorRocketItems.emplace_back(informer_->BlueprintFuelTank, _config->FuelTanks());
  _editorRocketItems.emplace_back(informer_->BlueprintEngine, _config->Engines());
}

// The leading :: is needed because inside this class Base means the alias that
// ZorbitScreenController declares, not the namespace.
void ZorbitHangarController::InitView(::Base::Action<> onComplete) {
  const auto neighbours = HangarNeighbours();
  // The flow makes the view before Init hands over the configuration: the running game's then.
  Platform::Ref<ZorbitConfig> config = _config;
  if (!config && neighbours) config = neighbours->RunningConfig();
  const Platform::Ref<Platform::GameObject> viewTemplate =
      config ? config->HangarView() : Platform::Ref<Platform::GameObject>{};
  Platform::Ref<ZorbitHangarViewInformer> view;
  // A missing service, template, copy or informer component all end in the same empty view,
  // handled once below.
  if (neighbours && viewTemplate)
    if (const auto made = neighbours->CreateForegroundForm(viewTemplate))
      view = made->GetComponent<ZorbitHangarViewInformer>();
  if (!view) {
    // The screen is uncovered all the same: a hangar without buttons beats a black screen.
    if (informer_) Quarn::LogUtil::LogError(*informer_, "The hangar window could not be made");
    if (onComplete) onComplete();
    return;
  }
  InitView(std::move(onComplete), view);
}

// Completes even when the view informer is none, so a caller waiting to uncover the screen is not
// left waiting.
void ZorbitHangarController::InitView(::Base::Action<> onComplete,
                                      const Platform::Ref<ZorbitHangarViewInformer>& viewInformer) {
  if (viewInformer) InitViewController(viewInformer);
  if (onComplete) onComplete();
}

void ZorbitHangarController::InitViewController(
    const Platform::Ref<ZorbitHangarViewInformer>& viewInformer) {
  // Set through the class, not the instance, and before the view controller is created, so that
  // creation and Initialize already find the hangar's informer.
  ZorbitHangarViewInformer::SetHangar(informer_);
  _viewController = ControllerFactory::Create<ZorbitHangarViewController>(viewInformer);
  _viewController->Initialize();
  // The handlers are held by the view controller, which this object holds; a strong reference in
  // them would make a cycle and neither would be freed. shared_from_this also means that this
  // cannot run from the constructor.
  const std::weak_ptr<ZorbitHangarController> weak =
      std::dynamic_pointer_cast<ZorbitHangarController>(shared_from_this());
  // The locked reference lives until the handler returns, so the controller stays alive even if
  // the handler leads to its removal.
  auto bind = [weak](void (ZorbitHangarController::*handler)()) {
    return [weak, handler] {
      if (const auto self = weak.lock()) (self.get()->*handler)();
    };
  };
  auto bindFloat = [weak](void (ZorbitHangarController::*handler)(float)) {
    return [weak, handler](float value) {
      if (const auto self = weak.lock()) (self.get()->*handler)(value);
    };
  };
  _viewController->OnAcceptPartAction = bind(&ZorbitHangarController::AcceptPartHandler);
  _viewController->OnCancelPartAction = bind(&ZorbitHangarController::CancelPartHandler);
  _viewController->OnRotateRocketAction = bindFloat(&ZorbitHangarController::OnRotateRocketHandler);
  _viewController->OnPartsScrollingStartedAction =
      bind(&ZorbitHangarController::OnPartsScrollingStartedHandler);
  _viewController->OnPartsScrollingAction =
      bindFloat(&ZorbitHangarController::OnPartsScrollingHandler);
  _viewController->OnPartsScrollingEndedAction =
      bind(&ZorbitHangarController::OnPartsScrollingEndedHandler);
  _viewController->OnGoAction = bind(&ZorbitHangarController::OnGoHandler);
  _viewController->OnCloseClickedAction = [weak] {
    const auto self = weak.lock();
    if (!self) return;
    // Cleared before the flow is told, so that the Destroy that may follow does not close the
    // window a second time. From here on just the local self is used, since this handler may go
    // away with the view controller.
    self->_viewController = nullptr;
    if (self->OnCloseClickedAction) self->OnCloseClickedAction();
  };
}

// The order matters: the help hand needs the view, the tweens need the informer, and the base's
// Destroy comes last, when both are done with.
void ZorbitHangarController::Destroy() {
  HideHelpHand();
  if (informer_) informer_->StopTweens();
  // The member is emptied before Close, so a call back into this object during Close finds no
  // window.
  if (const auto view = std::exchange(_viewController, nullptr)) view->Close();
  ZorbitScreenController::Destroy();
}

bool ZorbitHangarController::IsNewPart(const std::string& partName) const {
  return _mainController ? _mainController->IsNewPart(partName) : true;
}

// Opens the slot at _editItemIndex. The index has to be in range already; the accept and cancel
// handlers check it before they step.
void ZorbitHangarController::StartEditSection(bool isInit) {
  if (_editorRocketItems.empty() || !informer_) return;
  if (!isInit) {
    _curEditItem = &_editorRocketItems[static_cast<std::size_t>(_editItemIndex)];
    informer_->HideOldParts();
  }
  const auto last = static_cast<std::int32_t>(_editorRocketItems.size()) - 1;
  // The lowest slot has nothing to go back to. With four slots, cancel is off at index 3 and on at
  // 2, 1 and 0.
  if (_viewController) _viewController->SetCancelBtnState(_editItemIndex < last);
  _editItemPartIndex = informer_->StartEditSection();
  informer_->ShowAvailableDetails(true);
}

// Mounts a part in the current slot. Passing the part that is already there skips the exchange but
// still parks it, clears its new mark and checks the rocket again.
void ZorbitHangarController::CommandSetActivePart(const Platform::Ref<ZorbitRocketItem>& part,
                                                  std::int32_t index) {
  if (!part || !_curEditItem || !informer_) return;
  if (part != _curEditItem->Selected) {
    _editItemPartIndex = index;
    // The old part is read before Selected is overwritten; it goes back to the holder and turns to
    // zero rotation there.
    if (const auto previous = _curEditItem->Selected) {
      previous->Transform()->SetParent(informer_->PartsHolder);
      Platform::Tweens::LocalRotate(previous->Transform(), Platform::Vector3{},
                                    kHangarRunTurnSeconds);
    }
    _curEditItem->Selected = part;
  }
  informer_->ParkPart(part);
  // A hologram keeps its new mark. The mark is looked up by the name of the part's scene object.
  if (!part->IsItHologram() && _mainController)
    _mainController->RemoveFromNewPart(part->GameObject()->Name());
  const bool complete = IsRocketComplete();
  if (complete) {
    if (_isTutorial) informer_->PlayTutorialLine(informer_->TutorialWowCoolRocket);
    if (_viewController) _viewController->ShowGoBtn();
  }
  // A hint is scheduled just for a part that can be accepted, and no more once one has appeared.
  if (part->IsItHologram() || !part->Unlocked() || _isHelpShown) return;
  const float delay = _isTutorial ? kHangarRunTutorialHelpDelay : kHangarRunHelpDelay;
  if (complete)
    ShowHelpHandAtGoAfterDelay(delay);
  else
    ShowHelpHandAfterDelay(
        delay, std::nullopt,
        _isTutorial ? std::nullopt : std::optional<float>(kHangarRunHelpHideDelay));
}

// Replaces any waiting hint, so at most one is pending. When the delay ends, the hint counts as
// shown even if there is no window to show it in.
void ZorbitHangarController::ScheduleHelp(float delay,
                                          ::Base::Action<ZorbitHangarViewController&> show) {
  Quarn::Engine::TweenUtil::KillAndClear(_helpTimer);
  const std::weak_ptr<ZorbitHangarController> weak =
      std::dynamic_pointer_cast<ZorbitHangarController>(shared_from_this());
  _helpTimer = Platform::Tweens::DelayedCall(delay, [weak, show = std::move(show)] {
    const auto self = weak.lock();
    if (!self) return;
    self->_helpTimer = nullptr;
    self->_isHelpShown = true;
    if (self->_viewController) show(*self->_viewController);
  });
}

void ZorbitHangarController::ShowHelpHandAfterDelay(float delay,
                                                    std::optional<Platform::Vector3> position,
                                                    std::optional<float> hideDelay) {
  ScheduleHelp(delay, [position, hideDelay](ZorbitHangarViewController& view) {
    view.ShowHelp(position, hideDelay);
  });
}

void ZorbitHangarController::ShowHelpHandAtGoAfterDelay(float delay) {
  ScheduleHelp(delay, [](ZorbitHangarViewController& view) { view.ShowHelpAtGoBtn(); });
}

// Stops a waiting hint as well as a visible one. It leaves _isHelpShown alone: a hint that never
// appeared can be scheduled again, one that did appear cannot.
void ZorbitHangarController::HideHelpHand() {
  Quarn::Engine::TweenUtil::KillAndClear(_helpTimer);
  if (_viewController) _viewController->HideHelp();
}

bool ZorbitHangarController::IsRocketComplete() const {
  // Without this check the loop would have nothing to refuse and an empty rocket would count as
  // complete.
  if (_editorRocketItems.empty()) return false;
  for (const auto& slot : _editorRocketItems)
    if (!slot.Selected || slot.Selected->IsItHologram() || !slot.Selected->Unlocked()) return false;
  return true;
}

// Confirms the current slot and moves up one. A hologram, a locked part or an empty slot just
// plays the locked sound and stays.
void ZorbitHangarController::AcceptPartHandler() {
  if (!_curEditItem || !informer_) return;
  const auto& mounted = _curEditItem->Selected;
  if (!mounted || mounted->IsItHologram() || !mounted->Unlocked()) {
    ZorbitHangarInformer::PlayClip(informer_->LockedSound);
    Quarn::LogUtil::LogWarning(kHangarRunLockedWarning);
    return;
  }
  // The top slot ends the build. Getting here took an accept in each slot below, so those are not
  // checked again.
  if (_editItemIndex == 0) {
    NextScene();
    return;
  }
  ZorbitHangarInformer::PlayClip(informer_->AcceptableSound);
  HideHelpHand();
  informer_->StopTweens();
  --_editItemIndex;
  StartEditSection(false);
}

// Goes one slot down towards the engine; the parts already chosen stay in their slots. At the
// lowest slot it just plays the locked sound.
void ZorbitHangarController::CancelPartHandler() {
  if (!informer_) return;
  const auto last = static_cast<std::int32_t>(_editorRocketItems.size()) - 1;
  if (_editItemIndex < last) {
    HideHelpHand();
    ZorbitHangarInformer::PlayClip(informer_->CancelSound);
    ++_editItemIndex;
    StartEditSection(false);
    return;
  }
  ZorbitHangarInformer::PlayClip(informer_->LockedSound);
}

// Go works from any slot, without accepting the remaining ones, so the whole rocket is checked
// here.
void ZorbitHangarController::OnGoHandler() {
  if (IsRocketComplete()) NextScene();
}

void ZorbitHangarController::NextScene() {
  // The rocket is handed over once; the flow's fade ends the visit.
  if (_isCompleted || !informer_) return;
  // Set before anything else runs, because accept at the top slot and Go both lead here. No method
  // here sets it back, so a controller hands over one rocket.
  _isCompleted = true;
  ZorbitHangarInformer::PlayClip(informer_->AcceptableSound);
  HideHelpHand();
  informer_->StopTweens();
  PartConfigs parts;
  parts.reserve(_editorRocketItems.size());
  // Slot order is already top part first, as the action's receiver expects. An empty slot gives an
  // empty entry, so the positions still match the slots.
  for (const auto& slot : _editorRocketItems)
    parts.push_back(slot.Selected ? slot.Selected->Config()
                                  : Platform::Ref<ZorbitRocketItemConfig>{});
  if (OnRocketCompleteAction) OnRocketCompleteAction(parts);
}

void ZorbitHangarController::OnRotateRocketHandler(float angle) {
  if (!informer_) return;
  informer_->RotateRocket(angle);
  Quarn::LogUtil::Log(*informer_, ::Base::Format("RotateRocket: {0}", angle));
}

// Scrolling may change the mounted part, so Go disappears and any hint is dropped;
// CommandSetActivePart brings Go back if the rocket is complete.
void ZorbitHangarController::OnPartsScrollingStartedHandler() {
  if (_viewController) _viewController->HideGoBtn();
  HideHelpHand();
  if (informer_) informer_->StartRotateParts();
}

void ZorbitHangarController::OnPartsScrollingHandler(float delta) {
  if (informer_) informer_->RotateParts(delta);
}

void ZorbitHangarController::OnPartsScrollingEndedHandler() {
  if (informer_) informer_->EndRotateParts();
}

}  // namespace Velmoor::App::Zorbit

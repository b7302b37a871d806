/*
 * Builds a button for each section of the root description and turns a tap into the
 * SectionSelected signal. A tap travels from the AdvancedButton to the item's HandleClicked,
 * through its Clicked event to the window's HandleItemClicked, and on to the context's signals.
 * The signal can close the window while that whole chain is still on the stack, so the handlers
 * work from local copies and do nothing after the raise. An item owns its scene instance and
 * delayed call; the window owns the items and its subscriptions to them and drops both in
 * DisposeItems, from Close or the destructor.
 */
#include "edition/core/windows/MarwenSelectSectionWindow.h"

#include <utility>

#include "edition/core/MarwenContextProvider.h"
#include "edition/core/MarwenSignals.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/core/windows/MarwenUiDebugFlags.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "shell/analytics/crosspromo/CrossPromoTopBarController.h"
#include "shell/content/bundles/AssetBundleStorageDataEntryUtil.h"

namespace Velmoor::Marwen::Core {

namespace {

using Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntryUtil;

constexpr const char* TopBarReference = "TopBarOther";

// A clone of a template that may be a scene object or one of its components.
Platform::Ref<Platform::GameObject> AsSceneObject(const Platform::Ref<Platform::Object>& object) {
  // The icon can come back as either kind; anything else gives an empty reference, and the caller
  // then goes on without an animator.
  if (const auto sceneObject = object.As<Platform::GameObject>()) return sceneObject;
  if (const auto component = object.As<Platform::Component>()) return component->GameObject();
  return {};
}

}  // namespace

// ---- a section button ----------------------------------------------------------------------

int SelectSectionItemController::TapTrigger() {
  static const int trigger = Platform::Animator::StringToHash("Tap");
  return trigger;
}

SelectSectionItemController::SelectSectionItemController(
    Platform::Ref<MarwenSectionDescription> section, Platform::Ref<Platform::GameObject> instance)
    : _description(std::move(section)) {
  if (!instance) {
    Quarn::LogUtil::LogError("[SelectSectionItemController] No section button to show");
    return;
  }
  _hierarchy = instance->GetComponent<SelectSectionItemHierarchy>();
  if (_hierarchy && _hierarchy->Button) {
    _hierarchy->Button->OnClick().AddListener(
        Base::Delegate<void()>::Bind(this, &SelectSectionItemController::HandleClicked));
    listening_ = true;
  }
  if (_hierarchy && _description) {
    if (_hierarchy->LocalizedLabel) _hierarchy->LocalizedLabel->SetKey(_description->NameTid);
    if (_hierarchy->LocalizedLabelShadow)
      _hierarchy->LocalizedLabelShadow->SetKey(_description->NameTid);
  }
  // The window hid the template, so its clone is switched on here, after the labels have their
  // keys.
  instance->SetActive(true);
  // Taken over before the next check, so an instance without a hierarchy is still destroyed on
  // Dispose.
  AddDisposable(instance);
  if (!_hierarchy) {
    Quarn::LogUtil::LogError("[SelectSectionItemController] The section button has no hierarchy");
    return;
  }
  if (!_description) return;
  const Platform::Ref<Platform::Transform> parent =
      _hierarchy->Button ? _hierarchy->Button->Transform() : instance->Transform();
  const Platform::Ref<Platform::GameObject> icon =
      AsSceneObject(AssetBundleStorageDataEntryUtil::Clone(_description->Icon, parent));
  if (icon) _animator = icon->GetComponentInChildren<Platform::Animator>(true);
}

SelectSectionItemController::~SelectSectionItemController() {
  // Has to run here: once the base destructor is reached, a virtual call no longer gets to this
  // class's OnDispose.
  if (!IsDisposed()) Dispose();
}

void SelectSectionItemController::HandleClicked() {
  if (!_description) return;
  if (_description->IsComingSoon) {
    // The button stays live: every tap replays the animation.
    if (_animator) _animator->SetTrigger(TapTrigger());
    return;
  }
  // Comes before the delay: a second tap within the 2 seconds would otherwise queue a second
  // selection.
  StopListening();
  // The selection changes the screen, which disposes this button while it is raised: the raise
  // reads a copy.
  const Platform::Ref<MarwenSectionDescription> section = _description;
  if (!_animator) {
    Clicked.Raise(section);
    return;
  }
  _animator->SetTrigger(TapTrigger());
  // Owned: closing the window within the delay cancels the selection.
  AddDisposable(Platform::Tweens::DelayedCall(SelectDelay, [this, section] {
    if (!IsDisposed()) Clicked.Raise(section);
  }));
}

void SelectSectionItemController::StopListening() {
  // Makes repeated calls harmless: a tap on a playable section stops listening, and OnDispose
  // calls this again later.
  if (!listening_) return;
  listening_ = false;
  // The delegate is bound anew, so the removal relies on the button matching listeners by object
  // and method.
  if (_hierarchy && _hierarchy->Button)
    _hierarchy->Button->OnClick().RemoveListener(
        Base::Delegate<void()>::Bind(this, &SelectSectionItemController::HandleClicked));
}

void SelectSectionItemController::OnDispose() {
  // The instance is destroyed at the end of the frame: until then a tap must not reach us.
  StopListening();
  Clicked.Clear();
}

// ---- the window ----------------------------------------------------------------------------

MarwensSelectSectionWindowController::MarwensSelectSectionWindowController(
    Platform::Ref<MarwenSelectSectionWindowInformer> informer)
    : WindowController(std::move(informer)) {
  if (informer_ && informer_->ItemPrefab) informer_->ItemPrefab->SetActive(false);
  _marwenContext =
      Quarn::Service::ServiceContainer::GetService<MarwenContextProvider>(MarwenLayerId);
}

// Covers a window destroyed without Close, since the subscriptions capture this; after Close the
// lists are empty and nothing is disposed twice.
MarwensSelectSectionWindowController::~MarwensSelectSectionWindowController() { DisposeItems(); }

// Meant for one call per window, as each call adds a home listener, a top bar controller and a
// full set of buttons.
void MarwensSelectSectionWindowController::Show(
    const Platform::Ref<MarwenSectionDescription>& section) {
  if (!informer_) return;
  if (informer_->HomeButton) {
    homeListener_ = Base::Delegate<void()>::Bind(
        this, &MarwensSelectSectionWindowController::HandleHomeButtonClicked);
    informer_->HomeButton->OnClick().AddListener(homeListener_);
  }
  _crossPromoTopBarController =
      std::make_shared<Velmoor::Rarerar::CrossPromo::CrossPromoTopBarController>();
  _crossPromoTopBarController->Init(informer_->CrosspromoTopBarHierarchy, TopBarReference);
  if (MarwenUiDebugFlags::DisableHud && informer_->HomeButton)
    informer_->HomeButton->GameObject()->SetActive(false);
  // Without a context or root description the window stays open with its home button and top bar,
  // but no section buttons.
  if (_marwenContext && _marwenContext->MarwenDescription())
    CreateSectionItems(*_marwenContext->MarwenDescription());
  else
    Quarn::LogUtil::LogError("[MarwensSelectSectionWindowController] No root description");
  if (section) FocusOnSectionDescription(section);
}

void MarwensSelectSectionWindowController::CreateSectionItems(
    const MarwenDescription& description) {
  _items.reserve(description.Sections.size());
  // The order of Sections becomes the order of the buttons. Without a template, three sections log
  // three errors and leave _items empty.
  for (const auto& section : description.Sections)
    if (auto item = CreateItem(section)) _items.push_back(std::move(item));
}

std::shared_ptr<SelectSectionItemController> MarwensSelectSectionWindowController::CreateItem(
    const Platform::Ref<MarwenSectionDescription>& section) {
  // informer_ is used unchecked here: Show, on the way to this method, has already returned if it
  // is missing.
  if (!informer_->ItemPrefab) {
    Quarn::LogUtil::LogError("[MarwensSelectSectionWindowController] No section button template");
    return nullptr;
  }
  Platform::Ref<Platform::Transform> parent = informer_->ContentPanel;
  const Platform::Ref<Platform::GameObject> instance =
      Platform::Object::Instantiate(informer_->ItemPrefab, parent);
  auto item = std::make_shared<SelectSectionItemController>(section, instance);
  itemSubscriptions_.push_back(
      item->Clicked.Subscribe([this](const Platform::Ref<MarwenSectionDescription>& chosen) {
        HandleItemClicked(chosen);
      }));
  return item;
}

void MarwensSelectSectionWindowController::FocusOnSectionDescription(
    const Platform::Ref<MarwenSectionDescription>& /*section*/) {}

void MarwensSelectSectionWindowController::HandleItemClicked(
    const Platform::Ref<MarwenSectionDescription>& section) {
  // The state that the signal ends closes this window: copies outlive it.
  const std::shared_ptr<MarwenContextProvider> context = _marwenContext;
  const Platform::Ref<MarwenSectionDescription> chosen = section;
  if (context) context->Signals().SendSectionSelected(chosen);
}

void MarwensSelectSectionWindowController::HandleHomeButtonClicked() {
  // Copied for the same reason as in HandleItemClicked: leaving the edition can close this window
  // during the call.
  const std::shared_ptr<MarwenContextProvider> context = _marwenContext;
  if (context) context->Signals().SendGameExited();
}

void MarwensSelectSectionWindowController::DisposeItems() {
  // Subscriptions go first, so that no Clicked reaches the window while its buttons are being
  // taken down.
  for (auto& subscription : itemSubscriptions_) subscription.Dispose();
  itemSubscriptions_.clear();
  // Disposed explicitly, because Items() hands out shared pointers and a holder elsewhere would
  // keep a button alive past clear().
  for (const auto& item : _items)
    if (!item->IsDisposed()) item->Dispose();
  _items.clear();
}

void MarwensSelectSectionWindowController::Close() {
  if (IsClosed()) return;
  DisposeItems();
  if (informer_ && informer_->HomeButton && homeListener_)
    informer_->HomeButton->OnClick().RemoveListener(homeListener_);
  WindowController::Close();
}

}  // namespace Velmoor::Marwen::Core

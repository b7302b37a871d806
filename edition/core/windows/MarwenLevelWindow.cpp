/*
 * Connects the level window's two buttons with the level's signals, in both directions. Clicks go
 * out through listeners that invoke the signals; activity and pause signals come in and switch the
 * pass button or the whole window. Initialize makes these connections and Unbind takes them all
 * down, and a new Initialize, Close and the destructor all go through Unbind. The callbacks
 * capture the controller itself, so none of them may stay registered after it is gone.
 */
#include "edition/core/windows/MarwenLevelWindow.h"

#include <utility>

#include "edition/core/level/LevelMarwenStateSignals.h"
#include "edition/core/windows/MarwenUiDebugFlags.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::Marwen::Core {

MarwenLevelWindowController::MarwenLevelWindowController(
    Platform::Ref<MarwenLevelWindowInformer> informer)
    : WindowController(std::move(informer)) {}

MarwenLevelWindowController::~MarwenLevelWindowController() { Unbind(); }

void MarwenLevelWindowController::Initialize(LevelMarwenStateSignals& signals,
                                             std::int32_t activityCount) {
  // This returns ahead of Unbind, so a count of 0 also leaves any earlier binding in place.
  if (activityCount == 0) return;
  Unbind();
  signals_ = &signals;
  if (informer_ && informer_->BackButton) {
    // Kept in a member because Unbind has to hand the same delegate to RemoveListener.
    backListener_ = [this] {
      if (signals_) signals_->InvokeBackButtonClicked();
    };
    informer_->BackButton->OnClick().AddListener(backListener_);
    if (MarwenUiDebugFlags::DisableHud) informer_->BackButton->GameObject()->SetActive(false);
  }
  if (informer_ && informer_->PassButton) {
    passListener_ = [this] {
      if (signals_) signals_->InvokePassButtonClicked();
    };
    informer_->PassButton->OnClick().AddListener(passListener_);
    if (MarwenUiDebugFlags::DisableHud) informer_->PassButton->GameObject()->SetActive(false);
  }
  // The subscription handles are stored because disposing them is how Unbind detaches from the
  // signals.
  subscriptions_.push_back(
      signals.ActivityStarted.Subscribe([this] { SetPassButtonVisible(false); }));
  subscriptions_.push_back(
      signals.ActivityReadyToComplete.Subscribe([this] { SetPassButtonVisible(true); }));
  subscriptions_.push_back(
      signals.ContentPaused.Subscribe([this](bool pause) { HandleContentPaused(pause); }));
}

void MarwenLevelWindowController::HandleContentPaused(bool pause) {
  if (informer_) informer_->GameObject()->SetActive(pause);
}

void MarwenLevelWindowController::SetPassButtonVisible(bool visible) {
  // Initialize has already hidden the button under this flag; without the return, the next
  // ActivityReadyToComplete would bring it back.
  if (MarwenUiDebugFlags::DisableHud) return;
  if (informer_ && informer_->PassButton) informer_->PassButton->GameObject()->SetActive(visible);
}

// Can run repeatedly: after the first pass the subscription list is empty and both listeners are
// null, so a later pass finds nothing to remove.
void MarwenLevelWindowController::Unbind() {
  for (auto& subscription : subscriptions_) subscription.Dispose();
  subscriptions_.clear();
  if (informer_ && informer_->BackButton && backListener_)
    informer_->BackButton->OnClick().RemoveListener(backListener_);
  if (informer_ && informer_->PassButton && passListener_)
    informer_->PassButton->OnClick().RemoveListener(passListener_);
  backListener_ = nullptr;
  passListener_ = nullptr;
  signals_ = nullptr;
}

void MarwenLevelWindowController::Close() {
  if (IsClosed()) return;
  // Unbind reaches the buttons through informer_, so it runs before the base class closes the
  // window.
  Unbind();
  WindowController::Close();
}

}  // namespace Velmoor::Marwen::Core

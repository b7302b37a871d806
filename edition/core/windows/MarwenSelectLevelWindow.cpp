/*
 * Wires the home button of the level selection screen to the edition's signals. Show keeps the
 * section and adds one click listener, a tap sends SectionExited with the section last shown, and
 * Close takes the listener off again. The context is fetched once, in the constructor, and without
 * it a tap does nothing.
 */
#include "edition/core/windows/MarwenSelectLevelWindow.h"

#include <utility>

#include "edition/core/MarwenContextProvider.h"
#include "edition/core/MarwenSignals.h"
#include "edition/core/windows/MarwenUiDebugFlags.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::Marwen::Core {

MarwenSelectLevelWindowController::MarwenSelectLevelWindowController(
    Platform::Ref<MarwenSelectLevelWindowInformer> informer)
    : WindowController(std::move(informer)) {
  _marwenContext =
      Quarn::Service::ServiceContainer::GetService<MarwenContextProvider>(MarwenLayerId);
}

MarwenSelectLevelWindowController::~MarwenSelectLevelWindowController() = default;

void MarwenSelectLevelWindowController::Show(
    const Platform::Ref<MarwenSectionDescription>& section,
    const Platform::Ref<MarwenLevelDescription>& /*level*/) {
  // Stored before the checks and on each call: Show with section A and then with B makes a tap
  // send B, while the listener added for A is reused.
  _sectionDescription = section;
  if (!informer_ || !informer_->HomeButton) return;
  if (MarwenUiDebugFlags::DisableHud) informer_->HomeButton->GameObject()->SetActive(false);
  if (homeListener_) return;
  homeListener_ = Base::Delegate<void()>::Bind(
      this, &MarwenSelectLevelWindowController::HandleHomeButtonClicked);
  informer_->HomeButton->OnClick().AddListener(homeListener_);
}

void MarwenSelectLevelWindowController::HandleHomeButtonClicked() {
  // The state that the signal ends closes this window: copies outlive it.
  const std::shared_ptr<MarwenContextProvider> context = _marwenContext;
  const Platform::Ref<MarwenSectionDescription> section = _sectionDescription;
  if (context) context->Signals().SendSectionExited(section);
}

void MarwenSelectLevelWindowController::Close() {
  if (IsClosed()) return;
  // homeListener_ is empty when Show never ran or found no button, so there is nothing to remove.
  if (informer_ && informer_->HomeButton && homeListener_)
    informer_->HomeButton->OnClick().RemoveListener(homeListener_);
  WindowController::Close();
}

}  // namespace Velmoor::Marwen::Core

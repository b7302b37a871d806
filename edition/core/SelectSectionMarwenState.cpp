/*
 * Opens the section window as soon as the edition context can supply it. OnStart either calls
 * OpenWindow directly or shows the wait window and leaves the call to the context's ready event.
 * Both paths meet in OpenWindow, which hides the wait window and builds the controller from the
 * common bundle's form.
 */
#include "edition/core/SelectSectionMarwenState.h"

#include <utility>

#include "edition/core/MarwenContextProvider.h"
#include "edition/core/MarwenWaitWindowPresenter.h"
#include "edition/core/data/MarwenDescriptions.h"
#include "edition/core/windows/MarwenSelectSectionWindow.h"
#include "framework/core/logging/LogUtil.h"

namespace Velmoor::Marwen::Core {

SelectSectionMarwenState::SelectSectionMarwenState(Platform::Ref<MarwenSectionDescription> section)
    : _sectionDescription(std::move(section)) {}

SelectSectionMarwenState::~SelectSectionMarwenState() {
  if (!IsDisposed()) Dispose();
}

void SelectSectionMarwenState::OnStart() {
  if (UIController) UIController->FadeOutAll({}, true);
  if (MarwenContext->IsContextReady()) {
    OpenWindow();
    return;
  }
  MarwenContext->WaitWindowPresenter().Show();
  AddDisposable(MarwenContext->MarwenContextReady.Subscribe([this] {
    // Once a window exists, a second ready event is ignored; otherwise it would open another form
    // and replace the controller.
    if (!IsDisposed() && !windowController_) OpenWindow();
  }));
}

void SelectSectionMarwenState::OpenWindow() {
  MarwenContext->WaitWindowPresenter().Hide();
  const MarwenCommonDescription& common = MarwenContext->MarwenDescription()->Common;
  MarwenContext->LoadAndCreateFormFromCommonBundle<MarwenSelectSectionWindowInformer>(
      [this](const Platform::Ref<MarwenSelectSectionWindowInformer>& informer) {
        // The state may have ended before the form arrives, and a window opened then would have no
        // clean-up left to close it.
        if (IsDisposed()) return;
        if (!informer) {
          Quarn::LogUtil::LogError("[SelectSectionMarwenState] The section window is missing");
          return;
        }
        windowController_ = std::make_shared<MarwensSelectSectionWindowController>(informer);
        windowController_->Initialize();
        // Held weakly, so the clean-up does not keep the controller alive by itself.
        const std::weak_ptr<MarwensSelectSectionWindowController> window = windowController_;
        AddDisposable([window] {
          if (const auto held = window.lock()) held->Close();
        });
        windowController_->Show(_sectionDescription);
      },
      Velmoor::App::FormShowParams{Velmoor::App::FormShowMode::Usual},
      common.SelectSectionWindow.Path());
}

}  // namespace Velmoor::Marwen::Core

/*
 * Opens the parental gate as a front form and wires its three outcomes to analytics, the start and
 * stop hooks and the caller's callbacks. The form is picked by orientation, the gate is built and
 * initialised on the form's informer, and its events are subscribed last. The tracked gate is
 * shared state: opening sets it, the close handler clears it, and a commanded close acts on it.
 */
#include "shell/backend/gate/CallParentsService.h"

#include "shell/app/context/AppContext.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/ui/orientation/UiOrientationService.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/backend/gate/GateAnalytics.h"
#include "shell/backend/gate/ParentalGateViewController.h"

namespace Velmoor::Rarerar::CallParents {

namespace {

// Looked up anew for each event, so a missing service merely skips the report.
std::shared_ptr<IGateAnalytics> Analytics() {
  return Quarn::Service::IService::GetOrNull<IGateAnalytics>();
}

}  // namespace

void CallParentsService::ShowParentalGate(Base::Action<> onSolved, Base::Action<> onWrongAnswer,
                                          Base::Action<> onClosed, CallParentsReference reference) {
  auto orientation = Quarn::Service::IService::GetOrNull<App::UiOrientationService>();
  // Without an orientation service the landscape form is used.
  const bool landscape = !orientation || orientation->CurrentOrientation() ==
                                             App::UiOrientationService::Orientation::Landscape;
  auto ui = App::AppContext::UI();
  ui->BeginCreateForm<ParentalGateViewInformer>(
      [&](const Platform::Ref<ParentalGateViewInformer>& informer) {
        if (reference != CallParentsReference::None) CallParentStart(reference);
        auto gate = App::ControllerFactory::Create<ParentalGateViewController>(informer);
        gate->SetSupportEmail(supportEmail_);
        gate->Initialize();
        gate->ApplyStyle(reference);
        gate_ = gate;
        // The close handler is stored in the gate's own event, so a strong pointer there would
        // make the gate keep itself alive.
        const std::weak_ptr<ParentalGateViewController> weak = gate;
        gate->Solved().Subscribe([reference, onSolved] {
          if (auto analytics = Analytics()) analytics->TrackParentalGateCompleted(reference, {});
          if (onSolved) onSolved();
        });
        gate->WrongAnswer().Subscribe([reference, onWrongAnswer] {
          if (auto analytics = Analytics()) analytics->TrackParentalGateError(reference, {});
          if (onWrongAnswer) onWrongAnswer();
        });
        gate->Closed().Subscribe([this, weak, reference, onClosed](App::IWindowController&) {
          // A newer gate stays tracked when an older one closes.
          if (gate_ == weak.lock()) gate_.reset();
          if (reference != CallParentsReference::None) CallParentStop();
          if (auto analytics = Analytics()) analytics->TrackParentalGateClosed(reference, {});
          if (onClosed) onClosed();
        });
      },
      App::FormShowParams{App::FormShowMode::Front}, landscape ? LandscapePath : PortraitPath);
  ui->FadeOutAll({}, true);
}

void CallParentsService::CloseParentalGate() {
  // The local copy keeps the gate alive through the call, since the close handler drops the
  // tracked pointer.
  if (auto gate = gate_) gate->CommandClose();
}

}  // namespace Velmoor::Rarerar::CallParents

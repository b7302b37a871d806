/*
 * Opens the lectures' view when the state starts and leads back to the main menu when the user
 * closes it. A close from the view and a stop from the machine take separate paths, kept apart by
 * the close subscription.
 */
#include "shell/parents/NestoraState.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "shell/analytics/touchpoints/TouchPointsService.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/menu/MenuState.h"
#include "shell/parents/NestoraView.h"

namespace Velmoor::App::Parents {

std::optional<std::string> NestoraState::LogName() const {
  static const std::string name = Quarn::LogUtil::CreateLogPrefix("NestoraState");
  return name;
}

void NestoraState::OnStart() {
  const auto ui = UI();
  if (!ui) return;
  ui->BeginCreateForm<NestoraView>([this](const Platform::Ref<NestoraView>& view) { _view = view; },
                                   FormShowParams{FormShowMode::Foreground}, std::string(ViewPath));
  // Relies on the callback having set _view before BeginCreateForm returns.
  if (!_view) {
    Quarn::LogUtil::LogError(*this, std::string("No lectures view at ") + ViewPath);
    return;
  }
  closed_ = _view->Closed().Subscribe([this](ViewInformer&) { OnViewClosedByButton(); });
  if (const auto touchPoints =
          Quarn::Service::IService::GetOrNull<Rarerar::TouchPoints::TouchPointsService>())
    touchPoints->CheckAndShow(Rarerar::TouchPoints::TouchPointType::parenting_on_entrance);
  ui->FadeOutAll();
}

void NestoraState::OnViewClosedByButton() {
  // Forgetting the view first keeps a later OnStop from closing it a second time.
  _view = {};
  closed_.Dispose();
  const auto ui = UI();
  const auto next = [] {
    if (const auto machine = SM()) machine->ScheduleState(std::make_shared<MenuState>(), true);
  };
  if (ui)
    ui->FadeInAll(next);
  else
    next();
}

void NestoraState::OnStop() {
  // Unsubscribing comes before Close, so closing the view here does not schedule a menu state.
  closed_.Dispose();
  if (_view) _view->Close();
  _view = {};
}

}  // namespace Velmoor::App::Parents

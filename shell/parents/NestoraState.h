#pragma once
// The app state of the parents' lectures: opens the lectures' view ("UI/Views/Nestora/
// NestoraView_New", in front), offers the "parenting_on_entrance" touch point and uncovers the
// screen; the view's own close covers it again and returns to a new main menu. Stopped by the
// machine, it closes the view.

#include <optional>
#include <string>

#include "base/Event.h"
#include "shell/app/states/AppStateBase.h"

namespace Velmoor::App::Parents {

class NestoraView;

class NestoraState : public AppStateBase {
 public:
  static constexpr const char* ViewPath = "UI/Views/Nestora/NestoraView_New";
  static constexpr const char* TouchPoint = "parenting_on_entrance";

  std::optional<std::string> LogName() const override;
  const Platform::Ref<NestoraView>& View() const noexcept { return _view; }

 protected:
  void OnStart() override;
  void OnStop() override;

 private:
  void OnViewClosedByButton();

  Platform::Ref<NestoraView> _view;
  Base::Subscription closed_;
};

}  // namespace Velmoor::App::Parents

#pragma once
// The parental gate as the menu uses it: a question only a grown-up answers, in front of links
// out of the app. Looked up in the service container; without one the menu opens no link.

#include <string>

#include "base/Delegate.h"
#include "framework/core/services/IService.h"

namespace Velmoor::App::MainMenu {

class IParentalGate : public virtual Quarn::Service::IService {
 public:
  // `reference` names the place in analytics ("Popup_FB", "CrossApp", "Nestora").
  virtual void ShowParentalGate(Base::Action<> onSolved, Base::Action<> onWrongAnswer,
                                Base::Action<> onClosed, const std::string& reference) = 0;
};

}  // namespace Velmoor::App::MainMenu

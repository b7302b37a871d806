#pragma once
// The code pane's resend button. While shown it redraws every frame: before the wait ends (more
// than MaxTimeout seconds of real time since the last code request) the disabled background shows
// and the counter reads "00:SS" with the remaining whole seconds rounded up (00:60 right after a
// request); after it the enabled background shows and a press raises Clicked. A press before
// then does nothing.

#include <memory>

#include "base/Event.h"
#include "platform/engine/Object.h"

namespace Velmoor::Rarerar::Account {

class AuthInfoProvider;
class RequestAnswerButtonHierarchy;

class RequestAnswerButtonController final
    : public std::enable_shared_from_this<RequestAnswerButtonController> {
 public:
  static constexpr float MaxTimeout = 60.0f;

  RequestAnswerButtonController(Platform::Ref<RequestAnswerButtonHierarchy> hierarchy,
                                std::shared_ptr<AuthInfoProvider> authInfo);
  ~RequestAnswerButtonController();

  // Wires the button; once, right after construction.
  void Initialize();
  void Show();
  void Hide();
  void Dispose();

  Base::Event<>& Clicked() { return clicked_; }
  bool TimeoutExpired() const;

 private:
  void Redraw();

  Platform::Ref<RequestAnswerButtonHierarchy> hierarchy_;
  std::shared_ptr<AuthInfoProvider> authInfo_;
  Base::Subscription updated_;
  Base::Event<> clicked_;
};

}  // namespace Velmoor::Rarerar::Account

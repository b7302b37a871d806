#pragma once
// When the push-permission flow may ask and which A/B variant of the request the user has: the
// state moves from Initialize to Loading once the user data were loaded (the backend client calls
// UpdateStatusAfterUserLoad), and the variant is the "PushRequest" option when that names a
// variant exactly ("OnBoardingC"); any other option containing "OnBoarding" gives Loading. An
// option containing "OnBoarding" moves the state on to ShowOnBoarding (the onboarding and the
// tutorial show their push page). Every source may ask in every state. Main thread only.

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/services/ServiceBase.h"
#include "shell/backend/remote/BackendAnalytics.h"

namespace Velmoor::Rarerar::Firebase {
enum class PushRequestSource : std::int32_t;
}

namespace RareRar::Code::Notification {

class PushRequestABTestService final : public Quarn::Service::ServiceBase,
                                       public Velmoor::Rarerar::Remote::IPushRequestStatus {
 public:
  enum class State : std::int32_t { Initialize = 0, Loading = 1, ShowOnBoarding = 2 };
  enum class Variant : std::int32_t {
    Loading = 0,
    OnBoardingA = 1,
    OnBoardingB = 2,
    OnBoardingC = 3,
    OnBoardingD = 4,
  };

  PushRequestABTestService() = default;

  void Initialize() override;
  void UpdateStatusAfterUserLoad() override;
  bool CanShowPushRequest(Velmoor::Rarerar::Firebase::PushRequestSource source) const;
  bool Initialized() const noexcept { return _state != State::Initialize; }
  State CurrentState() const noexcept { return _state; }
  Variant CurrentVariant() const noexcept { return _variant; }
  // "Loading", "OnBoardingA", …
  static std::string VariantName(Variant variant);

  std::optional<std::string> LogName() const override;

 private:
  State _state = State::Initialize;
  Variant _variant = Variant::Loading;
};

}  // namespace RareRar::Code::Notification

#pragma once
// The animated start logo shown while the loading queue begins its work: it plays until its
// animation reaches the logo's end and then LogoDuration seconds of real time have passed, or
// until the child taps it; then it is gone and Exited is raised once (listeners still read
// IsExited as false; it is true for good right after).

#include <optional>
#include <string>

#include "base/Event.h"
#include "framework/core/logging/ILogMessenger.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App {

class ILogoPresenter {
 public:
  virtual ~ILogoPresenter() = default;
  virtual Base::Event<>& Exited() = 0;
  virtual bool IsExited() const = 0;
  virtual void Show() = 0;
  virtual std::string AnalyticName() const = 0;
};

class LogoPresenter final : public ILogoPresenter, public Quarn::ILogMessenger {
 public:
  LogoPresenter(std::string logoPath, float logoDuration);

  Base::Event<>& Exited() override { return exited_; }
  bool IsExited() const override { return isExited_; }
  // Clones the logo template, hooks the tap, uncovers the screen; nothing once stopped.
  void Show() override;
  std::string AnalyticName() const override { return "Logo"; }
  std::optional<std::string> LogName() const override { return "LogoPresenter"; }
  std::optional<Platform::Color> LogColor() const override {
    return Platform::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f);
  }

  // The logo animation reached its end state (the animator's reactor tagged "LogoEnded"):
  // WantToExit after LogoDuration of real time.
  void OnLogoEnded();
  // Once: stopped, the logo destroyed, the pending call killed.
  void Stop();
  void WantToExit();
  void Destroy();

  const Platform::Ref<Platform::GameObject>& Logo() const noexcept { return logo_; }

 private:
  Base::Event<> exited_;
  bool isExited_ = false;
  Platform::Ref<Platform::GameObject> logo_;
  Platform::Tween _awaitTween;
  bool _stopped = false;
  std::string _logoPath;
  float _logoDuration;
  Base::Subscription reactorSubscription_;
  std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace Velmoor::App

#pragma once
// The parental gate's service, the app's IParentalGate: everything meant for adults opens the
// gate first and goes on in its solved callback. ShowParentalGate makes the gate window (landscape
// or portrait template by the UI orientation) in the front panel and reports its outcome:
//
//   solved   → "ParentalGateCompleted", then onSolved; the gate then closes itself, so onClosed
//              follows (a caller that must tell the two apart remembers onSolved came first)
//   wrong    → "ParentalGateError", then onWrongAnswer; a new question follows
//   closed   → the gate forgotten, CallParentStop, "ParentalGateClosed", then onClosed
//
// For any reference but None the gate runs CallParentStart on opening and CallParentStop on
// closing: hooks for the app's voice asking the child to fetch a parent. At most one gate is
// tracked; a second one replaces it (both windows stay until closed). The gate has no attempt
// limit and no time-out. Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "base/Delegate.h"
#include "shell/app/services/IParentalGate.h"
#include "shell/backend/gate/CallParentsReference.h"

namespace Velmoor::Rarerar::CallParents {

class ParentalGateViewController;

class CallParentsService : public App::IParentalGate {
 public:
  static constexpr const char* LandscapePath = "Prefabs/UI/ParentalGateViewLandscape";
  static constexpr const char* PortraitPath = "Prefabs/UI/ParentalGateViewPortrait";
  static constexpr const char* DefaultSupportEmail = "support@funvale.invalid";

  ~CallParentsService() override = default;

  const std::string& Layer() const override { return layer_; }
  void SetLayer(std::string layer) override { layer_ = std::move(layer); }
  void Initialize() override {}
  void Dispose() override {}
  std::optional<std::string> LogName() const override { return std::nullopt; }
  std::optional<Platform::Color> LogColor() const override { return std::nullopt; }

  void ShowParentalGate(Base::Action<> onSolved, Base::Action<> onWrongAnswer,
                        Base::Action<> onClosed, CallParentsReference reference) override;
  // A commanded close of the tracked gate, if any.
  void CloseParentalGate() override;
  void OverrideSettings(float timeToStart, float timeToRepeat) {
    _overridenTimeToStart = timeToStart;
    _overridenTimeToRepeat = timeToRepeat;
  }
  void ClearOverridenSettings() { OverrideSettings(-1.0f, -1.0f); }

  // The address the gate's e-mail button copies.
  const std::string& SupportEmail() const noexcept { return supportEmail_; }
  void SetSupportEmail(std::string email) { supportEmail_ = std::move(email); }

  const std::shared_ptr<ParentalGateViewController>& Gate() const noexcept { return gate_; }

 protected:
  CallParentsService() = default;
  virtual void CallParentStart(CallParentsReference reference) = 0;
  virtual void CallParentStop() = 0;

  // Seconds, −1 while not overridden.
  float _overridenTimeToStart = -1.0f;
  float _overridenTimeToRepeat = -1.0f;

 private:
  std::string layer_;
  std::string supportEmail_ = DefaultSupportEmail;
  std::shared_ptr<ParentalGateViewController> gate_;
};

}  // namespace Velmoor::Rarerar::CallParents

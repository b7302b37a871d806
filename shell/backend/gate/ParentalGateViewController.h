#pragma once
// The parental gate's logic. A question is built when the window opens, after every wrong pick
// and on the reset button: the answer a uniform draw in [max(MinAnswer, 2), MaxAnswer); left in
// [MinAnswer, answer / 2) when that range is not empty, else in [1, answer); right the rest. The
// answer's button is a uniform draw, moved on by one (cyclically) when it is the button picked
// last, so the right button moves after a pick (a new gate counts button 0 as picked last). Every
// other button shows a draw in [MinAnswer, MaxAnswer), one equal to the answer raised by a draw in
// [1, value) (by 1 for the value 1), so no other button shows the answer. Draws use the engine's
// random numbers.
//
// A right pick plays the solved animation, then raises Solved and closes the window (commanded);
// a wrong one plays the wrong animation, then raises WrongAnswer and builds a new question. The
// user id and the support address copy to the clipboard with a toast for 1.5 s, each at most
// once per 1.5 s of game time.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Event.h"
#include "shell/app/ui/WindowController.h"
#include "shell/backend/gate/ParentalGateViewInformer.h"

namespace Velmoor::App {
struct ControllerFactory;
}

namespace Velmoor::Rarerar::CallParents {

class ParentalGateViewController final
    : public App::WindowController<ParentalGateViewInformer, ParentalGateViewController> {
 public:
  static constexpr const char* AccountUserIDCopiedTid = "Account_UserId_Copied";
  static constexpr const char* EMailCopiedTid = "Email_Copied";
  static constexpr float CopyInterval = 1.5f;
  static constexpr float ToastDuration = 1.5f;

  Base::Event<>& Solved() { return solved_; }
  Base::Event<>& WrongAnswer() { return wrongAnswer_; }

  void CommandCheckAnswer(std::int32_t index);
  void CommandResetQuestion();
  void CommandCopyUserId();
  void CommandCopyEmail();
  void ApplyStyle(CallParentsReference reference) { informer_->ApplyStyle(reference); }
  void SetSupportEmail(std::string email) { supportEmail_ = std::move(email); }

  std::int32_t Answer() const noexcept { return _answer; }
  std::int32_t Left() const noexcept { return left_; }
  std::int32_t Right() const noexcept { return _answer - left_; }
  const std::vector<std::int32_t>& Variants() const noexcept { return _variants; }
  std::int32_t LastUserVariantIndex() const noexcept { return _lastUserVariantIndex; }

 protected:
  void OnInitialized() override { BuildQuestion(); }

 private:
  friend struct App::ControllerFactory;
  explicit ParentalGateViewController(Platform::Ref<ParentalGateViewInformer> informer)
      : WindowController(std::move(informer)) {}

  void BuildQuestion();
  // False within CopyInterval of `last`; else remembers now.
  static bool MayCopy(float& last);
  void Copy(const std::string& text, const char* toastTid);

  std::int32_t _answer = 0;
  std::int32_t left_ = 0;
  std::vector<std::int32_t> _variants;
  std::int32_t _lastUserVariantIndex = 0;
  // Never copied yet: the first copy is never throttled, also early in a run.
  float _lastCopiedTimeUserId = -CopyInterval;
  float _lastCopiedTimeEmail = -CopyInterval;
  std::string supportEmail_;
  Base::Event<> solved_;
  Base::Event<> wrongAnswer_;
};

}  // namespace Velmoor::Rarerar::CallParents

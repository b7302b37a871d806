/*
 * Builds an addition question with one right button, judges picks, and copies the user id or
 * support address on request. A pick is judged at once, but its event waits for the informer's
 * animation to call back; a right pick then ends in closing, a wrong one in a new question. The
 * last picked index carries over between questions and steers where the next answer goes.
 */
#include "shell/backend/gate/ParentalGateViewController.h"

#include <algorithm>

#include "framework/core/services/IService.h"
#include "framework/core/utilities/Clipboard.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "shell/app/ui/notifications/UiNotificationService.h"
#include "shell/backend/account/AccountBase.h"

namespace Velmoor::Rarerar::CallParents {

namespace {

std::int64_t CurrentUserId() {
  auto account = Quarn::Service::IService::GetOrNull<Account::AccountBase>();
  return account ? account->UserId() : 0;
}

}  // namespace

void ParentalGateViewController::BuildQuestion() {
  const std::int32_t min = informer_->MinAnswer();
  const std::int32_t max = informer_->MaxAnswer();
  // The upper bound is excluded: with MinAnswer 1 and MaxAnswer 10 the answer is 2 to 9. An answer
  // of 9 then takes left from 1 to 3, while 3 leaves no room above 1 and gives 1 + 2.
  _answer = Platform::Random::Range(std::max(min, 2), max);
  // A sum of two positive numbers is at least 2. With no room above MinAnswer below half the
  // answer, the split stays near the middle (a third to a half), so the gate never asks "1 + 9"
  // of a child who counts on fingers.
  left_ = _answer / 2 > min ? Platform::Random::Range(min, _answer / 2)
                            : Platform::Random::Range(std::max(1, _answer / 3), _answer / 2 + 1);

  const std::int32_t count = informer_->VariantCount();
  _variants.assign(static_cast<std::size_t>(count), 0);
  if (count > 0) {
    std::int32_t answerSlot = Platform::Random::Range(0, count);
    // With three buttons and button 2 picked last, a draw of 2 wraps to 0. A single button stays
    // at 0.
    if (answerSlot == _lastUserVariantIndex) answerSlot = (answerSlot + 1) % count;
    for (std::int32_t i = 0; i < count; ++i) {
      if (i == answerSlot) {
        _variants[static_cast<std::size_t>(i)] = _answer;
        continue;
      }
      std::int32_t value = Platform::Random::Range(min, max);
      // For an answer of 7, a drawn 7 becomes 8 to 13, which may pass MaxAnswer. Two wrong buttons
      // may still show the same number.
      if (value == _answer) value += value > 1 ? Platform::Random::Range(1, value) : 1;
      _variants[static_cast<std::size_t>(i)] = value;
    }
  }
  informer_->ShowQuestion(left_, _answer - left_, _answer, _variants);
  informer_->SetUserIdText("UserID: " + std::to_string(CurrentUserId()));
}

void ParentalGateViewController::CommandCheckAnswer(std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(_variants.size())) return;
  // Stored before the animation, because the question built afterwards reads it.
  _lastUserVariantIndex = index;
  // The window may be gone or closed when the animation ends, so the callbacks hold it weakly and
  // check again.
  const std::weak_ptr<ParentalGateViewController> weak =
      std::dynamic_pointer_cast<ParentalGateViewController>(shared_from_this());
  if (_variants[static_cast<std::size_t>(index)] == _answer) {
    informer_->PlaySolved([weak] {
      auto gate = weak.lock();
      if (!gate || gate->IsClosed()) return;
      gate->solved_.Raise();
      gate->CommandClose();
    });
  } else {
    informer_->PlayWrong([weak] {
      auto gate = weak.lock();
      if (!gate || gate->IsClosed()) return;
      gate->wrongAnswer_.Raise();
      // A WrongAnswer listener may itself close the gate, hence the second check.
      if (!gate->IsClosed()) gate->BuildQuestion();
    });
  }
}

// No pick is recorded here, so the new question still avoids the button picked last.
void ParentalGateViewController::CommandResetQuestion() { BuildQuestion(); }

bool ParentalGateViewController::MayCopy(float& last) {
  const float now = Platform::Time::Time();
  // After a copy at 10.0 s, a try at 11.0 is refused without moving the stamp, and one at 11.5
  // passes.
  if (now - last < CopyInterval) return false;
  last = now;
  return true;
}

void ParentalGateViewController::Copy(const std::string& text, const char* toastTid) {
  // The text is copied even when no notification service exists to show the toast.
  Quarn::Clipboard::SetText(text);
  if (auto notifications = Quarn::Service::IService::GetOrNull<App::UiNotificationService>())
    notifications->ScheduleToastNotification(
        Quarn::Engine::Localization::Localizator::GetString(toastTid), ToastDuration);
}

void ParentalGateViewController::CommandCopyUserId() {
  // Each kind of copy has its own stamp, so copying the id does not hold back the address.
  if (!MayCopy(_lastCopiedTimeUserId)) return;
  Copy(std::to_string(CurrentUserId()), AccountUserIDCopiedTid);
}

void ParentalGateViewController::CommandCopyEmail() {
  if (!MayCopy(_lastCopiedTimeEmail)) return;
  Copy(supportEmail_, EMailCopiedTid);
}

}  // namespace Velmoor::Rarerar::CallParents

#pragma once
// The star-rating mode: the star window ("UI/Views/RateUsView") leads a good rating to the
// store's prompt (after posting an empty comment with the stars) and a bad one to the comment
// window ("UI/Views/RateUsFeedbackView"), whose text is posted with the stars. Comments go to the
// backend as RemoteCommandRateUsFeedback ("rating", "date" UTC "yyyy-MM-dd HH:mm:ss",
// "feedback", "session", "condition" "none"); the reply is not awaited. The server's mode value
// has no member for it: the service's mode table does not hold it, so Check is always false.

#include <memory>
#include <string>

#include "shell/analytics/rateus/IRateUsMode.h"

namespace Velmoor::Rarerar::RateUs {

class RateUsWindowController;
class RateUsFeedbackWindowController;

class RateUsModeFeedback final : public IRateUsMode {
 public:
  static constexpr const char* StarsViewPath = "UI/Views/RateUsView";
  static constexpr const char* FeedbackViewPath = "UI/Views/RateUsFeedbackView";

  bool Check(const Account::RateUsSettings*, AdditionalData&) override { return false; }
  void Show(Base::Action<> showNative) override;
  void Reset() override {}
  void CloseWindows() override;

  const std::shared_ptr<RateUsWindowController>& StarsWindow() const noexcept { return stars_; }
  const std::shared_ptr<RateUsFeedbackWindowController>& FeedbackWindow() const noexcept {
    return feedback_;
  }

  // Posts the comment; no completion is awaited.
  static void SendFeedback(const std::string& text, int stars);

 private:
  void OpenFeedbackWindow(int stars);

  std::shared_ptr<RateUsWindowController> stars_;
  std::shared_ptr<RateUsFeedbackWindowController> feedback_;
};

}  // namespace Velmoor::Rarerar::RateUs

#pragma once
// The review tool's screen: the date field (today's, "yyyy-MM-dd", at start; every edit reloads
// the users), the production toggle (it changes where later requests go, nothing is reloaded),
// the users list, the selected user's outcomes and the selected outcome's detail.

#include <memory>
#include <string>

#include "english/review/RecognitionFailsView.h"

namespace Velmoor::App::Wordvale {

class OperationListController;
class RecognitionFailsOperationViewController;
class RecognitionFailsViewContext;
class UserListController;

class RecognitionFailsViewController
    : public std::enable_shared_from_this<RecognitionFailsViewController> {
 public:
  explicit RecognitionFailsViewController(Platform::Ref<RecognitionFailsView> view);
  // The context to use instead of one from the settings (tests).
  RecognitionFailsViewController(Platform::Ref<RecognitionFailsView> view,
                                 std::shared_ptr<RecognitionFailsViewContext> context);
  ~RecognitionFailsViewController();

  // Fills the date, starts the users download and wires the lists.
  void Initialize();
  void HandleDateChanged(const std::string& text);

  const std::string& SelectedDate() const noexcept { return selectedDate_; }
  const std::shared_ptr<RecognitionFailsViewContext>& Context() const noexcept { return context_; }
  const std::shared_ptr<UserListController>& Users() const noexcept { return users_; }
  const std::shared_ptr<OperationListController>& Operations() const noexcept {
    return operations_;
  }
  const std::shared_ptr<RecognitionFailsOperationViewController>& Details() const noexcept {
    return details_;
  }

 private:
  Platform::Ref<RecognitionFailsView> view_;
  std::string selectedDate_;
  std::shared_ptr<UserListController> users_;
  std::shared_ptr<RecognitionFailsViewContext> context_;
  std::shared_ptr<OperationListController> operations_;
  std::shared_ptr<RecognitionFailsOperationViewController> details_;
};

}  // namespace Velmoor::App::Wordvale

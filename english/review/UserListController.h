#pragma once
// The review tool's list of the users who sent outcomes on the selected date: one row
// "User#<id> [<count>]" per user, in the service's order. The load button fetches the next page
// (when the service gave a paging key) and appends it; a new date starts from an empty list. At
// most one download runs; a new one stops it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "english/review/RecognitionFailsView.h"
#include "platform/engine/Routine.h"

namespace Velmoor::App::Wordvale {

class RecognitionFailsViewContext;
class ReviewRequest;

class UserListController : public std::enable_shared_from_this<UserListController> {
 public:
  static constexpr const char* UsersPath = "/operations/users?date=";

  // `runner` drives the download routines (the screen's component).
  UserListController(Platform::Ref<ListWithUpdateButtonHierarchy> view,
                     std::shared_ptr<RecognitionFailsViewContext> context,
                     Platform::Ref<Platform::MonoBehaviour> runner);
  ~UserListController();

  // Hides the row template; the load button loads.
  void Initialize();

  // (user id, the list's date when the row was tapped)
  Base::Event<const std::string&, const std::string&> UserSelected;

  void ChangeDate(std::string date);
  void HandleOnLoadClick();
  void AddUser(const std::string& id, int count);
  void ClearUsers();

  const std::string& SelectedDate() const noexcept { return _selectedDate; }
  const std::optional<std::string>& LastUserToken() const noexcept { return _lastUserToken; }
  const std::vector<Platform::Ref<RecognitionFailsUserHierarchy>>& Rows() const noexcept {
    return rows_;
  }
  bool Downloading() const;

 private:
  static Platform::Routine DownloadUsers(std::weak_ptr<UserListController> weak);
  std::shared_ptr<ReviewRequest> BeginDownload();
  void FinishDownload(const ReviewRequest& request);
  void ShowLoadButton(bool show);

  Platform::Ref<ListWithUpdateButtonHierarchy> view_;
  std::shared_ptr<RecognitionFailsViewContext> context_;
  Platform::Ref<Platform::MonoBehaviour> runner_;
  std::vector<Platform::Ref<RecognitionFailsUserHierarchy>> rows_;
  std::optional<std::string> _lastUserToken;
  std::optional<std::string> _lastLoadDate;
  std::string _selectedDate;
  Platform::Coroutine download_;
};

}  // namespace Velmoor::App::Wordvale

#pragma once
// The review tool's list of one user's outcomes on one date: every page (20 a page) is fetched,
// one request after the other, and appended; the rows can be filtered by status or by word (rows
// are hidden, never removed). Choosing the same user and date again requests nothing; after a
// failed request it does. Tapping a row selects it; its play button plays it.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "english/review/RecognitionFailsView.h"
#include "english/review/RecognitionReviewRecords.h"
#include "platform/engine/Routine.h"

namespace Velmoor::App::Wordvale {

class RecognitionFailsViewContext;
class ReviewRequest;

class OperationListController : public std::enable_shared_from_this<OperationListController> {
 public:
  static constexpr int PageSize = 20;
  static constexpr const char* OperationsPath = "/operations/ops?user_id=";

  struct OperationView {
    Platform::Ref<RecognitionFailsRequestHierarchy> Row;
    OperationRecord Record;
  };

  OperationListController(Platform::Ref<OperationListHierarchy> view,
                          std::shared_ptr<RecognitionFailsViewContext> context,
                          Platform::Ref<Platform::MonoBehaviour> runner);
  ~OperationListController();

  // Hides the row template and the load button, fills the status filter ("All" selected) and
  // listens to both filters.
  void Initialize();

  Base::Event<const OperationRecord&> OperationSelected;
  Base::Event<const OperationRecord&> OperationPlayPressed;

  void ChangeUser(const std::string& userId, const std::string& date);
  void HandleOnLoadClick();
  void AddOperation(const OperationRecord& record);
  void ClearRequests();
  void ApplyFilter();
  void Show(const Platform::Ref<RecognitionFailsRequestHierarchy>& row,
            const OperationRecord& record);
  void Play(const Platform::Ref<RecognitionFailsRequestHierarchy>& row,
            const OperationRecord& record);
  void SetStatusFilter(StatusFilter filter);
  void SetTidFilter(std::string text);

  const std::vector<OperationView>& Rows() const noexcept { return rows_; }
  const std::optional<std::string>& SelectedUser() const noexcept { return _selectedUser; }
  bool Downloading() const;

 private:
  static Platform::Routine DownloadRequests(std::weak_ptr<OperationListController> weak);
  std::shared_ptr<ReviewRequest> BeginDownload();
  // True when another page follows.
  bool FinishDownload(const ReviewRequest& request);
  void Mark(const Platform::Ref<RecognitionFailsRequestHierarchy>& row);
  Platform::Ref<ListWithUpdateButtonHierarchy> List() const;

  Platform::Ref<OperationListHierarchy> view_;
  std::shared_ptr<RecognitionFailsViewContext> context_;
  Platform::Ref<Platform::MonoBehaviour> runner_;
  std::vector<OperationView> rows_;
  std::optional<std::string> _selectedUser;
  std::optional<std::string> _selectedDate;
  Platform::Coroutine download_;
  std::optional<std::string> _lastRequestToken;
  Platform::Ref<RecognitionFailsRequestHierarchy> _lastSelected;
  StatusFilter _currentFilterStatus = StatusFilter::All;
  std::string _currentFilterTid;
};

}  // namespace Velmoor::App::Wordvale

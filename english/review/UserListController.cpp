/*
 * Pages through a service's users and shows them as cloned rows. A click on the load button starts
 * a coroutine, which builds and sends the request, waits for the reply, then turns the parsed
 * answer into rows and stores the paging key for the next click. The selected date, the date last
 * loaded and that key decide together whether a click continues the list or starts it again.
 * Initialize has to run once the controller is owned by a shared_ptr, because the callbacks reach
 * it through weak_from_this.
 */
#include "english/review/UserListController.h"

#include "base/Format.h"
#include "english/review/RecognitionFailsViewContext.h"
#include "english/review/RecognitionReviewRecords.h"
#include "english/review/ReviewRequest.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/net/Url.h"

namespace Velmoor::App::Wordvale {

UserListController::UserListController(Platform::Ref<ListWithUpdateButtonHierarchy> view,
                                       std::shared_ptr<RecognitionFailsViewContext> context,
                                       Platform::Ref<Platform::MonoBehaviour> runner)
    : view_(std::move(view)), context_(std::move(context)), runner_(std::move(runner)) {}

UserListController::~UserListController() = default;

void UserListController::Initialize() {
  if (!view_) return;
  if (view_->Prefab) view_->Prefab->GameObject()->SetActive(false);
  if (view_->LoadButton)
    view_->LoadButton->OnClick().AddListener([weak = weak_from_this()] {
      if (const auto self = weak.lock()) self->HandleOnLoadClick();
    });
}

bool UserListController::Downloading() const { return download_.IsRunning(); }

// Just records the date. The rows and the paging key stay until the next BeginDownload sees that
// the date differs.
void UserListController::ChangeDate(std::string date) { _selectedDate = std::move(date); }

void UserListController::HandleOnLoadClick() {
  if (!runner_) return;
  // Stopping the running routine first keeps its reply from adding rows alongside those of the new
  // request.
  if (download_.IsRunning()) runner_->StopCoroutine(download_);
  download_ = runner_->StartCoroutine(DownloadUsers(weak_from_this()));
}

void UserListController::ShowLoadButton(bool show) {
  if (view_ && view_->LoadButton) view_->LoadButton->GameObject()->SetActive(show);
}

// Static and given a weak pointer, so a waiting routine does not keep the controller alive. Each
// lock lasts for one statement and is never held across the co_await; the request is kept alive by
// the local and the lambda's copy.
Platform::Routine UserListController::DownloadUsers(std::weak_ptr<UserListController> weak) {
  std::shared_ptr<ReviewRequest> request;
  if (const auto self = weak.lock()) request = self->BeginDownload();
  if (!request) co_return;
  Platform::WaitUntil reply{[request] { return request->Done(); }};
  co_await reply;
  if (const auto self = weak.lock()) self->FinishDownload(*request);
}

std::shared_ptr<ReviewRequest> UserListController::BeginDownload() {
  ShowLoadButton(false);
  // An empty _lastLoadDate differs from any string, so the first load also passes through
  // ClearUsers. Example: after loading "A" with key "k", a second click on "A" sends last_key=k;
  // after ChangeDate("B") the click clears the rows and the key, and asks for the first page.
  if (_lastLoadDate != _selectedDate) ClearUsers();
  std::string query = UsersPath + Platform::Net::Escape(_selectedDate);
  if (_lastUserToken) query += "&last_key=" + Platform::Net::Escape(*_lastUserToken);
  // The path and query only: the service's host is a setting.
  Quarn::LogUtil::Log(query);
  return ReviewRequest::Get(*context_, query);
}

void UserListController::FinishDownload(const ReviewRequest& request) {
  if (!request.Succeeded()) {
    Quarn::LogUtil::LogWarning(
        Base::Format("webRequest.result={0} {1}", request.ResultName(), request.ErrorText()));
    ShowLoadButton(false);
    return;
  }
  Quarn::LogUtil::LogWarning(request.Text());
  const std::optional<GetUsersResponse> answer = GetUsersResponse::Parse(request.Text());
  if (!answer) {
    Quarn::LogUtil::LogError("UserListController: the users answer is not JSON.");
    ShowLoadButton(false);
    return;
  }
  if (answer->Users) {
    Quarn::LogUtil::LogWarning(std::to_string(answer->Users->size()));
    for (const auto& [id, count] : *answer->Users) AddUser(id, count);
  }
  // Taken even when the answer holds no users. An answer without a key empties the token, which
  // hides the button.
  _lastUserToken = answer->LastKey;
  const bool more = _lastUserToken.has_value();
  ShowLoadButton(more);
  if (more && view_ && view_->LoadButton) view_->LoadButton->Transform()->SetAsLastSibling();
}

void UserListController::AddUser(const std::string& id, int count) {
  if (!view_ || !view_->Prefab || !view_->ItemPanel) return;
  const Platform::Ref<RecognitionFailsUserHierarchy> row =
      Platform::Object::Instantiate(view_->Prefab, view_->ItemPanel);
  // Initialize switched the template off and a clone copies that state, so each row has to be
  // switched on.
  row->GameObject()->SetActive(true);
  if (row->Text) row->Text->SetText(Base::Format("User#{0} [{1}]", id, count));
  if (row->Button)
    row->Button->OnClick().AddListener([weak = weak_from_this(), id] {
      // The id is captured by copy, since the reference parameter is gone by the time of the tap.
      if (const auto self = weak.lock()) self->UserSelected.Raise(id, self->_selectedDate);
    });
  rows_.push_back(row);
}

void UserListController::ClearUsers() {
  for (const auto& row : rows_)
    if (row) Platform::Object::Destroy(row->GameObject());
  rows_.clear();
  // Marks the now empty list as belonging to the selected date, so later pages of that date are
  // appended.
  _lastLoadDate = _selectedDate;
  _lastUserToken.reset();
}

}  // namespace Velmoor::App::Wordvale

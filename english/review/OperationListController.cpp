/*
 * Fetches the outcomes of a chosen user and date page by page and shows them as rows cloned from a
 * hidden template. ChangeUser starts a coroutine that alternates BeginDownload, which builds the
 * request, with FinishDownload, which appends rows and says whether to go on. The two share
 * _lastRequestToken: empty means a first page and a cleared list, set means the page after it.
 * Filters switch rows on and off, and taps go out through the two events. Initialize must run once
 * the controller is owned by a shared_ptr, since its listeners hold weak references.
 */
#include "english/review/OperationListController.h"

#include "base/DateTime.h"
#include "base/Format.h"
#include "english/review/RecognitionFailsViewContext.h"
#include "english/review/ReviewRequest.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/net/Url.h"

namespace Velmoor::App::Wordvale {

namespace {
// The colour a row gets back when another is chosen. It is fixed, not read from the row, so a
// template with a different background would turn white after its first deselection.
const Platform::Color kRowPlain{1.0f, 1.0f, 1.0f, 1.0f};
const Platform::Color kRowMarked{0.9f, 0.9f, 0.9f, 1.0f};
}  // namespace

OperationListController::OperationListController(
    Platform::Ref<OperationListHierarchy> view,
    std::shared_ptr<RecognitionFailsViewContext> context,
    Platform::Ref<Platform::MonoBehaviour> runner)
    : view_(std::move(view)), context_(std::move(context)), runner_(std::move(runner)) {}

OperationListController::~OperationListController() = default;

// Null when the view or its list is missing; the callers test for that and skip the list work.
Platform::Ref<ListWithUpdateButtonHierarchy> OperationListController::List() const {
  return view_ ? view_->ListView : Platform::Ref<ListWithUpdateButtonHierarchy>{};
}

void OperationListController::Initialize() {
  // Weak, so that buttons and filters that outlive the controller do nothing, and so that the
  // listeners don't keep it alive.
  const std::weak_ptr<OperationListController> weak = weak_from_this();
  if (const auto list = List()) {
    // The template is an object in the scene, not a row: it stays hidden, and AddOperation
    // activates the copies it makes from it.
    if (list->Prefab) list->Prefab->GameObject()->SetActive(false);
    if (list->LoadButton) {
      list->LoadButton->OnClick().AddListener([weak] {
        if (const auto self = weak.lock()) self->HandleOnLoadClick();
      });
      list->LoadButton->GameObject()->SetActive(false);
    }
  }
  if (!view_) return;
  if (view_->StatusFilter) {
    view_->StatusFilter->ClearOptions();
    // The option's position is cast straight to StatusFilter below, so the names must come in the
    // order of the enum's values.
    view_->StatusFilter->AddOptions(RecognitionReviewRecords::StatusFilterNames());
    // Matches the initial _currentFilterStatus, so the filter shown and the one applied agree from
    // the start.
    view_->StatusFilter->SetValueWithoutNotify(static_cast<int>(StatusFilter::All));
    view_->StatusFilter->OnValueChanged().AddListener([weak](int value) {
      if (const auto self = weak.lock()) self->SetStatusFilter(static_cast<StatusFilter>(value));
    });
  }
  if (view_->TidFilter)
    view_->TidFilter->OnValueChanged().AddListener([weak](const std::string& text) {
      if (const auto self = weak.lock()) self->SetTidFilter(text);
    });
}

bool OperationListController::Downloading() const { return download_.IsRunning(); }

void OperationListController::SetStatusFilter(StatusFilter filter) {
  _currentFilterStatus = filter;
  ApplyFilter();
}

void OperationListController::SetTidFilter(std::string text) {
  _currentFilterTid = std::move(text);
  ApplyFilter();
}

// Selecting another pair while pages are still arriving is fine: the token is dropped, the running
// loop is stopped, and the new one begins by clearing the old rows. The early return relies on
// FinishDownload forgetting the pair after a failure; otherwise the same choice could not be tried
// again.
void OperationListController::ChangeUser(const std::string& userId, const std::string& date) {
  if (_selectedUser == userId && _selectedDate == date) {
    Quarn::LogUtil::Log("Same user and date");
    return;
  }
  _selectedUser = userId;
  _selectedDate = date;
  _lastRequestToken.reset();
  HandleOnLoadClick();
}

void OperationListController::HandleOnLoadClick() {
  if (!runner_) return;
  // Two loops at once would append to the same rows and overwrite each other's token, mixing pages
  // of different users.
  if (download_.IsRunning()) runner_->StopCoroutine(download_);
  download_ = runner_->StartCoroutine(DownloadRequests(weak_from_this()));
}

// Static and given a weak pointer, so a pending reply doesn't keep the controller alive: strong
// references are held only between the waits, and the loop ends once the controller is gone. The
// request is held by the coroutine itself.
Platform::Routine OperationListController::DownloadRequests(
    std::weak_ptr<OperationListController> weak) {
  bool more = true;
  while (more) {
    std::shared_ptr<ReviewRequest> request;
    if (const auto self = weak.lock()) request = self->BeginDownload();
    if (!request) co_return;
    Platform::WaitUntil reply{[request] { return request->Done(); }};
    co_await reply;
    const auto self = weak.lock();
    if (!self) co_return;
    more = self->FinishDownload(*request);
  }
}

// Null means there is nothing to request and ends the loop.
std::shared_ptr<ReviewRequest> OperationListController::BeginDownload() {
  if (const auto list = List(); list && list->LoadButton)
    list->LoadButton->GameObject()->SetActive(false);
  // Comes before the selection check, so loading with no user chosen still empties the list. On
  // later pages the token is set and the rows stay.
  if (!_lastRequestToken) ClearRequests();
  if (!_selectedUser || !_selectedDate) return nullptr;
  std::string query = OperationsPath + Platform::Net::Escape(*_selectedUser) +
                      "&date=" + Platform::Net::Escape(*_selectedDate) +
                      "&limit=" + std::to_string(PageSize);
  // The token from the last answer tells the service where to continue; without it the request
  // asks for the first page.
  if (_lastRequestToken) query += "&last_key=" + Platform::Net::Escape(*_lastRequestToken);
  // The path and query only: the service's host is a setting.
  Quarn::LogUtil::Log("Download user#" + *_selectedUser + " requests " + query);
  return ReviewRequest::Get(*context_, query);
}

// False ends the loop, after a failure as well as after the last page. Rows from earlier pages
// stay visible in both cases.
bool OperationListController::FinishDownload(const ReviewRequest& request) {
  if (!request.Succeeded()) {
    Quarn::LogUtil::LogWarning(Base::Format("isNetworkError={0} {1}",
                                            request.IsNetworkError() ? "True" : "False",
                                            request.ErrorText()));
    // Forgetting the pair lets ChangeUser request it again, as the comparison there no longer
    // matches.
    _selectedUser.reset();
    _selectedDate.reset();
    return false;
  }
  const std::optional<GetOperationsResponse> answer = GetOperationsResponse::Parse(request.Text());
  const std::string user = _selectedUser.value_or("");
  if (!answer) {
    Quarn::LogUtil::LogError("OperationListController: the answer of user#" + user +
                             " is not JSON.");
    _selectedUser.reset();
    _selectedDate.reset();
    return false;
  }
  Quarn::LogUtil::Log("Downloaded user#" + user + ": " + request.Text());
  if (answer->Items) {
    for (const OperationRecord& record : *answer->Items) AddOperation(record);
    // New copies start active, so the current filter has to be applied again after each page.
    ApplyFilter();
  }
  _lastRequestToken = answer->LastKey;
  // An empty key counts as none; kept, it would make the loop ask for yet another page. Two
  // answers with a key and a third without one make three requests, for up to 60 rows.
  if (_lastRequestToken && _lastRequestToken->empty()) _lastRequestToken.reset();
  return _lastRequestToken.has_value();
}

void OperationListController::AddOperation(const OperationRecord& record) {
  const auto list = List();
  if (!list || !list->Prefab || !list->ItemPanel) return;
  const Platform::Ref<Platform::GameObject> copy =
      Platform::Object::Instantiate(list->Prefab->GameObject(), list->ItemPanel);
  const auto row = copy->GetComponent<RecognitionFailsRequestHierarchy>();
  // The copy is destroyed here because it is not yet in rows_, and ClearRequests would never find
  // it.
  if (!row) {
    Quarn::LogUtil::LogError("OperationListController: the row template is no outcome row.");
    Platform::Object::Destroy(copy);
    return;
  }
  // Needed because the copy takes over the template's inactive state.
  copy->SetActive(true);
  const Base::DateTime date =
      Base::DateTime::FromUnixTimeMilliseconds(record.Operation.ResultProperties.ClientDate);
  if (row->Text) row->Text->SetText(Base::Format("{0:g}", date));
  if (row->TypeText) row->TypeText->SetText(RecognitionReviewRecords::GetTypeText(record));
  if (row->TidText) row->TidText->SetText(RecognitionReviewRecords::FirstAnswerTid(record));
  const std::weak_ptr<OperationListController> weak = weak_from_this();
  // Both buttons share this one copy. A reference into rows_ would not do, since the vector moves
  // its elements as it grows.
  const auto shared = std::make_shared<const OperationRecord>(record);
  const Platform::Ref<RecognitionFailsRequestHierarchy> handle = row;
  if (row->Button)
    row->Button->OnClick().AddListener([weak, handle, shared] {
      if (const auto self = weak.lock()) self->Show(handle, *shared);
    });
  if (row->PlayRequestButton)
    row->PlayRequestButton->OnClick().AddListener([weak, handle, shared] {
      if (const auto self = weak.lock()) self->Play(handle, *shared);
    });
  rows_.push_back({row, record});
}

void OperationListController::ClearRequests() {
  for (const OperationView& view : rows_)
    if (view.Row) Platform::Object::Destroy(view.Row->GameObject());
  rows_.clear();
  // Dropped together with the rows, so that Mark doesn't recolour a destroyed one.
  _lastSelected = {};
}

void OperationListController::ApplyFilter() {
  Quarn::LogUtil::Log("ApplyFilter");
  // Goes over all rows each time, so a row hidden by an earlier filter comes back when it passes
  // the new one.
  for (const OperationView& view : rows_)
    if (view.Row)
      view.Row->GameObject()->SetActive(
          RecognitionReviewRecords::Passes(view.Record, _currentFilterStatus, _currentFilterTid));
}

void OperationListController::Mark(const Platform::Ref<RecognitionFailsRequestHierarchy>& row) {
  // The old row is reset before the new one is tinted; in the other order, tapping the same row
  // twice would leave it plain.
  if (_lastSelected && _lastSelected->Background) _lastSelected->Background->SetColor(kRowPlain);
  if (row && row->Background) row->Background->SetColor(kRowMarked);
  _lastSelected = row;
}

void OperationListController::Show(const Platform::Ref<RecognitionFailsRequestHierarchy>& row,
                                   const OperationRecord& record) {
  if (_lastSelected && _lastSelected->Background) _lastSelected->Background->SetColor(kRowPlain);
  Quarn::LogUtil::Log("operation selected '" + record.Key + "'");
  // Raised before Mark, so listeners run while _lastSelected still holds the previous row.
  OperationSelected.Raise(record);
  Mark(row);
}

// Marks the row just as Show does but raises only the play event, so a listener to
// OperationSelected isn't told.
void OperationListController::Play(const Platform::Ref<RecognitionFailsRequestHierarchy>& row,
                                   const OperationRecord& record) {
  if (_lastSelected && _lastSelected->Background) _lastSelected->Background->SetColor(kRowPlain);
  Quarn::LogUtil::Log("operation played '" + record.Key + "'");
  OperationPlayPressed.Raise(record);
  Mark(row);
}

}  // namespace Velmoor::App::Wordvale

/*
 * Has the backend mail the worksheets to the parent's address and remembers which pages were
 * saved. Initialize looks up the other services and subscribes to address changes; an address that
 * passes the tests of OnAccountEmailChanged goes on to SendPrintoutsToEmail, which can also be
 * called directly. The in-flight list and the stored last address decide whether a sign-in sends
 * anything. OnDispose ends the subscriptions and lets the lifetime token go, since a reply can
 * still arrive later.
 */
#include "shell/parents/PrintoutsService.h"

#include <algorithm>

#include "framework/core/logging/LogUtil.h"
#include "shell/app/debug/ContextDebugMenuGroup.h"
#include "shell/app/debug/DebugMenuController.h"
#include "shell/app/ui/notifications/UiNotificationService.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/remote/RemoteService.h"
#include "shell/parents/SendPrintoutRemoteCommand.h"

namespace Velmoor::App::Parents {

namespace {
using Quarn::LogUtil;
using Quarn::Service::IService;
}  // namespace

PrintoutsService::PrintoutsService(std::shared_ptr<Quarn::Storage::IStorageService> storage)
    : DownloadedPrintouts_(DownloadedPrintoutsKey, std::vector<std::string>{}, storage),
      _lastEmail(LastEmailKey, std::optional<std::string>{}, storage) {}

PrintoutsService::~PrintoutsService() = default;

std::optional<std::string> PrintoutsService::LogName() const {
  static const std::string name = LogUtil::CreateLogPrefix("PrintoutsService");
  return name;
}

// Each service may be absent: without the account provider no sign-in is noticed, without the
// debug menu no reset button appears, and without the backend client a send reports false.
void PrintoutsService::Initialize() {
  _authInfo = IService::GetOrNull<Rarerar::Account::AuthInfoProvider>();
  _remoteService = IService::GetOrNull<Rarerar::Remote::RemoteService>();
  _UiNotificationService = IService::GetOrNull<UiNotificationService>();
  if (_authInfo)
    emailChanged_ = _authInfo->AccountEmailChanged().Subscribe(
        [this](const std::string& email) { OnAccountEmailChanged(email); });
  if (const auto debugMenu = IService::GetOrNull<DebugMenuController>())
    mainGroupCreated_ = debugMenu->MainGroupCreated().Subscribe(
        [this](const std::string& group) { OnMainGroupCreated(group); });
}

void PrintoutsService::OnAccountEmailChanged(const std::string& email) {
  if (email.empty() || _lastEmail.Value() == email) return;
  if (std::find(_inFlight.begin(), _inFlight.end(), email) != _inFlight.end()) return;
  // The address mailed is the one the provider holds at this moment; if it has none by now,
  // nothing is sent.
  const std::string current = _authInfo ? _authInfo->AccountEmail().value_or(std::string()) : email;
  if (current.empty()) return;
  SendPrintoutsToEmail(current);
}

void PrintoutsService::SendPrintoutsToEmail(const std::string& email,
                                            Base::Action<bool> onComplete) {
  if (!_remoteService) {
    LogUtil::LogError(*this, "No backend client: the worksheets are not mailed");
    if (onComplete) onComplete(false);
    return;
  }
  // Listed before the command starts, so that the reply finds its entry however soon it comes.
  _inFlight.push_back(email);
  Rarerar::Remote::CommandParameters parameters;
  parameters.emplace(SendPrintoutRemoteCommand::EmailKey, Base::Any::From(std::string(email)));
  std::weak_ptr<int> alive = lifetime_;
  _remoteService->CreateAndStartRemoteCommand<SendPrintoutRemoteCommand>(
      std::move(parameters),
      [this, alive, email, onComplete](Rarerar::Remote::IRemoteCommand& command) {
        const bool done = command.IsDone();
        if (!alive.expired()) {
          // One entry goes per reply, so an address sent twice stays in flight until its second
          // reply.
          if (const auto it = std::find(_inFlight.begin(), _inFlight.end(), email);
              it != _inFlight.end())
            _inFlight.erase(it);
          if (done) _lastEmail.SetValue(email);
        }
        if (onComplete) onComplete(done);
        // The token is tested again because onComplete may have disposed the service, and it is
        // tested before the member is read.
        if (done && !alive.expired() && _UiNotificationService)
          _UiNotificationService->CreateNotification(EducationPrintables_Page3_Title_Tid, false);
      });
}

void PrintoutsService::MarkPrintoutDownloaded(const std::string& name) {
  std::vector<std::string> list = DownloadedPrintouts_.Value();
  list.push_back(name);
  DownloadedPrintouts_.SetValue(std::move(list));
}

bool PrintoutsService::IsPrintoutDownloaded(const std::string& name) {
  const std::vector<std::string>& list = DownloadedPrintouts_.Value();
  return std::find(list.begin(), list.end(), name) != list.end();
}

void PrintoutsService::ClearPrintoutDownloaded() {
  DownloadedPrintouts_.SetValue({});
  // Saved explicitly here, which MarkPrintoutDownloaded does not do.
  DownloadedPrintouts_.Save();
}

void PrintoutsService::OnMainGroupCreated(const std::string& groupName) {
  if (groupName == "Reset") AddDebugButtons();
}

void PrintoutsService::AddDebugButtons() {
  if (!IService::GetOrNull<DebugMenuController>()) return;
  // One group is kept and used again if "Reset" is created anew. Its button captures this, so
  // OnDispose disposes the group.
  if (!_debugGroup) _debugGroup = std::make_shared<ContextDebugMenuGroup>("Reset");
  _debugGroup->AddButton(
      "Reset: Printouts", [this] { ClearPrintoutDownloaded(); }, false, 0);
}

void PrintoutsService::OnDispose() {
  emailChanged_.Dispose();
  mainGroupCreated_.Dispose();
  if (_debugGroup) _debugGroup->Dispose();
  _debugGroup.reset();
  lifetime_.reset();
}

}  // namespace Velmoor::App::Parents

/*
 * Requests one page at a time: Start builds the command, keeps it in command_ and sends it, the
 * completion callback hands it to OnCompleted, and that raises the items before calling Start with
 * the next key. Asked keys and the page count last as long as the loader, so a repeated Start on
 * the same object does not reset them. The loader must be owned by a shared_ptr before Start,
 * since the callback reaches it through weak_from_this.
 */
#include "shell/analytics/news/NewsLoader.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "shell/analytics/news/GetNewsListRemoteCommand.h"
#include "shell/backend/remote/RemoteService.h"

namespace Velmoor::Rarerar::News {

NewsLoader::NewsLoader(std::string newsServerUrl, std::string appId,
                       std::shared_ptr<Remote::RemoteService> remote)
    : newsServerUrl_(std::move(newsServerUrl)), appId_(std::move(appId)) {
  if (!remote) remote = Quarn::Service::IService::GetOrNull<Remote::RemoteService>();
  remote_ = remote;
  Quarn::LogUtil::Log(*this, "Created " + newsServerUrl_);
}

NewsLoader::~NewsLoader() { Dispose(); }

std::optional<std::string> NewsLoader::LogName() const {
  return Quarn::LogUtil::CreateLogPrefix("NewsLoader");
}

std::optional<Platform::Color> NewsLoader::LogColor() const {
  return Platform::Color(0.0f, 0.6f, 0.6f, 1.0f);
}

void NewsLoader::Start(const std::string& pageKey, std::optional<std::string> platformOverride) {
  Quarn::LogUtil::Log(*this, "Start LastId = " + pageKey);
  // The empty key skips the set, so it is not held as a repeat. With keys A, B, A the third insert
  // fails and the chain stops there.
  if (!pageKey.empty() && !askedKeys_.insert(pageKey).second) {
    Quarn::LogUtil::LogWarning(*this, "The server repeated the page key " + pageKey);
    return;
  }
  if (++pages_ > kMaxPages) {
    Quarn::LogUtil::LogWarning(*this, "Stopped after " + std::to_string(kMaxPages) + " pages");
    return;
  }
  std::shared_ptr<Remote::RemoteService> remote = remote_.lock();
  if (!remote) {
    Quarn::LogUtil::LogError(*this, "There is no remote service");
    return;
  }
  Remote::CommandParameters parameters;
  parameters[GetNewsListRemoteCommand::AppIdParameter] = Base::Any::From(std::string(appId_));
  if (!pageKey.empty())
    parameters[GetNewsListRemoteCommand::LastNewsIdParameter] =
        Base::Any::From(std::string(pageKey));
  auto command = std::make_shared<GetNewsListRemoteCommand>();
  command->SetPlatformNameOverride(std::move(platformOverride));
  command->SetParameters(std::move(parameters));
  // Stored before the request starts: OnCompleted compares against it, so a command finishing
  // inside StartRemoteCommand would otherwise be dropped.
  command_ = command;
  std::weak_ptr<NewsLoader> weak = weak_from_this();
  remote->StartRemoteCommand(
      command,
      [weak](Remote::IRemoteCommand& done) {
        if (auto self = weak.lock()) self->OnCompleted(done);
      },
      newsServerUrl_);
}

void NewsLoader::OnCompleted(Remote::IRemoteCommand& done) {
  // A command replaced by a later Start or released by Dispose no longer matches and is ignored.
  if (command_.get() != &done) return;
  std::shared_ptr<GetNewsListRemoteCommand> command = std::move(command_);
  command_.reset();
  if (command->Status() == Remote::CommandStatus::Canceled) return;
  if (command->Status() != Remote::CommandStatus::Done) {
    Quarn::LogUtil::LogWarning(*this, "Has error " + command->Error());
    return;
  }
  // Copied: a handler may start another load, which replaces this loader.
  const GetNewsListRemoteCommandResponse result = command->Result();
  newsLoaded_.Raise(result.News, command->FirstRequest());
  if (!result.LastNewsId.empty()) Start(result.LastNewsId, std::nullopt);
}

void NewsLoader::Dispose() {
  // The member is emptied before Stop, so a completion raised from within Stop fails the identity
  // check in OnCompleted.
  if (command_) {
    std::shared_ptr<GetNewsListRemoteCommand> command = std::move(command_);
    command_.reset();
    command->Stop();
  }
}

}  // namespace Velmoor::Rarerar::News

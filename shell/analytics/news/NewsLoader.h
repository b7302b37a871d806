#pragma once
// Loads the news feed page by page: each received page raises NewsLoaded (items, first page of
// the load), and a page that names a next key ("last_key") starts the next request. A failed
// page logs "Has error <text>" and ends the load; a cancelled one ends it silently. The load also
// ends on a key it already asked for or after kMaxPages pages, so that a server repeating itself
// cannot keep it going. Dispose stops the running request. Main thread.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Disposable.h"
#include "base/Event.h"
#include "framework/core/logging/ILogMessenger.h"
#include "shell/analytics/news/NewsData.h"

namespace Velmoor::Rarerar::Remote {
class IRemoteCommand;
class RemoteService;
}  // namespace Velmoor::Rarerar::Remote

namespace Velmoor::Rarerar::News {

class GetNewsListRemoteCommand;

class NewsLoader final : public Quarn::ILogMessenger,
                         public Base::IDisposable,
                         public std::enable_shared_from_this<NewsLoader> {
 public:
  static constexpr int kMaxPages = 100;

  // Logs "Created <url>". `remote` none: the registered remote service.
  NewsLoader(std::string newsServerUrl, std::string appId,
             std::shared_ptr<Remote::RemoteService> remote = nullptr);
  ~NewsLoader() override;

  // Logs "Start LastId = <key>"; an empty key asks for the first page.
  void Start(const std::string& pageKey, std::optional<std::string> platformOverride);
  void Dispose() override;

  Base::Event<const std::vector<NewsData>&, bool>& NewsLoaded() { return newsLoaded_; }

  std::optional<std::string> LogName() const override;
  std::optional<Platform::Color> LogColor() const override;

 private:
  void OnCompleted(Remote::IRemoteCommand& command);

  std::string newsServerUrl_;
  std::string appId_;
  std::weak_ptr<Remote::RemoteService> remote_;
  std::shared_ptr<GetNewsListRemoteCommand> command_;
  std::set<std::string> askedKeys_;
  int pages_ = 0;
  Base::Event<const std::vector<NewsData>&, bool> newsLoaded_;
};

}  // namespace Velmoor::Rarerar::News

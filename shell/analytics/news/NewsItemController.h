#pragma once
// One item of the news list. Draw writes its date, title and colours (pinned, unread or read) and
// sets up its open panel: the standard one, or the big-picture one with a picture button (no
// caption) or a caption button for its action link. Expand opens it: the pictures load once, the
// animator's "State" becomes 1 (standard) or 2 (big picture), and an unread item is marked read
// and its title fades to the read colours after 1.5 s. Tapping an open item closes it ("State" 0).
//
// Picture addresses come from the news server: only http(s) addresses are fetched, and
// "embedded://<name>" takes the item's own picture of that name; any other address (a local file
// among them) is refused and logged, and the picture stays hidden.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Disposable.h"
#include "base/Event.h"
#include "platform/tween/Tween.h"
#include "shell/analytics/news/NewsData.h"
#include "shell/analytics/news/NewsItemHierarchy.h"

namespace Velmoor::Rarerar::Files {
class Sprite2ImageAssigner;
}

namespace Velmoor::Rarerar::News {

class NewsProvider;

class NewsItemController final : public Base::IDisposable,
                                 public std::enable_shared_from_this<NewsItemController> {
 public:
  static constexpr const char* StateParameter = "State";
  static constexpr const char* EmbeddedPrefix = "embedded://";

  // `provider` none: the registered news provider.
  NewsItemController(Platform::Ref<NewsItemHierarchy> hierarchy, NewsData item, bool showExpanded,
                     std::shared_ptr<NewsProvider> provider = nullptr);
  ~NewsItemController() override;

  void Draw();
  void Expand(bool atStart);
  void Dispose() override;

  const NewsData& Data() const noexcept { return item_; }
  bool IsExpanded() const noexcept { return isExpanded_; }
  // 1 standard, 2 big picture.
  int OpenState() const noexcept { return openState_; }
  Platform::Ref<Platform::RectTransform> RectTransform() const;
  const Platform::Ref<NewsItemHierarchy>& Hierarchy() const noexcept { return hierarchy_; }

  Base::Event<NewsItemController&>& Expanded() { return expanded_; }
  Base::Event<const std::string&>& ActionClicked() { return actionClicked_; }

 private:
  void OnItemButton();
  void LoadPictures();
  void SetImageSprite(const Platform::Ref<Platform::Image>& image, const std::string& url,
                      const Platform::Ref<Platform::GameObject>& loader);
  void ApplyColors(const NewsItemColors& colors);
  void FadeToRead();

  Platform::Ref<NewsItemHierarchy> hierarchy_;
  NewsData item_;
  std::shared_ptr<NewsProvider> provider_;
  std::vector<std::shared_ptr<Files::Sprite2ImageAssigner>> loaders_;
  bool showExpanded_;
  int openState_ = 1;
  bool isExpanded_ = false;
  bool picturesLoaded_ = false;
  std::optional<Platform::Tween> colorSequence_;
  std::vector<Base::Subscription> subscriptions_;
  Base::Event<NewsItemController&> expanded_;
  Base::Event<const std::string&> actionClicked_;
};

}  // namespace Velmoor::Rarerar::News

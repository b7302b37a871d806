#pragma once
// The bell button with the unread counter (main menu, section screens): the badge shows the
// number of unread shown items and the animator's "BellAnimated" is on while there are any; a tap
// opens the news window. Disposing it closes a window it opened that is still open.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Disposable.h"
#include "base/Event.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/animation/Animator.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/text/RichTextUI.h"

namespace Velmoor::App {
class IUIController;
}

namespace Velmoor::Rarerar::News {

class NewsProvider;
class NewsWindowController;

class NewsButtonHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<AdvancedButton> Button;
  Platform::Ref<Platform::Animator> Animator;
  Platform::Ref<Platform::GameObject> Badge;
  Platform::Ref<Platform::RichTextUI> BadgeLabel;
};

class NewsButtonController final : public Base::IDisposable,
                                   public std::enable_shared_from_this<NewsButtonController> {
 public:
  static constexpr const char* BellAnimatedParameter = "BellAnimated";
  using WindowOpened = std::function<void(bool opened)>;

  // The controller of the first NewsButtonHierarchy below `object`, shown; none without one.
  static std::shared_ptr<NewsButtonController> CreateAndInitNewsController(
      const Platform::Ref<Platform::GameObject>& object, WindowOpened onNewsWindowOpened);

  // `provider` and `ui` none: the registered ones.
  explicit NewsButtonController(Platform::Ref<NewsButtonHierarchy> hierarchy,
                                std::shared_ptr<NewsProvider> provider = nullptr,
                                std::shared_ptr<App::IUIController> ui = nullptr);
  ~NewsButtonController() override;

  void Show();
  void Hide();
  // Opens the news window, focused on `newsId` when one is given.
  void ShowWindowOnNews(const std::optional<std::string>& newsId);
  void Dispose() override;

  Base::Event<>& Clicked() { return clicked_; }
  WindowOpened OnNewsWindowOpened;
  const std::shared_ptr<NewsWindowController>& Window() const noexcept { return window_; }

 private:
  void Subscribe();
  void DrawCounter();

  Platform::Ref<NewsButtonHierarchy> hierarchy_;
  std::shared_ptr<NewsProvider> provider_;
  std::shared_ptr<App::IUIController> ui_;
  std::shared_ptr<NewsWindowController> window_;
  std::vector<Base::Subscription> subscriptions_;
  Base::Event<> clicked_;
};

}  // namespace Velmoor::Rarerar::News

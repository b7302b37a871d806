#pragma once
// The debug-menu group "Words": one button per vocabulary word (sorted by the word asset's
// name) that runs the test-word conversation for that word on the hub avatar, so a tester can
// check the recognition of every word. A second word replaces the running test conversation.
// Dispose ends the conversation and removes the group. Main thread only.

#include <memory>

#include "base/Disposable.h"
#include "base/Event.h"
#include "platform/engine/Object.h"

namespace Velmoor::App {
class DebugMenuController;
}

namespace Velmoor::App::Wordvale {

class AvatarController;
class ConversationController;
class WordDescription;

class MainMenuTestWordsController final : public Base::IDisposable {
 public:
  static constexpr const char* WordsGroupName = "Words";

  // The avatar stays the hub window's: it disposes this controller before its avatar.
  explicit MainMenuTestWordsController(AvatarController* avatar);
  ~MainMenuTestWordsController() override;
  void Dispose() override;

  // Raised before a test conversation starts; the hub ends its own conversations and hint.
  Base::Event<const Platform::Ref<WordDescription>&>& BeforeWordConversationStarted() {
    return beforeWordConversationStarted_;
  }
  void StartConversation(const Platform::Ref<WordDescription>& word);

  const std::shared_ptr<ConversationController>& WordConversation() const noexcept {
    return _wordConversation;
  }

 private:
  Base::Event<const Platform::Ref<WordDescription>&> beforeWordConversationStarted_;
  std::shared_ptr<DebugMenuController> _debugMenuController;
  AvatarController* _avatar;
  std::shared_ptr<ConversationController> _wordConversation;
  bool _disposed = false;
};

}  // namespace Velmoor::App::Wordvale

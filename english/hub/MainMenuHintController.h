#pragma once
// Points at a mini-game a while after the hub became interactive: after 5 s when a newly
// unlocked game waits to be played (its tile, when available), else after the description's
// MainMenuHintDelaySeconds (a random available tile), the carousel scrolls to the tile, the
// arrows show on it and the avatar says "Say_Drawing_LetsTryThis" in English; after
// MainMenuHintRepeatDelaySeconds the phrase is said once more in the child's language. No
// available tile: no hint. Dispose (a scroll, a conversation, the hub closing) stops it all and
// hides the arrows. Made with std::make_shared (its timers hold it weakly). Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"

namespace Platform {
class GameObject;
}

namespace Velmoor::App::Wordvale {

class IConversationTargetAvatar;
class GeneralDescription;
class MainMenuItemController;
class MainMenuItemSwipePanel;
class MiniGamesPlayHistoryModel;
class PhraseProvider;

class MainMenuHintController final : public std::enable_shared_from_this<MainMenuHintController> {
 public:
  static constexpr const char* HintTid = "Say_Drawing_LetsTryThis";
  static constexpr float PriorityDelaySeconds = 5.0f;

  MainMenuHintController(Platform::Ref<GeneralDescription> generalDescription,
                         IConversationTargetAvatar* avatar,
                         Platform::Ref<Platform::GameObject> hintArrows,
                         const std::vector<std::shared_ptr<MainMenuItemController>>& needsViews,
                         std::shared_ptr<MainMenuItemSwipePanel> swipePanel);
  ~MainMenuHintController();
  MainMenuHintController(const MainMenuHintController&) = delete;
  MainMenuHintController& operator=(const MainMenuHintController&) = delete;

  void Start();
  void Dispose();

  bool ArrowsShown() const noexcept { return _arrowsShown; }
  // The tile the hint points at; none before the pointing step or without a hint.
  MainMenuItemController* Target() const noexcept { return _target.get(); }

 private:
  void Point();
  void Say(bool english);
  std::shared_ptr<MainMenuItemController> ChooseTarget() const;

  Platform::Ref<GeneralDescription> _generalDescription;
  IConversationTargetAvatar* _avatar;
  Platform::Ref<Platform::GameObject> _hintArrows;
  std::vector<std::shared_ptr<MainMenuItemController>> _needsViews;
  std::shared_ptr<PhraseProvider> _phraseProvider;
  Platform::Sequence _hintSequence;
  Platform::Sequence _saySequence;
  bool _arrowsShown = false;
  std::shared_ptr<MiniGamesPlayHistoryModel> _playHistory;
  std::vector<std::string> _priorityGames;
  std::shared_ptr<MainMenuItemSwipePanel> _swipePanel;
  std::shared_ptr<MainMenuItemController> _target;
  Platform::Sequence _focusSequence;
  bool _talking = false;
  bool _disposed = false;
};

}  // namespace Velmoor::App::Wordvale

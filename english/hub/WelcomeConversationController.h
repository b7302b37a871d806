#pragma once
// Decides what the hub's avatar says when the child arrives: a first-start conversation until
// one ends in success (the stored "WQk.StartConversationPlayed"), a welcome once per app run,
// and an after-game remark at most once per WelcomeQuestionTimeoutSec of game time. A resting
// avatar or an unavailable speech service skips them all. Completed is raised once the choice
// has played (or at once when nothing plays); the hub becomes interactive then.
//
// The hub makes one on every visit; the statics (greeted in this run, the last remark's time)
// carry over for the app's run. While a conversation plays the debug group "MainGroup" has
// "Skip Welcome". Main thread only.

#include <memory>

#include "base/Event.h"
#include "platform/engine/Object.h"

namespace Velmoor::App {
class DebugMenuController;
class DebugButtonController;
}  // namespace Velmoor::App

namespace Velmoor::App::Wordvale {

class IConversationTargetAvatar;
class ConversationController;
class ConversationDescription;
class GeneralDescription;
class PlayerModel;
class RecognitionAvailabilityService;
class WelcomeDescription;
struct ConversationCompleteResult;

class WelcomeConversationController final {
 public:
  static constexpr const char* SkipButtonName = "Skip Welcome";
  static constexpr const char* DebugGroupName = "MainGroup";

  // With resetWelcomePlayed this run greets again (the debug entry).
  explicit WelcomeConversationController(bool resetWelcomePlayed);
  ~WelcomeConversationController();
  WelcomeConversationController(const WelcomeConversationController&) = delete;
  WelcomeConversationController& operator=(const WelcomeConversationController&) = delete;

  Base::Event<>& Completed() { return _completed; }

  // Without an avatar the start waits for StartIfNeeded.
  void Start(IConversationTargetAvatar* avatar);
  void StartIfNeeded(IConversationTargetAvatar* avatar);
  void ResetStartConversationPlayed();
  void Dispose();

  bool StartNeeded() const noexcept { return _startNeeded; }
  ConversationController* Conversation() const noexcept { return _welcomeConversation.get(); }
  // Skips the running conversation (the debug button).
  void Skip();

  static bool WelcomePlayed();
  static float LastQuestionTime();
  // Back to a fresh app run (tests).
  static void ResetStatics();

 private:
  void Complete();
  void Run(const Platform::Ref<ConversationDescription>& conversation, bool firstStart);
  void HandleCompleted(const ConversationCompleteResult& result, bool firstStart);
  void AddSkipButton();
  void RemoveSkipButton();
  const Platform::Ref<App::Wordvale::WelcomeDescription>& WelcomeDescription() const;

  Base::Event<> _completed;
  IConversationTargetAvatar* _avatar = nullptr;
  std::shared_ptr<DebugMenuController> _debugMenuController;
  std::shared_ptr<PlayerModel> _player;
  std::shared_ptr<RecognitionAvailabilityService> _recognitionAvailability;
  bool _startNeeded = false;
  std::shared_ptr<ConversationController> _welcomeConversation;
  std::shared_ptr<DebugButtonController> _skipConversationButton;
  bool _skipConversationButtonCreated = false;
  bool _disposed = false;
};

}  // namespace Velmoor::App::Wordvale

/*
 * Chooses what the avatar says when the hub opens and reports the end through one completion
 * event. Start picks a first-start conversation, a welcome or an after-game remark from the
 * player's flag and the run-wide state below; Run plays it and HandleCompleted follows its result.
 * Several paths complete inside Start itself, so listeners must subscribe before calling it.
 */
#include "english/hub/WelcomeConversationController.h"

#include "base/Format.h"
#include "english/content/GeneralDescription.h"
#include "english/conversations/Conditions.h"
#include "english/conversations/ConversationController.h"
#include "english/conversations/IConversationTargetAvatar.h"
#include "english/learning/PlayerModel.h"
#include "english/services/WQKSoundsService.h"
#include "english/speech/RecognitionAvailabilityService.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "shell/app/debug/DebugMenuController.h"

namespace Velmoor::App::Wordvale {

namespace {

constexpr const char* WelcomeLogTag = "MainMenu";

// Shared by all controllers of the run, so a newly made one still knows that a welcome was played
// and moves on to remarks.
bool welcomePlayed = false;
float lastQuestionTime = 0.0f;

}  // namespace

bool WelcomeConversationController::WelcomePlayed() { return welcomePlayed; }
float WelcomeConversationController::LastQuestionTime() { return lastQuestionTime; }
void WelcomeConversationController::ResetStatics() {
  welcomePlayed = false;
  lastQuestionTime = 0.0f;
}

WelcomeConversationController::WelcomeConversationController(bool resetWelcomePlayed) {
  _recognitionAvailability = WordvaleGameState::GetService<RecognitionAvailabilityService>();
  _player = WordvaleGameState::GetService<PlayerModel>();
  _debugMenuController = Quarn::Service::IService::GetOrNull<DebugMenuController>();
  // Only the greeting is forgotten; lastQuestionTime keeps its value.
  if (resetWelcomePlayed) welcomePlayed = false;
}

WelcomeConversationController::~WelcomeConversationController() { Dispose(); }

const Platform::Ref<WelcomeDescription>& WelcomeConversationController::WelcomeDescription() const {
  // Gives the returned reference something to refer to when there is no general description.
  static const Platform::Ref<App::Wordvale::WelcomeDescription> none;
  const auto& general = WordvaleGameState::GeneralDescription();
  return general ? general->WelcomeDescription : none;
}

void WelcomeConversationController::StartIfNeeded(IConversationTargetAvatar* avatar) {
  if (_startNeeded) Start(avatar);
}

void WelcomeConversationController::Start(IConversationTargetAvatar* avatar) {
  if (_disposed) return;
  if (!avatar) {
    // Without an avatar the request is only remembered; StartIfNeeded repeats it once there is
    // one.
    _startNeeded = true;
    return;
  }
  _startNeeded = false;
  _avatar = avatar;
  if (_player->IsResting() || !_recognitionAvailability->Available()) {
    RemoveSkipButton();
    Complete();
    return;
  }
  AddSkipButton();
  const auto& welcome = WelcomeDescription();
  if (!welcome) {
    Quarn::LogUtil::LogError(
        "[MainMenu] The general description has no WelcomeDescription; "
        "the hub starts without a welcome");
    Complete();
    return;
  }
  // List order is priority: null entries are skipped and conditions after the first match are not
  // checked.
  const auto firstPassing =
      [](const std::vector<Platform::Ref<ConversationWithConditionDescription>>& list)
      -> Platform::Ref<ConversationWithConditionDescription> {
    for (const auto& entry : list) {
      if (!entry) continue;
      const bool passed = entry->CheckConditions();
      Quarn::LogUtil::Log(Base::Format("Welcome. Check {0} = {1}", entry->Name(), passed));
      if (passed) return entry;
    }
    return {};
  };

  if (_player->StartConversationPlayed()) {
    if (welcomePlayed) {
      const float now = Platform::Time::Time();
      // With a time-out of 60 and a last remark at 100 s, a start at 150 s completes silently and
      // one at 160 s may speak.
      if (now < lastQuestionTime + welcome->WelcomeQuestionTimeoutSec) {
        RemoveSkipButton();
        Complete();
        return;
      }
      lastQuestionTime = now;
      const auto& remarks = welcome->AfterGameConversations;
      if (remarks.empty()) {
        Complete();
        return;
      }
      const int index = Platform::Random::Range(0, static_cast<int>(remarks.size()));
      Run(remarks[static_cast<std::size_t>(index)], false);
      return;
    }
    // Set before the choice, so the welcome counts as played even if no entry passes.
    welcomePlayed = true;
    _avatar->SetTalk(false);
    const auto entry = firstPassing(welcome->WelcomeConversations);
    if (!entry) {
      Complete();
      return;
    }
    Run(entry->Conversation(), false);
    return;
  }
  const auto entry = firstPassing(welcome->FirstStartConversations);
  if (!entry) {
    // welcomePlayed stays false here, so the next Start chooses from WelcomeConversations.
    _player->SetStartConversationPlayed(true);
    Complete();
    return;
  }
  Run(entry->Conversation(), true);
}

void WelcomeConversationController::Run(const Platform::Ref<ConversationDescription>& conversation,
                                        bool firstStart) {
  if (_welcomeConversation) _welcomeConversation->Dispose();
  _welcomeConversation.reset();
  if (!conversation) {
    Quarn::LogUtil::LogError("[MainMenu] A welcome entry names no conversation; skipped");
    if (firstStart) welcomePlayed = true;
    Complete();
    return;
  }
  // The local pointer keeps the conversation alive until its Start returns, even if it completes
  // at once and HandleCompleted replaces the member.
  auto controller =
      std::make_shared<ConversationController>(conversation, _avatar, WelcomeLogTag, true);
  _welcomeConversation = controller;
  // The controller is disposed with this one; its completion may replace it.
  controller->AddDisposable(controller->Completed().Subscribe(
      [this, firstStart](const ConversationCompleteResult& result) {
        HandleCompleted(result, firstStart);
      }));
  controller->Start();
}

void WelcomeConversationController::HandleCompleted(const ConversationCompleteResult& result,
                                                    bool firstStart) {
  // Dispose sets the flag before it disposes the conversation, so a completion raised by that is
  // ignored.
  if (_disposed) return;
  if (firstStart) {
    // After a failure the player's flag stays unset, and the next Start tries the first-start list
    // again.
    if (result.IsSuccess) _player->SetStartConversationPlayed(true);
    welcomePlayed = true;
    Complete();
    return;
  }
  // Follow-ups chain through Run, so listeners hear one completion, after the last conversation. A
  // first-start conversation has returned above and never chains.
  if (result.NextScheduledConversation) {
    Run(result.NextScheduledConversation, false);
    return;
  }
  Complete();
}

void WelcomeConversationController::Complete() {
  // Safe to call when no button exists, as RemoveSkipButton then returns at once.
  RemoveSkipButton();
  _completed.Raise();
}

void WelcomeConversationController::Skip() {
  if (_welcomeConversation) _welcomeConversation->Dispose();
  _welcomeConversation.reset();
  Complete();
}

void WelcomeConversationController::ResetStartConversationPlayed() {
  _player->SetStartConversationPlayed(false);
}

void WelcomeConversationController::AddSkipButton() {
  // One button at a time, and none without a debug menu. Its callback holds a bare this, so it
  // must be removed before the controller goes; Dispose sees to that.
  if (_skipConversationButtonCreated || !_debugMenuController) return;
  _skipConversationButtonCreated = true;
  _skipConversationButton = _debugMenuController->AddButton(
      DebugGroupName, SkipButtonName, [this](DebugButtonController&) { Skip(); });
}

void WelcomeConversationController::RemoveSkipButton() {
  if (!_skipConversationButtonCreated) return;
  _skipConversationButtonCreated = false;
  if (_debugMenuController && _skipConversationButton) {
    _debugMenuController->RemoveButton(_skipConversationButton);
  }
  _skipConversationButton.reset();
}

// Also run by the destructor, hence the guard against a second pass. It does not call Complete, so
// tearing down does not report a finished welcome.
void WelcomeConversationController::Dispose() {
  if (_disposed) return;
  _disposed = true;
  if (const auto sounds = WordvaleGameState::SoundsService()) sounds->StopAll();
  if (_welcomeConversation) _welcomeConversation->Dispose();
  _welcomeConversation.reset();
  RemoveSkipButton();
}

}  // namespace Velmoor::App::Wordvale

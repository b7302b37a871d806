/*
 * Offers a debug button for each vocabulary word and runs one test conversation at a time for the
 * chosen word. The constructor builds the sorted buttons; a click leads to StartConversation,
 * which announces the start, ends the previous test and sets up a new conversation on the borrowed
 * avatar. The current conversation stays stored after it completes, until another word replaces it
 * or Dispose ends it.
 */
#include "english/flow/MainMenuTestWordsController.h"

#include <algorithm>
#include <vector>

#include "base/Format.h"
#include "english/avatar/AvatarController.h"
#include "english/content/GeneralDescription.h"
#include "english/conversations/ConversationAnswers.h"
#include "english/conversations/ConversationController.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "shell/app/debug/DebugMenuController.h"

namespace Velmoor::App::Wordvale {

MainMenuTestWordsController::MainMenuTestWordsController(AvatarController* avatar)
    : _debugMenuController(Quarn::Service::IService::GetOrNull<DebugMenuController>()),
      _avatar(avatar) {
  // Without the debug menu there are no buttons, but StartConversation can still be called
  // directly.
  if (!_debugMenuController) return;
  _debugMenuController->AddGroup(WordsGroupName, std::string(DebugMenuController::DebugMainGroup));
  const auto& general = WordvaleGameState::GeneralDescription();
  // The group already exists at this point and stays empty; Dispose removes it all the same.
  if (!general) return;
  // Null entries are left out first because the comparison below dereferences both words. Words
  // with equal names keep their order from the description.
  std::vector<Platform::Ref<WordDescription>> words;
  for (const auto& word : general->Words)
    if (word) words.push_back(word);
  std::stable_sort(words.begin(), words.end(),
                   [](const auto& a, const auto& b) { return a->Name() < b->Name(); });
  // The handler captures this, so the buttons must not be clicked after the controller is gone;
  // Dispose removes the group for that reason.
  for (const auto& word : words)
    _debugMenuController->AddButton(WordsGroupName, word->Name(),
                                    [this, word](DebugButtonController&) {
                                      if (!_disposed) StartConversation(word);
                                    });
}

MainMenuTestWordsController::~MainMenuTestWordsController() { Dispose(); }

void MainMenuTestWordsController::StartConversation(const Platform::Ref<WordDescription>& word) {
  if (_disposed || !word) return;
  // Raised before anything is replaced, so listeners can free the avatar for the test.
  beforeWordConversationStarted_.Raise(word);
  if (const auto previous = std::exchange(_wordConversation, nullptr)) previous->Dispose();
  const auto& general = WordvaleGameState::GeneralDescription();
  const auto welcome = general ? general->WelcomeDescription : Platform::Ref<WelcomeDescription>();
  // By now the event has been raised and the previous test has ended, so a missing description
  // leaves no test conversation running.
  if (!welcome || !welcome->TestWordConversation) {
    Quarn::LogUtil::LogError("MainMenuTestWordsController: no test-word conversation");
    return;
  }
  auto conversation = std::make_shared<ConversationController>(welcome->TestWordConversation,
                                                               _avatar, "MainMenu", true);
  // The answers come from the word itself, so one shared conversation description serves every
  // word. They are set before Start.
  conversation->SetAnswers(std::make_shared<ConversationAnswers>(word->NameTextIds, true, false,
                                                                 std::vector<std::string>{}));
  const std::string name = word->Name();
  // Subscribed before Start so that a conversation which completes at once is logged too. The
  // handler copies the name and does not need the word or this controller; a result without an
  // answer id logs an empty string.
  conversation->Completed().Subscribe([name](const ConversationCompleteResult& result) {
    Quarn::LogUtil::Log(Base::Format("Completed {0} {1} {2}", name, result.IsSuccess,
                                     result.AnswerTid.value_or(std::string())));
  });
  _wordConversation = conversation;
  conversation->Start();
}

void MainMenuTestWordsController::Dispose() {
  if (std::exchange(_disposed, true)) return;
  // The conversation was given the raw avatar pointer, so it has to end while the avatar still
  // exists, before the pointer is cleared.
  if (const auto conversation = std::exchange(_wordConversation, nullptr)) conversation->Dispose();
  _avatar = nullptr;
  if (const auto menu = Quarn::Service::IService::GetOrNull<DebugMenuController>();
      menu && menu == _debugMenuController && menu->Groups().count(WordsGroupName) != 0)
    menu->RemoveGroup(WordsGroupName);
  _debugMenuController = nullptr;
}

}  // namespace Velmoor::App::Wordvale

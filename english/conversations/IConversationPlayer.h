#pragma once
// Where conversations can be played now: the screen that can play one sets itself on the
// locator (a service of the English game's layer), and code that wants a conversation played
// there reads it. None while no screen can. Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "framework/core/services/ServiceBase.h"
#include "platform/engine/Object.h"

namespace Velmoor::App::Wordvale {

class ConversationDescription;

class IConversationPlayer {
 public:
  virtual ~IConversationPlayer() = default;
  virtual void StartConversation(const Platform::Ref<ConversationDescription>& description) = 0;
};

class ConversationPlayerLocator final : public Quarn::Service::ServiceBase {
 public:
  ConversationPlayerLocator() = default;
  std::optional<std::string> LogName() const override { return "ConversationPlayerLocator"; }

  // A screen holds its own player; the locator only points at it.
  IConversationPlayer* ConversationPlayer() const noexcept { return _conversationPlayer; }
  void SetConversationPlayer(IConversationPlayer* player) noexcept { _conversationPlayer = player; }

 private:
  IConversationPlayer* _conversationPlayer = nullptr;
};

}  // namespace Velmoor::App::Wordvale

#pragma once
// The video call's decisions, apart from its scene: the call button's activation message, which
// conversation comes next, which emojis a choice shows, and how a conversation counts as a
// mistake.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "english/locations/videocall/VideoCallDescription.h"
#include "platform/engine/Object.h"

namespace Velmoor::App::Wordvale {
class ConversationDescription;
}

namespace Velmoor::App::Wordvale::VideoCall {

using EmojiRef = Platform::Ref<VideoCallEmojiDescription>;

struct EmojiChoice {
  // In the order they are placed: the walk's order over the shuffled pool.
  std::vector<EmojiRef> Emojis;
  // None when no emoji matches the expected word.
  EmojiRef Correct;
};

struct VideoCallRules {
  static constexpr std::int32_t OtherEmojisCount = 2;

  // The duration of a message holding "ActivateCallButton": the text after its first ':', read
  // as an invariant float (surrounding white space, a sign, an exponent allowed). None for
  // another message, no ':' or no number.
  static std::optional<float> CallButtonActivationDuration(std::string_view message);

  // Walks the shuffled pool: the first emoji whose word's first name tid is the expected one is
  // the correct one (later matches are skipped, so a choice never shows two right answers), the
  // first two others join it. Never more than `placesCount`: the last others give way, the
  // correct one stays.
  static EmojiChoice ChooseEmojis(const std::vector<EmojiRef>& shuffledEmojis,
                                  const std::string& expectedTid, std::size_t placesCount);

  // A conversation that failed or had a wrong emoji tapped costs one mistake, never two.
  static std::int32_t ConversationMistakes(bool isSuccess, bool wrongEmojiTapped) {
    return !isSuccess || wrongEmojiTapped ? 1 : 0;
  }
};

// Hello, then questions, then goodbye, then none: each group gives the conversation of its first
// set whose conditions pass, or none (which ends the call). Every call moves on.
class VideoCallConversationPicker {
 public:
  explicit VideoCallConversationPicker(VideoCallConversations conversations)
      : conversations_(std::move(conversations)) {}

  Platform::Ref<ConversationDescription> PickNext();
  std::int32_t Index() const noexcept { return index_; }

 private:
  VideoCallConversations conversations_;
  std::int32_t index_ = 0;
};

}  // namespace Velmoor::App::Wordvale::VideoCall

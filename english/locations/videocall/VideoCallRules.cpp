/*
 * Turns a scripted message, a shuffled emoji pool or a step number into a decision without
 * touching the scene. Parsing and choosing keep no state, so the same input gives the same answer;
 * shuffling is left to the caller. The picker alone has state, an index that moves forward and
 * never back, so a new call needs a new picker.
 */
#include "english/locations/videocall/VideoCallRules.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "english/conversations/Conditions.h"
#include "english/conversations/ConversationDescription.h"

namespace Velmoor::App::Wordvale::VideoCall {

namespace {

// The cast matters: std::isspace is undefined for negative values, which a plain char can hold for
// non-ASCII bytes.
bool IsWhite(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

// "ActivateCallButton: +1.5 " gives 1.5. The first ':' of the whole message counts, even one
// standing before the keyword.
std::optional<float> VideoCallRules::CallButtonActivationDuration(std::string_view message) {
  if (message.find("ActivateCallButton") == std::string_view::npos) return std::nullopt;
  const auto colon = message.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view text = message.substr(colon + 1);
  while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
  // from_chars takes a leading '-' but not '+'.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  float value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // The number must fill the whole text: "1.5s" and "1,5" stop early and give none, and "1e99" is
  // out of range for a float.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// With the pool sun, cat, dog, cat, car and "cat" expected, three places give sun, cat, dog; two
// places drop dog, and one place drops sun as well.
EmojiChoice VideoCallRules::ChooseEmojis(const std::vector<EmojiRef>& shuffledEmojis,
                                         const std::string& expectedTid, std::size_t placesCount) {
  EmojiChoice choice;
  std::int32_t others = 0;
  for (const auto& emoji : shuffledEmojis) {
    if (!emoji) continue;
    const bool matches = emoji->Word && emoji->Word->FirstNameTid() == expectedTid;
    if (matches) {
      if (choice.Correct) continue;
      choice.Correct = emoji;
      choice.Emojis.push_back(emoji);
    } else if (others < OtherEmojisCount) {
      ++others;
      choice.Emojis.push_back(emoji);
    }
  }
  while (choice.Emojis.size() > placesCount) {
    const auto last = std::find_if(choice.Emojis.rbegin(), choice.Emojis.rend(),
                                   [&choice](const EmojiRef& e) { return e != choice.Correct; });
    // Reached when the correct emoji is the only one left and still has no place. Without a
    // correct emoji the search always finds one to drop.
    if (last == choice.Emojis.rend()) {
      // No place at all: nothing is shown.
      choice.Emojis.clear();
      choice.Correct = nullptr;
      break;
    }
    // A reverse iterator's base() is the element after it, so stepping on once first makes base()
    // point at the found emoji itself.
    choice.Emojis.erase(std::next(last).base());
  }
  return choice;
}

Platform::Ref<ConversationDescription> VideoCallConversationPicker::PickNext() {
  // Advanced before the lookup, so a group without a fitting conversation is not tried again by
  // the next call.
  const std::int32_t index = index_++;
  switch (index) {
    case 0:
      return CheckConditionHelper::GetWithCorrectCondition(conversations_.HelloConversationSets);
    case 1:
      return CheckConditionHelper::GetWithCorrectCondition(
          conversations_.QuestionsConversationSets);
    case 2:
      return CheckConditionHelper::GetWithCorrectCondition(conversations_.GoodByeConversationSets);
    default:
      return nullptr;
  }
}

}  // namespace Velmoor::App::Wordvale::VideoCall

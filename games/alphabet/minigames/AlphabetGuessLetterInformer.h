#pragma once
// Guess-the-letter: the object's name with one letter under a leaf, and four letter leaves; the
// child taps the one with the missing letter (the level's letter). A right tap flies the leaf
// onto the gap and ends the game, a wrong one flies it there and back.
//
// Life: cloned by the level flow → Init → Started 0.5 s later → taps → RightVariantSelected at
// the right tap → Completed 1 s after it → HideAndDestroy removes the template. A solved object
// opens with the leaf and the letter leaves hidden, and no Started.
//
// Name marks: "$" stands before the letter to guess, "|" separates syllables and "[" "]" enclose
// the part built from syllables (the syllables game's); none of them is shown.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "games/alphabet/minigames/IAlphabetLetterMinigame.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class Animator;
class AudioSource;
class RichTextWorld;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Alphabet {

namespace detail {
void RegisterAlphabetMinigameTypes(Base::Reflection::ModuleBuilder& module);
}

class AlphabetGuessLetterItem;

struct GuessLetterInitArgs {
  std::string Letter;
  // With its marks.
  std::string ObjectName;
  // The alphabet to draw wrong answers from.
  std::string LetterSet;
  bool Completed = false;
  // Used only above 0.01.
  float CustomLeafScale = 0.0f;
};

class AlphabetGuessLetterInformer : public Platform::MonoBehaviour, public IAlphabetLetterMinigame {
 public:
  static constexpr int kVariantCount = 4;

  AlphabetGuessLetterInformer() = default;

  void Init(const GuessLetterInitArgs& initArgs);
  // The first of the items that shows the letter to guess; none when no item does.
  Platform::Ref<AlphabetGuessLetterItem> CorrectItem() const;
  // (world x of the middle of the character's glyph box, world width of that box) for the
  // character at letterIndex of the shown name; (label x, 0) when there is no such character.
  std::pair<float, float> GetLeafPosition(int letterIndex);

  Base::Event<>& Completed() override { return _completed; }
  Base::Event<>& RightVariantSelected() override { return _rightVariantSelected; }
  Base::Event<>& Failed() { return _failed; }
  Base::Event<>& Started() { return _started; }
  void HideAndDestroy() override;

  // The caption without "$", "|", "[" and "]".
  static std::string RemoveMarks(std::string_view objectName);
  // Where the leaf goes in the shown name: the marks-free index of the letter after the first
  // "$", or -1 without one.
  static int GapIndex(std::string_view objectName);
  // The four answers in their shown order: the letter and up to three other distinct letters of
  // the set. A set with fewer other letters gives fewer answers.
  static std::vector<std::string> DrawAnswers(const std::string& letter,
                                              std::string_view letterSet);

  float TargetLeafScale() const noexcept { return _targetLeafScale; }
  const std::vector<Platform::Ref<AlphabetGuessLetterItem>>& VariantItems() const noexcept {
    return _variantItems;
  }

 private:
  friend void detail::RegisterAlphabetMinigameTypes(Base::Reflection::ModuleBuilder& module);

  void OnItemClicked(AlphabetGuessLetterItem& item);
  void ForgetSequence(const Platform::Sequence& sequence);

  // Serialized.
  Platform::Ref<Platform::RichTextWorld> _nameText;
  Platform::Ref<Platform::Transform> _leafRoot;
  Platform::Ref<Platform::Animator> _leafRootAnimator;
  Platform::Ref<Platform::Transform> _namePanel;
  std::vector<Platform::Ref<AlphabetGuessLetterItem>> _variantItems;
  Platform::Ref<Platform::AudioSource> _helpAudio;

  GuessLetterInitArgs _initArgs;
  std::vector<Platform::Sequence> _sequences;
  Platform::Vector3 _startPosition;
  float _targetLeafScale = 0.8f;
  Platform::Sequence _startedSequence;
  std::vector<Base::Subscription> _itemSubscriptions;
  Base::Event<> _completed;
  Base::Event<> _rightVariantSelected;
  Base::Event<> _failed;
  Base::Event<> _started;
};

}  // namespace Velmoor::App::Alphabet

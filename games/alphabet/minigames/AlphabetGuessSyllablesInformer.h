#pragma once
// Guess-the-syllables: the object's name with the letters still to build as empty places and up
// to four leaves carrying its syllables in random order; the child taps them in word order. The
// letters of a right syllable fly into their places, each with a note; those of a wrong one fly
// to the next empty places, shake and fly back. An underline marks the syllable expected next.
//
// Life: cloned by the level flow → Init → taps until the last syllable → RightVariantSelected at
// that tap → Completed once its letters have landed → HideAndDestroy removes the template. A
// solved object shows the whole name filled, no leaves and no underline.
//
// Syllable text: "|" separates syllables; an optional "[" … "]" encloses the part to build, the
// letters outside it are shown filled from the start. At most four syllables are played; the
// rest of the word is then shown filled too.
//
// The notes are the common configuration's SyllableSounds, one per letter built since the last
// wrong answer; past the end of the list the last note repeats, and an empty list plays none.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "games/alphabet/minigames/IAlphabetLetterMinigame.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class RichTextWorld;
class SpriteRenderer;
class Transform;
}  // namespace Platform
namespace Brisola::Funvale::AssetBundles {
class AssetBundleStorageDataEntry;
}

namespace Velmoor::App::Alphabet {

namespace detail {
void RegisterAlphabetMinigameTypes(Base::Reflection::ModuleBuilder& module);
}

class AlphabetCommonBundleConfig;
class AlphabetGuessSyllableItem;

struct GuessSyllablesInitArgs {
  std::shared_ptr<Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntry> ContentCommonBundle;
  Platform::Ref<AlphabetCommonBundleConfig> Config;
  std::string SyllablesText;
  std::string ObjectName;
  bool Completed = false;
};

class AlphabetGuessSyllablesInformer : public Platform::MonoBehaviour,
                                       public IAlphabetLetterMinigame {
 public:
  static constexpr int kVariantCount = 4;

  struct WordSyllable {
    int Index = 0;
    std::string Text;
    // The syllable's letters in the word's letter list: [StartIndex, EndIndex).
    int StartIndex = 0;
    int EndIndex = 0;
    Platform::Ref<AlphabetGuessSyllableItem> SyllableItem;
    std::vector<Platform::Ref<Platform::RichTextWorld>> Letters;
    Platform::Vector3 Center;
    bool IsOpened = false;
  };

  struct UnderlineParams {
    float PositionX = 0.0f;
    float ScaleX = 0.0f;
    friend bool operator==(const UnderlineParams&, const UnderlineParams&) = default;
  };

  // How a syllable text splits: the syllables played (at most four, empty ones kept), where the
  // first starts in the shown name, where the built part ends, and whether letters outside it
  // are shown filled.
  struct SyllableSplit {
    std::vector<std::string> Syllables;
    int Begin = 0;
    int PlaceEnd = 0;
    bool HasCompletedPart = false;
    bool FilledOutside = false;
  };

  AlphabetGuessSyllablesInformer() = default;

  void Init(const GuessSyllablesInitArgs& initArgs);

  Base::Event<>& Completed() override { return _completed; }
  Base::Event<>& RightVariantSelected() override { return _rightVariantSelected; }
  void HideAndDestroy() override;

  void RedrawUnderline(const UnderlineParams& params);
  UnderlineParams GetTargetUnderLineParams(int targetSyllableIndex, float savedWidth);

  // The shown name: the caption without "|", "[" and "]".
  static std::string ShownName(std::string_view objectName);
  static SyllableSplit SplitSyllables(std::string_view syllablesText);
  // The leaf places (0..3) left empty for a number of syllables.
  static std::vector<int> HiddenLeaves(int syllableCount);
  // The clip for the note after `counter` notes: the last clip once they run out, -1 for none.
  static int SyllableSoundIndex(int counter, int clipCount);

  // In word order.
  std::vector<const WordSyllable*> SyllablesInWordOrder() const;
  const std::vector<WordSyllable>& Syllables() const noexcept { return _syllables; }
  const std::vector<Platform::Ref<Platform::RichTextWorld>>& Letters() const noexcept {
    return _letters;
  }
  int CompletedSyllables() const noexcept { return _completedSyllables; }
  int UnderlineTargetSyllableIndex() const noexcept { return _underlineTargetSyllableIndex; }
  int BusyIndex() const noexcept { return _busyIndex; }
  const std::vector<Platform::Ref<AlphabetGuessSyllableItem>>& VariantItems() const noexcept {
    return _variantItems;
  }

 private:
  friend void detail::RegisterAlphabetMinigameTypes(Base::Reflection::ModuleBuilder& module);

  void BuildGame(const std::string& name);
  // The tap on the leaf of _syllables[position].
  void OnSyllableClicked(std::size_t position);
  Platform::Ref<Platform::RichTextWorld> WordLetter(int index) const;
  Platform::Routine AnimateUnderline();
  const WordSyllable* FindByIndex(int index) const;
  void PlaySyllableSound(const Platform::Vector3& position);
  void PlayFailSound(const Platform::Vector3& position);

  // Serialized.
  Platform::Ref<Platform::Transform> _namePanel;
  std::vector<Platform::Ref<AlphabetGuessSyllableItem>> _variantItems;
  Platform::Ref<Platform::RichTextWorld> _placeLetterTemplate;
  Platform::Ref<Platform::RichTextWorld> _filledLetterTemplate;
  Platform::Ref<Platform::SpriteRenderer> _underline;
  float _letterFlyToDeskDuration = 0.5f;
  float _letterFlyDelay = 0.1f;
  float _letterFlyFromDeskDuration = 0.5f;
  float _underlineAnimationDuration = 0.7f;
  float _shakeLetterAmplitude = 0.3f;
  float _shakePeriodTime = 0.1f;

  GuessSyllablesInitArgs _initArgs;
  Platform::Vector3 _startPosition;
  std::vector<Platform::Ref<Platform::RichTextWorld>> _letters;
  std::vector<WordSyllable> _syllables;
  Platform::Tween _underlineTween;
  UnderlineParams _currentUnderlineParams;
  int _syllablesSoundCounter = 0;
  int _completedSyllables = 0;
  int _underlineTargetSyllableIndex = 0;
  int _busyIndex = 0;
  std::vector<Base::Subscription> _itemSubscriptions;
  Base::Event<> _completed;
  Base::Event<> _rightVariantSelected;
};

}  // namespace Velmoor::App::Alphabet

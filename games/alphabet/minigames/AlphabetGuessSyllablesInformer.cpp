/*
 * Runs a game in which the child taps syllable leaves in word order and their letters fly into the
 * word. Init either shows the solved name or calls BuildGame, which makes one label per character,
 * deals the shuffled syllables to the leaves and starts the underline coroutine. A tap goes to
 * OnSyllableClicked, whose tweens land the letters or shake them and send them back. The landing
 * callback advances _underlineTargetSyllableIndex, which moves the underline on and, after the
 * last syllable, raises Completed. Init is for one call per instance, since it does not reset the
 * lists and counters.
 */
#include "games/alphabet/minigames/AlphabetGuessSyllablesInformer.h"

#include <algorithm>
#include <cstddef>

#include "base/Text.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/TransformUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/alphabet/AlphabetCommonBundleConfig.h"
#include "games/alphabet/minigames/AlphabetGuessLetterItem.h"
#include "games/alphabet/minigames/AlphabetGuessSyllableItem.h"
#include "games/alphabet/minigames/detail/Marks.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Alphabet {

namespace {

using Platform::Ref;
using Platform::Vector3;
using Quarn::LogUtil;
using Quarn::Engine::EngineUtil;
using Label = Platform::RichTextWorld;

constexpr float kNamePanelDrop = 5.0f;
constexpr float kNamePanelRiseDuration = 0.3f;
constexpr float kLeavesHideDuration = 0.5f;
constexpr float kLeavesAwayY = 10.0f;
constexpr float kLeafLetterScale = 2.0f;

const char* BoolText(bool value) { return value ? "True" : "False"; }

// The glyph box's centre x of character `index` in the label's layout (0 without one).
float GlyphCentreX(const Ref<Label>& label, int index) {
  // Corners 1 and 2 lie on opposite sides of the box, so their mean is its middle: x of 2 and 3
  // gives 2.5. The layout must be current, hence the ForceMeshUpdate before the loops that call
  // this.
  const auto corners = label->CharacterCorners(index);
  return corners ? ((*corners)[1].x + (*corners)[2].x) / 2.0f : 0.0f;
}

// The template holds a whole name or syllable when it is cloned, so the text is replaced with the
// single character here.
Ref<Label> CloneLetter(const Ref<Label>& labelTemplate, const Ref<Platform::Transform>& parent,
                       const std::string& text, const std::string& name) {
  Ref<Label> clone = Platform::Object::Instantiate(labelTemplate, parent);
  clone->GameObject()->SetActive(true);
  clone->SetText(text);
  clone->GameObject()->SetName(name);
  return clone;
}

// The editor slots are optional: a letter whose template has no AlphabetGuessLetterItem flies
// without raising them.
void RaiseFlight(const Ref<Label>& letter, bool start) {
  if (!letter) return;
  if (Ref<AlphabetGuessLetterItem> item = letter->GetComponent<AlphabetGuessLetterItem>())
    (start ? item->OnFlyStart() : item->OnFlyEnd()).Invoke();
}

}  // namespace

std::string AlphabetGuessSyllablesInformer::ShownName(std::string_view objectName) {
  return detail::RemoveNameMarks(objectName, false);
}

// Cuts the marked text into syllables and finds which characters of the word are places to fill.
// "ab[cd|ef]gh" gives "cd" and "ef", Begin 2 and PlaceEnd 6, so characters 2 to 5 of "abcdefgh"
// are places and the others are shown filled.
AlphabetGuessSyllablesInformer::SyllableSplit AlphabetGuessSyllablesInformer::SplitSyllables(
    std::string_view syllablesText) {
  // Decoded first so that positions and lengths count characters, not UTF-8 bytes; they are later
  // used as indexes into _letters.
  const std::u32string text = Base::Text::DecodeUtf8(syllablesText);
  const std::size_t open = text.find(U'[');
  const std::size_t close = text.find(U']');
  SyllableSplit split;
  split.HasCompletedPart = open != std::u32string::npos && close != std::u32string::npos;
  std::u32string_view built = text;
  if (split.HasCompletedPart) {
    // The position of "[" in the marked text serves as an index into the shown name, which holds
    // as long as no other mark stands before it.
    split.Begin = static_cast<int>(open);
    built = close > open ? std::u32string_view(text).substr(open + 1, close - open - 1)
                         : std::u32string_view();
  }
  // Starts with one empty part, so text without "|" is a single syllable and even empty text gives
  // one, though an empty one.
  std::vector<std::u32string> parts{{}};
  for (char32_t c : built) {
    if (c == U'|')
      parts.emplace_back();
    else
      parts.back().push_back(c);
  }
  // There is one leaf per syllable at most, so the syllables beyond kVariantCount are dropped.
  // FilledOutside then becomes true, and their characters appear in the word as already filled.
  const bool tooMany = parts.size() > static_cast<std::size_t>(kVariantCount);
  if (tooMany) parts.resize(static_cast<std::size_t>(kVariantCount));
  int length = 0;
  for (const std::u32string& part : parts) {
    length += static_cast<int>(part.size());
    split.Syllables.push_back(Base::Text::EncodeUtf8(part));
  }
  split.PlaceEnd = split.Begin + length;
  split.FilledOutside = split.HasCompletedPart || tooMany;
  return split;
}

// Picks which leaf positions stay empty so that the leaves left over match the syllables. Three
// syllables hide one leaf at random, two hide one of the first pair and one of the second, and one
// hides both outer leaves and one of the middle two. Four hide none.
std::vector<int> AlphabetGuessSyllablesInformer::HiddenLeaves(int syllableCount) {
  switch (syllableCount) {
    case 3:
      return {Platform::Random::Range(0, 4)};
    case 2: {
      const int first = Platform::Random::Range(0, 2);
      return {first, Platform::Random::Range(2, 4)};
    }
    case 1:
      return {0, 3, Platform::Random::Range(1, 3)};
    default:
      return syllableCount <= 0 ? std::vector<int>{0, 1, 2, 3} : std::vector<int>{};
  }
}

int AlphabetGuessSyllablesInformer::SyllableSoundIndex(int counter, int clipCount) {
  if (clipCount <= 0) return -1;
  // Past the end the last clip repeats: with 3 clips, counters 0, 1, 2, 3 give indexes 0, 1, 2, 2.
  return std::clamp(counter, 0, clipCount - 1);
}

void AlphabetGuessSyllablesInformer::Init(const GuessSyllablesInitArgs& initArgs) {
  _initArgs = initArgs;
  const std::string name = ShownName(initArgs.ObjectName);

  // A solved object shows the whole name in one filled label, moved to where the place label
  // stands. No leaf is subscribed and no underline runs, so this branch leads to no game events.
  if (initArgs.Completed) {
    if (_underline) _underline->GameObject()->SetActive(false);
    if (_placeLetterTemplate) _placeLetterTemplate->GameObject()->SetActive(false);
    if (_filledLetterTemplate) {
      if (_placeLetterTemplate)
        _filledLetterTemplate->Transform()->SetPosition(
            _placeLetterTemplate->Transform()->Position());
      _filledLetterTemplate->SetText(name);
    }
    for (const Ref<AlphabetGuessSyllableItem>& item : _variantItems)
      if (item) item->Hide();
  } else if (_placeLetterTemplate && _filledLetterTemplate) {
    BuildGame(name);
  } else {
    LogUtil::LogError("AlphabetGuessSyllablesInformer: the letter templates are missing");
  }

  if (_namePanel) {
    // The resting position is kept because HideAndDestroy lowers the panel relative to it. It has
    // to be read before the panel is dropped for its rise.
    _startPosition = _namePanel->Position();
    _namePanel->SetPosition(_startPosition - Vector3(0.0f, kNamePanelDrop, 0.0f));
    Platform::Tweens::Move(_namePanel, _startPosition, kNamePanelRiseDuration);
  }
}

void AlphabetGuessSyllablesInformer::BuildGame(const std::string& name) {
  const SyllableSplit split = SplitSyllables(_initArgs.SyllablesText);
  LogUtil::Log(std::string("hasCompletedPart=") + BoolText(split.HasCompletedPart));

  // The word's letters, each laid where the whole name would put it.
  const Ref<Platform::Transform> wordParent = _placeLetterTemplate->Transform()->Parent();
  // The place template carries the whole name during the loop and serves as the ruler: each clone
  // is moved to the spot its character has in that layout, so the spacing matches the unsplit
  // word.
  _placeLetterTemplate->SetText(name);
  _placeLetterTemplate->ForceMeshUpdate();
  const std::u32string characters = Base::Text::DecodeUtf8(name);
  for (int k = 0; k < static_cast<int>(characters.size()); ++k) {
    // Places are the half-open range from Begin to PlaceEnd. Without brackets or dropped syllables
    // the whole name is to be filled, and every character is a place.
    const bool place = !split.FilledOutside || (split.Begin <= k && k < split.PlaceEnd);
    const std::string character = Base::Text::EncodeUtf8(characters[static_cast<std::size_t>(k)]);
    Ref<Label> letter = CloneLetter(place ? _placeLetterTemplate : _filledLetterTemplate,
                                    wordParent, character, "clone_'" + character + "'");
    letter->Transform()->SetLocalPosition(_placeLetterTemplate->Transform()->LocalPosition());
    letter->Transform()->Translate({GlyphCentreX(_placeLetterTemplate, k), 0.0f, 0.0f},
                                   Platform::Space::Self);
    // One entry for each character of the shown name, in order: WordLetter and the syllables'
    // StartIndex and EndIndex rely on this.
    _letters.push_back(letter);
  }
  // Hidden only after the last measurement; left on, it would draw the whole name over the
  // separate letters.
  _placeLetterTemplate->GameObject()->SetActive(false);

  // Syllable ranges follow one another with an exclusive end. With Begin 2, "cd" covers 2 to 4 and
  // "ef" covers 4 to 6.
  int start = split.FilledOutside ? split.Begin : 0;
  std::vector<WordSyllable> syllables;
  for (std::size_t i = 0; i < split.Syllables.size(); ++i) {
    WordSyllable syllable;
    syllable.Index = static_cast<int>(i);
    syllable.Text = split.Syllables[i];
    syllable.StartIndex = start;
    syllable.EndIndex = start + static_cast<int>(Base::Text::CodePointCount(syllable.Text));
    start = syllable.EndIndex;
    syllables.push_back(std::move(syllable));
  }
  // Only the order in the vector is shuffled; Index still tells the place in the word. From here
  // on the vector must keep its order, because the click handlers below capture positions in it.
  _syllables = detail::ShuffleByRandomKey(std::move(syllables));

  const std::vector<int> hidden = HiddenLeaves(static_cast<int>(_syllables.size()));
  Ref<AlphabetGuessSyllablesInformer> self(this);
  std::size_t next = 0;
  for (int i = 0; i < static_cast<int>(_variantItems.size()); ++i) {
    const Ref<AlphabetGuessSyllableItem>& leaf = _variantItems[static_cast<std::size_t>(i)];
    if (!leaf) continue;
    // Leaves are also hidden once the syllables run out, which covers a leaf list longer than the
    // hidden positions allow for.
    if (std::find(hidden.begin(), hidden.end(), i) != hidden.end() || next >= _syllables.size()) {
      leaf->Hide();
      continue;
    }
    const std::size_t position = next++;
    WordSyllable& syllable = _syllables[position];
    syllable.SyllableItem = leaf;
    _itemSubscriptions.push_back(
        leaf->Clicked.Subscribe([self, position](AlphabetGuessSyllableItem&) {
          if (self) self->OnSyllableClicked(position);
        }));
    leaf->Init(syllable.Text);

    const Ref<Label> leafLabel = leaf->LetterText();
    if (!leafLabel) continue;
    // A leaf with a negative x scale is mirrored. The same sign goes into the glyph offset and the
    // letter's own x scale, -2 instead of 2, so that the two mirrorings cancel and the text reads
    // normally.
    const float sign = leaf->Transform()->LocalScale().x < 0.0f ? -1.0f : 1.0f;
    // The filled template is now the ruler for this syllable alone, as the place template was for
    // the whole name.
    _filledLetterTemplate->SetText(syllable.Text);
    _filledLetterTemplate->ForceMeshUpdate();
    const std::u32string letters = Base::Text::DecodeUtf8(syllable.Text);
    for (int j = 0; j < static_cast<int>(letters.size()); ++j) {
      const std::string character = Base::Text::EncodeUtf8(letters[static_cast<std::size_t>(j)]);
      Ref<Label> letter = CloneLetter(_filledLetterTemplate, leafLabel->Transform()->Parent(),
                                      character, syllable.Text + "_" + character);
      const Ref<Platform::Transform> transform = letter->Transform();
      transform->SetLocalPosition(leafLabel->Transform()->LocalPosition());
      transform->SetLocalRotation(leafLabel->Transform()->LocalRotation());
      transform->Translate({GlyphCentreX(_filledLetterTemplate, j) * sign, 0.0f, 0.0f},
                           Platform::Space::Self);
      transform->SetLocalScale({kLeafLetterScale * sign, kLeafLetterScale, kLeafLetterScale});
      syllable.Letters.push_back(letter);
    }
    // The leaf's own label turns transparent because the separate letters stand in for it; they
    // are what flies.
    leafLabel->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
  }

  _filledLetterTemplate->GameObject()->SetActive(false);
  if (_underline) {
    _underline->GameObject()->SetActive(true);
    StartCoroutine(AnimateUnderline());
  }
}

// A search is needed since _syllables is shuffled. The result points into that vector and is null
// for an index past the last syllable, as when the whole word is done.
const AlphabetGuessSyllablesInformer::WordSyllable* AlphabetGuessSyllablesInformer::FindByIndex(
    int index) const {
  for (const WordSyllable& syllable : _syllables)
    if (syllable.Index == index) return &syllable;
  return nullptr;
}

std::vector<const AlphabetGuessSyllablesInformer::WordSyllable*>
AlphabetGuessSyllablesInformer::SyllablesInWordOrder() const {
  std::vector<const WordSyllable*> ordered;
  // Walks the word indexes, not the vector, which undoes the shuffle.
  for (int i = 0; i < static_cast<int>(_syllables.size()); ++i)
    if (const WordSyllable* syllable = FindByIndex(i)) ordered.push_back(syllable);
  return ordered;
}

Ref<Label> AlphabetGuessSyllablesInformer::WordLetter(int index) const {
  // An index outside the word gives an empty ref, which callers treat as having no target when
  // caption and syllables disagree.
  if (index < 0 || index >= static_cast<int>(_letters.size())) return {};
  return _letters[static_cast<std::size_t>(index)];
}

// Handles a tap on the leaf holding the syllable at this shuffled position: decides at once
// whether it is right, then builds one flight per letter and a closing callback for when all have
// ended.
void AlphabetGuessSyllablesInformer::OnSyllableClicked(std::size_t position) {
  // HideAndDestroy empties _syllables, so a tap that arrives later stops here.
  if (position >= _syllables.size()) return;
  const WordSyllable& syllable = _syllables[position];
  const int count = static_cast<int>(_syllables.size());
  // Right means the next syllable in word order, tapped while no wrong one is on its way. A tap on
  // the right leaf while _busyIndex is above 0 is therefore played as a wrong one.
  const bool correct = _completedSyllables == syllable.Index && _busyIndex == 0;
  if (correct) ++_completedSyllables;
  // Raised at the tap, while the letters have yet to fly; Completed waits for their landing.
  if (correct && _completedSyllables == count) _rightVariantSelected.Raise();
  const Ref<AlphabetGuessSyllableItem> leaf = syllable.SyllableItem;
  if (leaf) leaf->SetEnabled(false);
  LogUtil::Log(std::string("corrected=") + BoolText(correct));
  if (!correct) ++_busyIndex;

  // A wrong syllable flies to the place that should be filled next, not to its own, so it does not
  // give away where it belongs.
  const WordSyllable* expected = correct ? &syllable : FindByIndex(_completedSyllables);
  Ref<AlphabetGuessSyllablesInformer> self(this);
  Platform::Sequence all = Platform::Tweens::Sequence();
  const int letterCount = static_cast<int>(syllable.Letters.size());
  for (int j = 0; j < letterCount; ++j) {
    const Ref<Label> letter = syllable.Letters[static_cast<std::size_t>(j)];
    if (!letter) continue;
    Ref<Label> target;
    if (correct) {
      target = WordLetter(syllable.StartIndex + j);
    } else if (expected && !expected->Letters.empty()) {
      // A longer wrong syllable piles its extra letters on the last place: three letters against
      // an expected two go to places 0, 1 and 1.
      target = WordLetter(expected->StartIndex +
                          std::min(j, static_cast<int>(expected->Letters.size()) - 1));
    }
    const bool lastLetter = j == letterCount - 1;
    if (!target) {
      // A caption that does not match its syllables: nothing to fly to.
      if (!correct && lastLetter)
        all.AppendCallback([self] {
          if (self) --self->_busyIndex;
        });
      continue;
    }
    const Ref<Platform::Transform> transform = letter->Transform();
    // A right letter leaves the leaf for the word, keeping its world position, so the leaf's later
    // MoveUp does not take it along. A wrong one stays a child of the leaf and returns to its
    // local position there.
    if (correct) transform->SetParent(target->Transform()->Parent(), true);
    RaiseFlight(letter, true);
    const Vector3 tapLocalPosition = transform->LocalPosition();
    const float tapAngle = transform->LocalEulerAngles().z;

    Platform::Sequence flight = Platform::Tweens::Sequence();
    // Each letter starts one delay after the one before it, so they take off and land in turn.
    flight.AppendInterval(_letterFlyDelay * static_cast<float>(j));
    flight.Append(
        Platform::Tweens::Move(transform, target->Transform()->Position(), _letterFlyToDeskDuration)
            .SetEase(Platform::Ease::InOutCubic));
    flight.AppendCallback([self, letter, target, correct] {
      RaiseFlight(letter, false);
      if (!self || !target) return;
      if (correct) {
        self->PlaySyllableSound(target->Transform()->Position());
        // The place letter gives way to the flown letter, which stays in the word.
        target->GameObject()->SetActive(false);
      } else {
        self->PlayFailSound(target->Transform()->Position());
      }
    });
    if (!correct) {
      const float a = _shakeLetterAmplitude;
      const float p = _shakePeriodTime;
      // The relative steps a, -2a, 2a and -a add up to zero, so the letter swings to +a, -a, +a
      // and ends where it landed. The times add up to one and a half periods.
      for (const auto& [offset, time] :
           {std::pair{a, p / 4.0f}, {-2.0f * a, p / 2.0f}, {2.0f * a, p / 2.0f}, {-a, p / 4.0f}}) {
        flight.Append(Platform::Tweens::MoveX(transform, offset, time)
                          .SetRelative()
                          .SetEase(Platform::Ease::Linear));
      }
      // Released after the last letter's shake, before it flies back, so the right leaf can
      // already be tapped during the return.
      if (lastLetter)
        flight.AppendCallback([self] {
          if (self) --self->_busyIndex;
        });
      // One or two full turns in a random direction. The end angle differs from the tap angle by a
      // multiple of 360, so the letter comes back upright as it was; FastBeyond360 keeps the tween
      // from cutting the turns short.
      const float turns = static_cast<float>((Platform::Random::Range(0, 2) == 0 ? 1 : -1) *
                                             Platform::Random::Range(1, 3));
      flight.Append(
          Platform::Tweens::LocalMove(transform, tapLocalPosition, _letterFlyFromDeskDuration)
              .SetEase(Platform::Ease::InOutCubic));
      flight.Join(Platform::Tweens::LocalRotate(transform, {0.0f, 0.0f, tapAngle - 360.0f * turns},
                                                _letterFlyFromDeskDuration,
                                                Platform::RotateMode::FastBeyond360)
                      .SetEase(Platform::Ease::InOutCubic));
    }
    // All flights are inserted at time 0 and run side by side; the callback appended below
    // therefore waits for the longest.
    all.Insert(0.0f, flight);
  }

  all.AppendCallback([self, leaf, correct, count] {
    if (!self) return;
    if (correct) {
      if (leaf) leaf->MoveUp();
      // Counts landed syllables, while _completedSyllables counts tapped ones. The two differ
      // while letters are in the air, and the underline and Completed follow the landed count.
      ++self->_underlineTargetSyllableIndex;
      if (self->_underlineTargetSyllableIndex == count) {
        LogUtil::Log("Right");
        self->_completed.Raise();
      }
    } else {
      // A mistake restarts the row of sounds and gives the leaf back. After a right answer the
      // leaf stays disabled.
      self->_syllablesSoundCounter = 0;
      if (leaf) leaf->SetEnabled(true);
    }
  });
  all.SetTarget(Ref<Platform::Object>(GameObject()));
}

void AlphabetGuessSyllablesInformer::PlaySyllableSound(const Vector3& position) {
  // Called for each landed letter, so the clips advance by letter, not by syllable. The counter
  // moves on even when there is no clip to play.
  const int counter = _syllablesSoundCounter++;
  if (!_initArgs.Config) return;
  std::vector<AudioReference>& sounds = _initArgs.Config->SyllableSounds;
  const int index = SyllableSoundIndex(counter, static_cast<int>(sounds.size()));
  if (index < 0) return;
  const Ref<Platform::AudioClip> clip =
      Quarn::Engine::AssetProvider::GetOrNull(sounds[static_cast<std::size_t>(index)]);
  if (clip) Quarn::Sound::SoundUtil::PlayInstance(clip, position);
}

void AlphabetGuessSyllablesInformer::PlayFailSound(const Vector3& position) {
  if (!_initArgs.Config) return;
  const Ref<Platform::AudioClip> clip =
      Quarn::Engine::AssetProvider::GetOrNull(_initArgs.Config->SyllableFailSound);
  if (clip) Quarn::Sound::SoundUtil::PlayInstance(clip, position);
}

void AlphabetGuessSyllablesInformer::RedrawUnderline(const UnderlineParams& params) {
  if (!_underline) return;
  Quarn::Engine::TransformUtil::SetX(_underline->Transform(), params.PositionX);
  Quarn::Engine::TransformUtil::SetLocalScaleX(_underline->Transform(), params.ScaleX);
}

// Gives the middle and x scale that stretch the underline from the left edge of the syllable's
// first letter to the right edge of its last. With edges at 2 and 5 and a saved width of 6, that
// is x 3.5 and scale 0.5.
AlphabetGuessSyllablesInformer::UnderlineParams
AlphabetGuessSyllablesInformer::GetTargetUnderLineParams(int targetSyllableIndex,
                                                         float savedWidth) {
  const WordSyllable* syllable = FindByIndex(targetSyllableIndex);
  // With no such syllable the underline is told to stay as it is.
  if (!syllable) return _currentUnderlineParams;
  const Ref<Label> first = WordLetter(syllable->StartIndex);
  const Ref<Label> last = WordLetter(syllable->EndIndex - 1);
  // An empty syllable or one outside the word has no edges to measure, so the underline shrinks to
  // nothing in place.
  if (!first || !last || syllable->EndIndex <= syllable->StartIndex)
    return {_currentUnderlineParams.PositionX, 0.0f};
  first->ForceMeshUpdate();
  last->ForceMeshUpdate();
  const float left = first->Transform()->Position().x - first->Bounds().Extents().x;
  const float right = last->Transform()->Position().x + last->Bounds().Extents().x;
  return {(left + right) / 2.0f, savedWidth > 0.0f ? (right - left) / savedWidth : 0.0f};
}

Platform::Routine AlphabetGuessSyllablesInformer::AnimateUnderline() {
  LogUtil::Log("AnimateUnderline");
  // Measured before the first redraw sets the scale to 0; later the bounds would no longer give
  // the full width that scales are computed from.
  const float savedWidth = _underline->Bounds().Size().x;
  const int count = static_cast<int>(_syllables.size());
  // Starts at the first syllable's middle with no width, so the first tween makes it grow
  // outwards.
  _currentUnderlineParams = {GetTargetUnderLineParams(0, savedWidth).PositionX, 0.0f};
  RedrawUnderline(_currentUnderlineParams);
  Ref<AlphabetGuessSyllablesInformer> self(this);
  auto tweenTo = [this, self](const UnderlineParams& to) {
    // Starting from the last drawn values lets a new tween take over from an interrupted one
    // without a jump.
    const UnderlineParams from = _currentUnderlineParams;
    _underlineTween =
        Platform::Tweens::To(
            [self, from, to](float t) {
              if (!self) return;
              self->_currentUnderlineParams = {from.PositionX + (to.PositionX - from.PositionX) * t,
                                               from.ScaleX + (to.ScaleX - from.ScaleX) * t};
              self->RedrawUnderline(self->_currentUnderlineParams);
            },
            0.0f, 1.0f, _underlineAnimationDuration)
            .SetEase(Platform::Ease::Linear)
            .SetTarget(Ref<Platform::Object>(GameObject()));
  };
  while (_underlineTargetSyllableIndex < count) {
    const int target = _underlineTargetSyllableIndex;
    tweenTo(GetTargetUnderLineParams(target, savedWidth));
    // Sleeps until a landing changes the index. The target is read afresh on the next round, so
    // landings close together simply move the underline to the latest one.
    co_await Platform::WaitUntil{
        [this, target] { return _underlineTargetSyllableIndex != target; }};
    // The old tween has to stop first, or both would write _currentUnderlineParams.
    Quarn::Engine::TweenUtil::TryKill(_underlineTween);
  }
  // All syllables have landed: the underline closes up at the middle of the last one.
  tweenTo({GetTargetUnderLineParams(count - 1, savedWidth).PositionX, 0.0f});
}

void AlphabetGuessSyllablesInformer::HideAndDestroy() {
  // Flown letters now hang under the word and others under their leaves, so they are destroyed
  // through the lists that hold them. Clearing _syllables also makes OnSyllableClicked ignore
  // further taps.
  for (WordSyllable& syllable : _syllables)
    EngineUtil::ClearAndDestroyGameObjects(syllable.Letters);
  _syllables.clear();
  EngineUtil::ClearAndDestroyGameObjects(_letters);
  Quarn::Engine::TweenUtil::TryKill(_underlineTween);
  for (const Ref<AlphabetGuessSyllableItem>& leaf : _variantItems)
    if (leaf) leaf->SetEnabled(false);

  // The callback keeps the game object, not this component, and tests it because the object may be
  // gone before the hide ends.
  Ref<Platform::GameObject> self = GameObject();
  Platform::Sequence hide = Platform::Tweens::Sequence();
  if (_namePanel)
    hide.Join(Platform::Tweens::MoveY(_namePanel, _startPosition.y - kNamePanelDrop,
                                      kLeavesHideDuration));
  for (const Ref<AlphabetGuessSyllableItem>& leaf : _variantItems)
    if (leaf)
      hide.Join(Platform::Tweens::LocalMoveY(leaf->Transform(), kLeavesAwayY, kLeavesHideDuration));
  hide.AppendCallback([self] {
    if (!self) return;
    self->SetActive(false);
    Platform::Object::Destroy(self);
  });
}

}  // namespace Velmoor::App::Alphabet

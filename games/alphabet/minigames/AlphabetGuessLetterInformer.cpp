/*
 * Runs a round in which the player picks the right letter for a name with a gap. Init fills the
 * label, deals out the answers and places the leaf at the gap; each tap then reaches
 * OnItemClicked, which flies the item to the leaf and, if it is wrong, back again. Events are
 * raised from the tweens' callbacks, so their timing follows the animation lengths, except for
 * _rightVariantSelected, which is raised at once. Flights of wrong items are kept in _sequences so
 * that a right answer or HideAndDestroy can stop them.
 */
#include "games/alphabet/minigames/AlphabetGuessLetterInformer.h"

#include <algorithm>
#include <cstddef>

#include "base/Text.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TransformUtil.h"
#include "framework/engine/TweenUtil.h"
#include "games/alphabet/minigames/AlphabetGuessLetterItem.h"
#include "games/alphabet/minigames/detail/Marks.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Alphabet {

namespace {

using Platform::Ref;
using Platform::Vector3;

constexpr float kStartedDelay = 0.5f;
constexpr float kPanelDrop = 5.0f;
constexpr float kPanelRiseDuration = 0.3f;
constexpr float kFlyDuration = 0.5f;
constexpr float kHideDuration = 0.5f;
constexpr float kItemsAwayY = 10.0f;
constexpr float kLeafWidthScale = 0.68f;
constexpr float kMinLeafScale = 0.3f;
constexpr float kNoGapLeafScale = 0.8f;
constexpr float kCustomLeafScaleMin = 0.01f;
constexpr const char* kRight = "Right";
constexpr const char* kWrong = "Wrong";

}  // namespace

std::string AlphabetGuessLetterInformer::RemoveMarks(std::string_view objectName) {
  return detail::RemoveNameMarks(objectName, true);
}

// Counts the characters that the label shows before the dollar sign, so the result can be used to
// look a character up in that label. Decoding first makes it a count of code points, not bytes:
// "ca$t" gives 2. Without a dollar sign it is -1.
int AlphabetGuessLetterInformer::GapIndex(std::string_view objectName) {
  const std::u32string name = Base::Text::DecodeUtf8(objectName);
  const std::size_t dollar = name.find(U'$');
  if (dollar == std::u32string::npos) return -1;
  if (dollar == 0) return 0;
  const std::string before = Base::Text::EncodeUtf8(std::u32string_view(name).substr(0, dollar));
  return static_cast<int>(Base::Text::CodePointCount(RemoveMarks(before)));
}

std::vector<std::string> AlphabetGuessLetterInformer::DrawAnswers(const std::string& letter,
                                                                  std::string_view letterSet) {
  std::vector<std::string> answers{letter};
  // Drawing from the characters not taken yet (repeats kept, so each keeps its weight) picks as
  // drawing from the whole set and skipping repeats would, but ends even when the set is short.
  std::vector<std::string> pool;
  // The right letter is left out, as it is in the answers already. For the letter A and the set
  // AABBC the pool is B, B, C, so B is twice as likely as C to be drawn first.
  for (char32_t c : Base::Text::DecodeUtf8(letterSet)) {
    std::string text = Base::Text::EncodeUtf8(c);
    if (text != letter) pool.push_back(std::move(text));
  }
  while (answers.size() < static_cast<std::size_t>(kVariantCount) && !pool.empty()) {
    const int drawn = Platform::Random::Range(0, static_cast<int>(pool.size()));
    std::string chosen = pool[static_cast<std::size_t>(drawn)];
    // Removes all copies of the drawn letter, so it cannot come up twice. chosen is a copy because
    // erasing by a reference into the pool could change the value being compared.
    std::erase(pool, chosen);
    answers.push_back(std::move(chosen));
  }
  return detail::ShuffleByRandomKey(std::move(answers));
}

void AlphabetGuessLetterInformer::Init(const GuessLetterInitArgs& initArgs) {
  _initArgs = initArgs;
  // Without this a second Init would leave the old handlers on the items, and one tap would be
  // handled twice.
  for (Base::Subscription& subscription : _itemSubscriptions) subscription.Dispose();
  _itemSubscriptions.clear();
  if (_nameText) _nameText->SetText(RemoveMarks(initArgs.ObjectName));

  if (initArgs.Completed) {
    if (_leafRoot) _leafRoot->GameObject()->SetActive(false);
    for (const Ref<AlphabetGuessLetterItem>& item : _variantItems)
      if (item) item->Hide();
  } else {
    const std::vector<std::string> answers = DrawAnswers(initArgs.Letter, initArgs.LetterSet);
    if (answers.size() < static_cast<std::size_t>(kVariantCount))
      Quarn::LogUtil::LogWarning("AlphabetGuessLetterInformer: the letter set \"" +
                                 initArgs.LetterSet + "\" gives only " +
                                 std::to_string(answers.size()) + " answers");
    Ref<AlphabetGuessLetterInformer> self(this);
    for (std::size_t i = 0; i < _variantItems.size(); ++i) {
      const Ref<AlphabetGuessLetterItem>& item = _variantItems[i];
      if (!item) continue;
      if (i >= answers.size()) {
        item->Hide();
        continue;
      }
      _itemSubscriptions.push_back(
          item->Clicked.Subscribe([self](AlphabetGuessLetterItem& clicked) {
            if (self) self->OnItemClicked(clicked);
          }));
      item->Init(answers[i]);
    }

    if (_nameText) _nameText->ForceMeshUpdate();
    const int gap = GapIndex(initArgs.ObjectName);
    // Without a gap the leaf takes the first character's x and a fixed scale. Otherwise the scale
    // follows the character's width, down to a minimum: a width of 1 gives 0.68, while a width of
    // 0.4 would give 0.272 and is raised to 0.3.
    const auto [x, width] = GetLeafPosition(std::max(gap, 0));
    _targetLeafScale =
        gap >= 0 ? std::max(width * kLeafWidthScale, kMinLeafScale) : kNoGapLeafScale;
    // Replaces the computed scale and skips the minimum, so 0.2 stays 0.2; 0.01 or less counts as
    // not set.
    if (initArgs.CustomLeafScale > kCustomLeafScaleMin) _targetLeafScale = initArgs.CustomLeafScale;
    if (_leafRoot) {
      Quarn::Engine::TransformUtil::SetX(_leafRoot, x);
      _leafRoot->SetLocalScale({_targetLeafScale, _targetLeafScale, _targetLeafScale});
    }
    // Longer than the panel's rise, which takes 0.3 seconds, so _started comes with the panel in
    // place.
    _startedSequence =
        Platform::Tweens::Sequence().AppendInterval(kStartedDelay).AppendCallback([self] {
          if (self) self->_started.Raise();
        });
    _startedSequence.SetTarget(Ref<Platform::Object>(GameObject()));
  }

  if (_namePanel) {
    _startPosition = _namePanel->Position();
    _namePanel->SetPosition(_startPosition - Vector3(0.0f, kPanelDrop, 0.0f));
    Platform::Tweens::Move(_namePanel, _startPosition, kPanelRiseDuration);
  }
}

Ref<AlphabetGuessLetterItem> AlphabetGuessLetterInformer::CorrectItem() const {
  for (const Ref<AlphabetGuessLetterItem>& item : _variantItems)
    if (item && item->Letter() == _initArgs.Letter) return item;
  return {};
}

// Gives the world x of the middle of a character's upper edge, and that edge's length. When the
// corners are missing the width is 0, which Init turns into the minimum scale.
std::pair<float, float> AlphabetGuessLetterInformer::GetLeafPosition(int letterIndex) {
  if (!_nameText) return {0.0f, 0.0f};
  const Ref<Platform::Transform> transform = _nameText->Transform();
  const auto corners = _nameText->CharacterCorners(letterIndex);
  if (!corners) return {transform->Position().x, 0.0f};
  const Vector3 topLeft = transform->TransformPoint((*corners)[1]);
  const Vector3 topRight = transform->TransformPoint((*corners)[2]);
  return {(topLeft.x + topRight.x) / 2.0f, Vector3::Distance(topLeft, topRight)};
}

void AlphabetGuessLetterInformer::OnItemClicked(AlphabetGuessLetterItem& clicked) {
  const Ref<AlphabetGuessLetterItem> item(&clicked);
  const bool right = item->Letter() == _initArgs.Letter;
  if (right) _rightVariantSelected.Raise();

  // Only the tapped item is locked here, so others can be tapped during a wrong one's flight and
  // several flights can run at once.
  item->SetIdle(false);
  item->SetEnabled(false);
  const Ref<Platform::Transform> itemTransform = item->Transform();
  const Vector3 scale = itemTransform->LocalScale();
  const Vector3 position = itemTransform->Position();
  const Vector3 leaf = _leafRoot ? _leafRoot->Position() : position;
  const Ref<Platform::Animator> leafAnimator = _leafRootAnimator;
  Ref<AlphabetGuessLetterInformer> self(this);

  Platform::Sequence sequence = Platform::Tweens::Sequence();
  sequence.Append(Platform::Tweens::Move(itemTransform, leaf, kFlyDuration)
                      .SetEase(Platform::Ease::InOutCubic));
  sequence.AppendCallback([leafAnimator, right] {
    if (leafAnimator) leafAnimator->SetTrigger(right ? kRight : kWrong);
  });

  if (right) {
    for (const Ref<AlphabetGuessLetterItem>& each : _variantItems)
      if (each) each->SetEnabled(false);
    sequence.AppendCallback([self, item] {
      if (!self) return;
      if (item) item->Hide();
      // Wrong items still in flight are stopped first, or they would fly back and be enabled again
      // while the items are being moved away. Taking the list out beforehand keeps the loop valid
      // if a kill changes _sequences.
      std::vector<Platform::Sequence> running = std::move(self->_sequences);
      self->_sequences.clear();
      for (const Platform::Sequence& wrong : running) Quarn::Engine::TweenUtil::TryKill(wrong);
      for (const Ref<AlphabetGuessLetterItem>& each : self->_variantItems)
        if (each) Platform::Tweens::LocalMoveY(each->Transform(), kItemsAwayY, kHideDuration);
    });
    sequence.AppendInterval(kHideDuration);
    sequence.AppendCallback([self] {
      if (!self) return;
      Quarn::LogUtil::Log(kRight);
      self->_completed.Raise();
    });
  } else {
    sequence.Append(Platform::Tweens::Move(itemTransform, position, kFlyDuration));
    sequence.SetEase(Platform::Ease::InOutCubic);
    // Runs about one second after the tap, there and back. The item is restored before self is
    // checked, so that step does not depend on the informer.
    sequence.AppendCallback([self, item, scale, sequence] {
      if (item) {
        item->SetIdle(true);
        item->SetEnabled(true);
        item->Transform()->SetLocalScale(scale);
      }
      if (!self) return;
      self->_failed.Raise();
      self->ForgetSequence(sequence);
    });
    _sequences.push_back(sequence);
  }
  sequence.SetTarget(Ref<Platform::Object>(GameObject()));
}

void AlphabetGuessLetterInformer::ForgetSequence(const Platform::Sequence& sequence) {
  std::erase(_sequences, sequence);
}

// The start delay is stopped as well, so that _started is not raised while closing. Init must have
// run, as the panel's end height comes from the _startPosition it stored.
void AlphabetGuessLetterInformer::HideAndDestroy() {
  Quarn::Engine::TweenUtil::TryKill(_startedSequence);
  for (const Ref<AlphabetGuessLetterItem>& item : _variantItems)
    if (item) item->SetEnabled(false);
  std::vector<Platform::Sequence> running = std::move(_sequences);
  _sequences.clear();
  for (const Platform::Sequence& sequence : running) Quarn::Engine::TweenUtil::TryKill(sequence);

  Ref<Platform::GameObject> self = GameObject();
  Platform::Sequence hide = Platform::Tweens::Sequence();
  if (_namePanel)
    hide.Join(Platform::Tweens::MoveY(_namePanel, _startPosition.y - kPanelDrop, kHideDuration));
  for (const Ref<AlphabetGuessLetterItem>& item : _variantItems)
    if (item)
      hide.Join(Platform::Tweens::LocalMoveY(item->Transform(), kItemsAwayY, kHideDuration));
  // Joined moves run side by side, so this comes after 0.5 seconds, not after their sum.
  hide.AppendCallback([self] {
    if (!self) return;
    self->SetActive(false);
    Platform::Object::Destroy(self);
  });
}

}  // namespace Velmoor::App::Alphabet

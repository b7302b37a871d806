/*
 * Turns the full item list into one slot's entries and plays the change from one entry to another.
 * Init must come first, since it builds the list and the unlocked count that the other steps read.
 * The arrows compute an index and hand it to ChangeStuff, which stores it, restarts the fade
 * coroutine and calls OnStuffChanged without waiting for the picture.
 */
#include "shell/dailyquests/StuffButton.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::DailyQuests {

void StuffButton::SetAlpha(const Platform::Ref<Platform::Image>& image, float alpha) {
  if (!image) return;
  Platform::Color color = image->Color();
  color.a = alpha;
  image->SetColor(color);
}

void StuffButton::Fade(const Platform::Ref<Platform::Image>& image, float alpha, float duration) {
  if (!image) return;
  Platform::Tweens::ToTarget(
      image, [image] { return image->Color().a; }, [image](float a) { SetAlpha(image, a); }, alpha,
      duration);
}

// The count covers the whole list, not this slot. For slots Top, Middle, Top, Top and a count of
// 3, the Top button gets three items, of which those at 0 and 2 are unlocked; with the empty entry
// the slot's count is 3, so entries 0 to 2 are open and 3 is locked. A null item is skipped but
// still uses up its index.
void StuffButton::Init(const std::vector<Platform::Ref<StuffConfig>>& allStuff,
                       const std::map<StuffPosition, std::int32_t>& customization,
                       std::int32_t availableStuffCount) {
  AvailableStuffForPositionCount_ = 1;
  _stuffForPosition.clear();
  for (std::size_t i = 0; i < allStuff.size(); ++i) {
    const auto& item = allStuff[i];
    if (!item || item->Position() != _stuffPosition) continue;
    _stuffForPosition.push_back(item);
    if (static_cast<std::int32_t>(i) < availableStuffCount) ++AvailableStuffForPositionCount_;
  }
  const auto saved = customization.find(_stuffPosition);
  _currentIndex = saved == customization.end() ? 0 : saved->second;
  // A saved index past the slot's entries (a shorter list since) shows the empty entry.
  if (_currentIndex < 0 || _currentIndex >= EntryCount() + 1) _currentIndex = 0;
  if (_stuffImage) _stuffImage->SetSprite(SpriteOf(_currentIndex));
  SetAlpha(_notAvailable, IsAvailable(_currentIndex) ? 0.0f : LockedAlpha);
}

Platform::Ref<Platform::Sprite> StuffButton::SpriteOf(std::int32_t index) const {
  if (index <= 0 || index > EntryCount()) return _noneStuff;
  const auto& item = _stuffForPosition[static_cast<std::size_t>(index - 1)];
  return item ? item->Sprite() : Platform::Ref<Platform::Sprite>{};
}

void StuffButton::NextStuff() {
  const std::int32_t entries = EntryCount() + 1;
  ChangeStuff((_currentIndex + 1) % entries, StepFade, false);
}

void StuffButton::PreviousStuff() {
  const std::int32_t entries = EntryCount() + 1;
  // Adding entries keeps the left side of % from going negative: with 4 entries, stepping back
  // from 0 gives (0 - 1 + 4) % 4 = 3.
  ChangeStuff((_currentIndex - 1 + entries) % entries, StepFade, false);
}

// Choosing the current index again leaves the target at 1, so the picture does not fade out, but
// the routine and the callback still run.
void StuffButton::ChangeStuff(std::int32_t index, float duration, bool gift) {
  float target = 1.0f;
  if (index != _currentIndex) {
    _currentIndex = index;
    target = 0.0f;
  }
  // Without this, the earlier routine would wake during the new fade and set the banner and sprite
  // itself.
  if (change_) StopCoroutine(change_);
  if (GameObject()->ActiveInHierarchy())
    change_ = StartCoroutine(ChangeRoutine(target, duration, gift));
  if (OnStuffChanged) OnStuffChanged(_stuffPosition, _currentIndex, IsAvailable(_currentIndex));
}

Platform::Routine StuffButton::ChangeRoutine(float targetAlpha, float duration, bool gift) {
  // Tweens run apart from the coroutine that started them, so those of a stopped routine are ended
  // here before they compete with the new fade.
  if (_stuffImage) Platform::Tweens::Kill(_stuffImage);
  if (_notAvailable) Platform::Tweens::Kill(_notAvailable);
  Fade(_stuffImage, targetAlpha, duration);
  co_await Platform::WaitSeconds{duration};
  // The extra frame lets the fade-out reach its end before the sprite is swapped.
  co_await Platform::NextFrame{};
  if (_newBanner) _newBanner->SetActive(gift);
  if (_stuffImage) _stuffImage->SetSprite(SpriteOf(_currentIndex));
  Fade(_stuffImage, 1.0f, StepFade);
  Fade(_notAvailable, IsAvailable(_currentIndex) ? 0.0f : LockedAlpha, StepFade);
}

// Sets the overlay without consulting the current entry; a ChangeRoutine still waiting will fade
// it back to the entry's own state.
void StuffButton::ChangeNotAvailable(bool notAvailable) {
  if (_notAvailable) Platform::Tweens::Kill(_notAvailable);
  SetAlpha(_notAvailable, notAvailable ? LockedAlpha : 0.0f);
}

}  // namespace Velmoor::App::DailyQuests

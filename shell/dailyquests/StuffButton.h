#pragma once
// One slot's button in the dress-up window: its entries are the empty entry (index 0) and the
// slot's items in list order, of which the first AvailableStuffForPositionCount (the empty entry
// counted) are unlocked. The arrows step through the entries around the ends; a change fades the
// picture out and the new one in, with the black overlay at 0.5 over a locked entry, and reports
// (slot, index, unlocked) through OnStuffChanged at once.

#include <cstdint>
#include <map>
#include <vector>

#include "base/Delegate.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"
#include "platform/ui/graphics/Image.h"
#include "shell/dailyquests/DailyQuestsConfig.h"

namespace Velmoor::App::DailyQuests {

class StuffButton : public Platform::MonoBehaviour {
 public:
  static constexpr float LockedAlpha = 0.5f;
  static constexpr float StepFade = 0.2f;

  void Init(const std::vector<Platform::Ref<StuffConfig>>& allStuff,
            const std::map<StuffPosition, std::int32_t>& customization,
            std::int32_t availableStuffCount);
  void NextStuff();
  void PreviousStuff();
  void ChangeStuff(std::int32_t index, float duration, bool gift);
  void ChangeNotAvailable(bool notAvailable);
  // The image's alpha at once, or tweened (the tween dies with the image).
  static void SetAlpha(const Platform::Ref<Platform::Image>& image, float alpha);
  static void Fade(const Platform::Ref<Platform::Image>& image, float alpha, float duration);

  StuffPosition Position() const noexcept { return _stuffPosition; }
  std::int32_t CurrentIndex() const noexcept { return _currentIndex; }
  std::int32_t AvailableStuffForPositionCount() const noexcept {
    return AvailableStuffForPositionCount_;
  }
  std::int32_t EntryCount() const noexcept {
    return static_cast<std::int32_t>(_stuffForPosition.size());
  }
  bool IsAvailable(std::int32_t index) const noexcept {
    return index < AvailableStuffForPositionCount_;
  }

  // (slot, index, unlocked)
  Base::Action<StuffPosition, std::int32_t, bool> OnStuffChanged;

  // The document's fields.
  StuffPosition _stuffPosition = StuffPosition::Top;
  Platform::Ref<Platform::Image> _stuffImage;
  Platform::Ref<Platform::GameObject> _newBanner;
  Platform::Ref<Platform::Image> _notAvailable;
  Platform::Ref<Platform::Sprite> _noneStuff;

 private:
  Platform::Routine ChangeRoutine(float targetAlpha, float duration, bool gift);
  Platform::Ref<Platform::Sprite> SpriteOf(std::int32_t index) const;

  std::int32_t AvailableStuffForPositionCount_ = 1;
  // The entries after the empty one.
  std::vector<Platform::Ref<StuffConfig>> _stuffForPosition;
  std::int32_t _currentIndex = 0;
  Platform::Coroutine change_;
};

}  // namespace Velmoor::App::DailyQuests

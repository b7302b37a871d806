#pragma once
// One selectable entry of a list page (apps, wagons, languages): icon, texts, the entry's data
// and a blink that sweeps the icon material's "_Position" from 0 to 1. Each item blinks on its
// own copy of the material. OnboardingBlinkingList blinks a page's items one after the other:
// a pause before the first cycle, each item for its blink time with a pause between items, a
// pause between cycles; every delay ignores the time scale.

#include <functional>
#include <memory>
#include <vector>

#include "base/Any.h"
#include "base/Delegate.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/tween/Tween.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Platform {
class Image;
}

namespace Quarn::Engine::Localization {
class LocalizedRichText;
}

namespace Velmoor::Onboarding {

void RegisterQuestionnaireTypes(Base::Reflection::ModuleBuilder& m);

class OnboardingListItemInformer : public Platform::MonoBehaviour {
 public:
  using SelectionCallback = Base::Action<const Base::Any&, bool>;

  OnboardingListItemInformer() = default;

  void Init(Base::Any data, SelectionCallback callback);
  // Bound to the item's toggle.
  void ToggleChanged(bool selected);
  void DoBlink(float duration);
  void StopBlink();
  float BlinkPosition() const noexcept { return blinkPosition_; }
  void SetBlinkPosition(float position);
  bool Blinking() const;

  const Base::Any& Data() const noexcept { return data_; }

  // The document's fields.
  Platform::Ref<Platform::Image> Icon;
  std::vector<Platform::Ref<Quarn::Engine::Localization::LocalizedRichText>> Texts;

 private:
  Base::Any data_;
  SelectionCallback callback_;
  Platform::Tween blink_;
  float blinkPosition_ = 0.0f;
};

// The blinking configuration a list page carries, and its run.
struct OnboardingBlinkingList {
  // The document's fields.
  Platform::Ref<OnboardingListItemInformer> ItemTemplate;
  float PauseBeforeCycle = 1.0f;
  float BlinkDuration = 0.6f;
  float PauseBetweenItems = 0.2f;

  // Runtime.
  std::vector<Platform::Ref<OnboardingListItemInformer>> Items;
  Platform::Ref<Platform::Object> Owner;
  Platform::Tween Delay;
  int BlinkIndex = -1;

  // Clones the template under its parent, `fill` sets texts and icon, Init with the data and
  // callback; the item is kept in Items.
  Platform::Ref<OnboardingListItemInformer> AddItem(
      Base::Any data, OnboardingListItemInformer::SelectionCallback callback,
      const std::function<void(OnboardingListItemInformer&)>& fill);
  // Destroys the items of an earlier show.
  void Clear();
  void HideTemplate();
  // The delays stop with `owner` (the page).
  void Start(const Platform::Ref<Platform::Object>& owner);
  // Cancels the pending delay and stops every item's blink.
  void Stop();

 private:
  void Schedule(float delay);
  void Step();
};

}  // namespace Velmoor::Onboarding

/*
 * Runs the selectable items of a list page and the blink that travels along them. AddItem clones
 * the template and hands each clone its data and callback, and a toggle change passes that data
 * back to the page. Start then sets off a chain of delayed calls in which every Step schedules the
 * next one, until Stop kills the pending delay.
 */
#include "onboarding/questionnaire/OnboardingListItemInformer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/graphics/Image.h"

namespace Velmoor::Onboarding {

void OnboardingListItemInformer::Init(Base::Any data, SelectionCallback callback) {
  data_ = std::move(data);
  callback_ = std::move(callback);
  if (Icon) {
    // The material is copied per item because SetBlinkPosition writes to it; on a shared material
    // one blink would show on all items.
    if (const Platform::Ref<Platform::Material> shared = Icon->Material())
      Icon->SetMaterial(Platform::Material::Create(shared));
  }
  SetBlinkPosition(0.0f);
}

void OnboardingListItemInformer::ToggleChanged(bool selected) {
  if (callback_) callback_(data_, selected);
}

void OnboardingListItemInformer::SetBlinkPosition(float position) {
  blinkPosition_ = position;
  if (Icon)
    if (const Platform::Ref<Platform::Material> material = Icon->Material())
      material->SetFloat("_Position", position);
}

void OnboardingListItemInformer::DoBlink(float duration) {
  // A blink still running is killed first, so two tweens never drive the same position, and the
  // sweep restarts from 0.
  StopBlink();
  SetBlinkPosition(0.0f);
  const Platform::Ref<OnboardingListItemInformer> self(this);
  blink_ = Platform::Tweens::ToTarget(
      self, [self] { return self->blinkPosition_; },
      [self](float position) { self->SetBlinkPosition(position); }, 1.0f, duration);
}

void OnboardingListItemInformer::StopBlink() {
  if (blink_) blink_.Kill();
  blink_ = {};
}

bool OnboardingListItemInformer::Blinking() const { return blink_ && blink_.IsActive(); }

Platform::Ref<OnboardingListItemInformer> OnboardingBlinkingList::AddItem(
    Base::Any data, OnboardingListItemInformer::SelectionCallback callback,
    const std::function<void(OnboardingListItemInformer&)>& fill) {
  if (!ItemTemplate) return nullptr;
  Platform::Ref<OnboardingListItemInformer> item =
      Platform::Object::Instantiate(ItemTemplate, ItemTemplate->Transform()->Parent());
  // HideTemplate may have switched the template off during an earlier show, and a clone copies
  // that state.
  item->GameObject()->SetActive(true);
  // Filling comes before Init, so the material Init copies is the one the filled icon ends up
  // with.
  if (fill) fill(*item);
  item->Init(std::move(data), std::move(callback));
  Items.push_back(item);
  return item;
}

void OnboardingBlinkingList::Clear() {
  // Stopping first means no delayed Step or blink is left to reach the items destroyed below.
  Stop();
  for (const auto& item : Items)
    if (item) Platform::Object::Destroy(item->GameObject());
  Items.clear();
}

void OnboardingBlinkingList::HideTemplate() {
  if (ItemTemplate) ItemTemplate->GameObject()->SetActive(false);
}

void OnboardingBlinkingList::Start(const Platform::Ref<Platform::Object>& owner) {
  Stop();
  Owner = owner;
  BlinkIndex = -1;
  Schedule(PauseBeforeCycle);
}

void OnboardingBlinkingList::Schedule(float delay) {
  // The list lives inside its page; the delay dies with the page, so `this` is never stale.
  Delay = Platform::Tweens::DelayedCall(delay, [this] { Step(); }).SetTarget(Owner);
}

void OnboardingBlinkingList::Stop() {
  if (Delay) Delay.Kill();
  Delay = {};
  for (const auto& item : Items)
    if (item) item->StopBlink();
}

void OnboardingBlinkingList::Step() {
  // With 3 items the indexes 0, 1 and 2 blink, then 3 is past the end: the index returns to -1 and
  // the next cycle waits PauseBeforeCycle. An empty list just repeats that wait.
  ++BlinkIndex;
  if (BlinkIndex < static_cast<int>(Items.size())) {
    if (const auto& item = Items[static_cast<std::size_t>(BlinkIndex)])
      item->DoBlink(BlinkDuration);
    Schedule(PauseBetweenItems);
    return;
  }
  BlinkIndex = -1;
  Schedule(PauseBeforeCycle);
}

}  // namespace Velmoor::Onboarding

#pragma once
// An on/off control: a click or submit flips isOn; the graphic (the check mark) is shown while on
// (fading its alpha over 0.1 s of unscaled time, or at once with toggleTransition None). In a
// toggle group, switching one on switches the group's others off, and the group may refuse to
// let the last one go off.

#include "platform/assets/InspectorEvent.h"
#include "platform/ui/controls/Selectable.h"

namespace Platform {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  enum class ToggleTransition { None = 0, Fade = 1 };
  using ToggleEvent = InspectorEvent<bool>;

  Toggle() = default;

  bool IsOn() const noexcept { return isOn_; }
  // Raises onValueChanged when the state changes (a group may keep it on instead).
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  ToggleTransition GetToggleTransition() const noexcept { return toggleTransition_; }
  void SetToggleTransition(ToggleTransition value) { toggleTransition_ = value; }
  Ref<Graphic> GetGraphic() const noexcept { return graphic_; }
  void SetGraphic(Ref<Graphic> graphic);
  Ref<ToggleGroup> Group() const noexcept { return group_; }
  void SetGroup(Ref<ToggleGroup> group) { SetToggleGroup(group, true); }

  ToggleEvent& OnValueChanged() noexcept { return onValueChanged_; }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnDidApplyAnimationProperties() override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend void RegisterControlTypes(Base::Reflection::Registry& registry);
  friend class ToggleGroup;
  void Set(bool value, bool sendCallback);
  void SetToggleGroup(const Ref<ToggleGroup>& newGroup, bool setMemberValue);
  void PlayEffect(bool instant);
  void InternalToggle();

  // Serialized.
  ToggleTransition toggleTransition_ = ToggleTransition::Fade;
  Ref<Graphic> graphic_;
  Ref<ToggleGroup> group_;
  ToggleEvent onValueChanged_;
  bool isOn_ = false;
};

}  // namespace Platform

#pragma once
// The base of the UI controls: a component the pointer can press and that can hold the event
// system's selection, shown in one of five states by its transition on its target graphic.
//
// States: Disabled when not interactable (its own flag and every enabled canvas group above it,
// up to a group that ignores its parents), else Pressed while the left button or a finger holds
// it, else Selected while it has the selection, else Highlighted while the pointer is over it,
// else Normal. Transitions: ColorTint cross-fades the target graphic's colour (state colour times
// colorMultiplier, over fadeDuration of unscaled time), SpriteSwap sets the target image's
// override sprite, Animation fires the state's trigger on the Animator on the object.
//
// There is no keyboard navigation between controls: a press does not select (the controls that
// edit, like input fields, select themselves).

#include <string>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

class Animator;
class Graphic;
class Image;
class Sprite;

struct ColorBlock {
  Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color highlightedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
  Color pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
  Color selectedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
  Color disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
  // 1..5 in the editor.
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;

  static ColorBlock DefaultColorBlock() { return {}; }
  bool operator==(const ColorBlock&) const = default;
};

struct SpriteState {
  Ref<Sprite> highlightedSprite;
  Ref<Sprite> pressedSprite;
  Ref<Sprite> selectedSprite;
  Ref<Sprite> disabledSprite;
  bool operator==(const SpriteState&) const = default;
};

struct AnimationTriggers {
  std::string normalTrigger = "Normal";
  std::string highlightedTrigger = "Highlighted";
  std::string pressedTrigger = "Pressed";
  std::string selectedTrigger = "Selected";
  std::string disabledTrigger = "Disabled";
  bool operator==(const AnimationTriggers&) const = default;
};

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
  enum class SelectionState {
    Normal = 0,
    Highlighted = 1,
    Pressed = 2,
    Selected = 3,
    Disabled = 4
  };

  Selectable() = default;

  // The enabled selectables, in the order they were enabled.
  static const std::vector<Selectable*>& AllSelectables();
  static int AllSelectableCount() { return static_cast<int>(AllSelectables().size()); }

  Transition GetTransition() const noexcept { return transition_; }
  void SetTransition(Transition value);
  const ColorBlock& Colors() const noexcept { return colors_; }
  void SetColors(const ColorBlock& value);
  const Platform::SpriteState& GetSpriteState() const noexcept { return spriteState_; }
  void SetSpriteState(const Platform::SpriteState& value);
  const Platform::AnimationTriggers& GetAnimationTriggers() const noexcept { return triggers_; }
  void SetAnimationTriggers(const Platform::AnimationTriggers& value);
  // The graphic the transition acts on (the first Graphic on the object unless set).
  Ref<Graphic> TargetGraphic() const noexcept { return targetGraphic_; }
  void SetTargetGraphic(Ref<Graphic> graphic);
  // The target graphic as an Image (none when it is another graphic).
  Ref<Platform::Image> Image() const;
  void SetImage(Ref<Platform::Image> image);
  Ref<Platform::Animator> Animator() const;

  bool Interactable() const noexcept { return interactable_; }
  // Turning it off also drops the event system's selection when this object holds it.
  void SetInteractable(bool value);
  // Its own flag and the canvas groups above it.
  virtual bool IsInteractable() const { return groupsAllowInteraction_ && interactable_; }

  // Takes the event system's selection (unless a selection change is under way).
  virtual void Select();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

  void OnCanvasGroupChanged() override;
  void OnDidApplyAnimationProperties() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;
  void OnApplicationFocus(bool hasFocus) override;

  SelectionState CurrentSelectionState() const;
  // Shows `state` (at once with `instant`); nothing on an inactive object.
  virtual void DoStateTransition(SelectionState state, bool instant);
  // Back to Normal at once, forgetting hover, press and selection.
  virtual void InstantClearState();
  bool IsHighlighted() const;
  bool IsPressed() const;
  void EvaluateAndTransitionToSelectionState();
  // A property changed: show the state again.
  void OnSetProperty();

  bool isPointerInside_ = false;
  bool isPointerDown_ = false;
  bool hasSelection_ = false;

 private:
  friend void RegisterControlTypes(Base::Reflection::Registry& registry);
  bool ParentGroupAllowsInteraction() const;
  void StartColorTween(const Color& targetColor, bool instant);
  void DoSpriteSwap(const Ref<Sprite>& sprite);
  void TriggerAnimation(const std::string& trigger);

  // Serialized.
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  Platform::SpriteState spriteState_;
  Platform::AnimationTriggers triggers_;
  bool interactable_ = true;
  Ref<Graphic> targetGraphic_;

  bool groupsAllowInteraction_ = true;
};

}  // namespace Platform

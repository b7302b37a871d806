#pragma once
// The drop-down shared by Dropdown (plain labels) and RichTextDropdown (rich-text labels): a
// caption showing the chosen option (text and image) and, on a click or submit, a list made from
// the template: the template (inactive; its first Toggle below it is the item, which needs a
// RectTransform parent) is copied under the template's parent as "Dropdown List", with one item
// copy per option stacked from the top, as a canvas of its own drawn on top of everything
// (sorting order 30000, the root canvas's sorting layer, its own raycaster and canvas group). The
// list fades in over alphaFadeSpeed seconds of real time and flips above the control when it
// would leave the root canvas. A full-screen "Blocker" under the root canvas, just below the
// list, closes the list when something else is pressed. Choosing an item sets the value and
// closes the list (the list is destroyed once it has faded out).

#include <string>
#include <vector>

#include "platform/assets/InspectorEvent.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/controls/Selectable.h"

namespace Platform {

class Canvas;
class Graphic;
class RectTransform;
class Sprite;
class Toggle;

struct OptionData {
  std::string text;
  Ref<Sprite> image;

  OptionData() = default;
  OptionData(std::string text) : text(std::move(text)) {}  // NOLINT: {"A", "B"} makes options
  OptionData(Ref<Sprite> image) : image(image) {}          // NOLINT
  OptionData(std::string text, Ref<Sprite> image) : text(std::move(text)), image(image) {}
};

// An item of an open list; added to the template's item when the list is first set up.
class DropdownItem : public MonoBehaviour, public IPointerEnterHandler, public ICancelHandler {
 public:
  DropdownItem() = default;

  // The item's label (a Label or a RichTextUI, as the drop-down uses).
  Ref<Graphic> text;
  Ref<Platform::Image> image;
  Ref<Platform::RectTransform> rectTransform;
  Ref<Platform::Toggle> toggle;

  // Hovering an item selects it; cancel closes the list.
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnCancel(BaseEventData& eventData) override;
};

class DropdownBase : public Selectable,
                     public IPointerClickHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
 public:
  using DropdownEvent = InspectorEvent<int>;

  Ref<RectTransform> Template() const noexcept { return template_; }
  void SetTemplate(Ref<RectTransform> value);
  Ref<Platform::Image> CaptionImage() const noexcept { return captionImage_; }
  void SetCaptionImage(Ref<Platform::Image> image);
  Ref<Platform::Image> ItemImage() const noexcept { return itemImage_; }
  void SetItemImage(Ref<Platform::Image> image);

  const std::vector<OptionData>& Options() const noexcept { return options_; }
  std::vector<OptionData>& Options() noexcept { return options_; }
  void SetOptions(std::vector<OptionData> options);
  void AddOptions(const std::vector<OptionData>& options);
  void AddOptions(const std::vector<std::string>& options);
  void AddOptions(const std::vector<Ref<Sprite>>& options);
  // Also resets the value to 0.
  void ClearOptions();

  // The chosen option's index (clamped to the options; ignored without options).
  int Value() const noexcept { return value_; }
  void SetValue(int value) { Set(value, true); }
  void SetValueWithoutNotify(int value) { Set(value, false); }
  DropdownEvent& OnValueChanged() noexcept { return onValueChanged_; }
  // Seconds the list takes to fade in or out (0: at once).
  float AlphaFadeSpeed() const noexcept { return alphaFadeSpeed_; }
  void SetAlphaFadeSpeed(float seconds) noexcept { alphaFadeSpeed_ = seconds; }

  // The caption shows the chosen option again.
  void RefreshShownValue();
  void Show();
  void Hide();
  bool IsExpanded() const noexcept { return static_cast<bool>(dropdown_); }
  // The open list (none while closed).
  Ref<Platform::GameObject> DropdownList() const noexcept { return dropdown_; }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnCancel(BaseEventData& eventData) override;

 protected:
  DropdownBase() = default;

  void Awake() override;
  void Start() override;
  void OnDisable() override;

  // The caption text for the chosen option(s) and the label of the item's text.
  virtual std::string CaptionFor() const;
  virtual Ref<Graphic> CaptionTextGraphic() const = 0;
  virtual Ref<Graphic> ItemTextGraphic() const = 0;
  virtual void SetLabelText(Graphic& label, const std::string& text) const = 0;
  // Whether option `index` shows as chosen in the list.
  virtual bool IsChosen(int index) const { return index == value_; }
  // An item was picked: by default it becomes the value and the list closes.
  virtual void OnSelectItem(int index);
  // A value set by code: clamped to the options by default.
  virtual int Normalize(int value) const;
  void Set(int value, bool sendCallback);

 private:
  friend void RegisterControlTypes(Base::Reflection::Registry& registry);
  bool SetupTemplate();
  Ref<Platform::GameObject> CreateBlocker(const Ref<Canvas>& rootCanvas);
  void AlphaFadeList(float duration, float start, float end);
  void AlphaFadeList(float duration, float alpha);
  Routine Fade(float duration, float start, float end);
  Routine DelayedDestroyDropdownList(float delay);
  void ImmediateDestroyDropdownList();
  void ItemToggled(const Ref<Platform::Toggle>& toggle);

  // Serialized.
  Ref<RectTransform> template_;
  Ref<Platform::Image> captionImage_;
  Ref<Platform::Image> itemImage_;
  int value_ = 0;
  std::vector<OptionData> options_;
  DropdownEvent onValueChanged_;
  float alphaFadeSpeed_ = 0.15f;

  Ref<Platform::GameObject> dropdown_;
  Ref<Platform::GameObject> blocker_;
  std::vector<Ref<DropdownItem>> items_;
  Coroutine fade_;
  bool validTemplate_ = false;
};

}  // namespace Platform

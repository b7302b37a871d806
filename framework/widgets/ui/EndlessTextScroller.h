#pragma once
// EndlessTextScroller: a text line that scrolls endlessly when it does not fit its area. When
// the label is wider than _scrollArea it waits _delay seconds (once per start), then moves left
// at _scrollSpeed units per second and wraps after one text width; a clone of the label follows
// one width to its right so the line repeats without a gap. A text that fits stands still
// without a clone. A change of the text or its width starts again from position 0 (without a
// new delay). It starts when the component starts and again on each enable after a disable.

#include "framework/widgets/WidgetsTypes.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"

namespace Platform {
class RectTransform;
class RichTextUI;
}  // namespace Platform

namespace Velmoor::App::Components::UI {

class EndlessTextScroller : public Platform::MonoBehaviour {
 public:
  EndlessTextScroller() = default;

  Platform::Ref<Platform::RichTextUI> Clone() const noexcept { return _clone; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);

  Platform::Routine Scroll(float delay);
  void Place(float inset);
  void CreateClone(float width);
  void RemoveClone();

  Platform::Ref<Platform::RichTextUI> _text;
  Platform::Ref<Platform::RectTransform> _scrollArea;
  float _delay = 2.0f;
  float _scrollSpeed = 40.0f;
  Platform::Ref<Platform::RectTransform> _textRectTransform;
  Platform::Ref<Platform::RichTextUI> _clone;
  bool _disabled = false;
  Platform::Coroutine _routine;
};

}  // namespace Velmoor::App::Components::UI

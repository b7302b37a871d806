/*
 * Drives a label from one coroutine that runs once per frame and decides each time whether to
 * scroll, wait or stand still. Start launches the first run; OnDisable stops it and sets
 * _disabled, which lets the next OnEnable launch another. The coroutine creates and removes the
 * clone as the text's width changes against the area.
 */
#include "framework/widgets/ui/EndlessTextScroller.h"

#include <cmath>
#include <string>

#include "framework/engine/RectTransformUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/text/RichTextUI.h"

namespace Velmoor::App::Components::UI {

using Quarn::Engine::RectTransformUtil;

void EndlessTextScroller::Awake() {
  if (_text) _textRectTransform = _text->RectTransform();
}

void EndlessTextScroller::Start() { _routine = StartCoroutine(Scroll(_delay)); }

void EndlessTextScroller::OnEnable() {
  // The first enable comes before Start, which launches the coroutine itself; without this test
  // two would run.
  if (!_disabled) return;
  _disabled = false;
  _routine = StartCoroutine(Scroll(_delay));
}

void EndlessTextScroller::OnDisable() {
  _disabled = true;
  // A disabled scroller stops; the next enable starts it afresh instead of running it twice.
  StopCoroutine(_routine);
}

void EndlessTextScroller::Place(float inset) {
  _textRectTransform->SetInsetAndSizeFromParentEdge(Platform::RectTransform::Edge::Left, inset,
                                                    _textRectTransform->Rect().Width());
}

Platform::Routine EndlessTextScroller::Scroll(float delay) {
  if (!_text || !_textRectTransform || !_scrollArea) co_return;
  // Brings the layout up to date, so that the first width read below is not a stale one.
  Platform::Canvas::ForceUpdateCanvases();
  float width = _text->GetPreferredWidth();
  float position = 0.0f;
  std::string text = _text->Text();
  for (;;) {
    if (!_text || !_scrollArea) co_return;
    // The clone is a copy of the old text, so a change drops it; if the new text is still too
    // wide, a new one is made further down in the same pass.
    if (_text->HavePropertiesChanged() || _text->Text() != text ||
        _text->GetPreferredWidth() != width) {
      width = _text->GetPreferredWidth();
      text = _text->Text();
      position = 0.0f;
      Place(0.0f);
      RemoveClone();
    }
    float inset = 0.0f;
    if (_scrollArea->Rect().Width() < width) {
      if (!_clone) CreateClone(width);
      // Counts down this run's own copy of the delay, so once used up it stays used up until the
      // next start.
      if (delay > 0.0f) {
        position = 0.0f;
        delay -= Platform::Time::DeltaTime();
      } else {
        position += _scrollSpeed * Platform::Time::DeltaTime();
      }
      // The remainder keeps the inset above -width. With width 300 and position 310 the inset is
      // -10: the label starts at -10 and its clone at 290, just where the label's text ends.
      inset = -std::fmod(position, width);
    } else {
      RemoveClone();
    }
    Place(inset);
    co_await Platform::NextFrame{};
  }
}

void EndlessTextScroller::CreateClone(float width) {
  const Platform::Ref<Platform::GameObject> copy =
      Platform::Object::Instantiate(_text->GameObject());
  _clone = copy->GetComponent<Platform::RichTextUI>();
  const Platform::Ref<Platform::RectTransform> rect = _clone->RectTransform();
  // As a child of the label the clone moves with it, so Place needs to move only the label.
  rect->SetParent(_textRectTransform, false);
  rect->SetLocalScale(Platform::Vector3::One());
  RectTransformUtil::SetWidth(rect, RectTransformUtil::GetWidth(_textRectTransform));
  rect->SetLocalPosition({rect->LocalPosition().x + width, 0.0f, rect->LocalPosition().z});
  // Only the label repeats: the clone keeps no scroller or other behaviour of its own.
  for (const Platform::Ref<Platform::Behaviour>& behaviour :
       copy->GetComponents<Platform::Behaviour>())
    if (!(behaviour == _clone)) Platform::Object::Destroy(behaviour);
}

void EndlessTextScroller::RemoveClone() {
  if (!_clone) return;
  // Detaching first takes the clone out of the label's children at once, whenever the destruction
  // itself takes effect.
  _clone->Transform()->SetParent({});
  Platform::Object::Destroy(_clone->GameObject());
  _clone = nullptr;
}

}  // namespace Velmoor::App::Components::UI

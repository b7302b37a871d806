/*
 * Three components that collect their size sources in Start and write a preferred width from them
 * in Update. The collected lists are not refreshed by Update, so a source added later is ignored
 * until Start runs again, which Refresh and HHH do for the two fitters. Update leaves the layout
 * element alone while there is nothing to measure.
 */
#include "framework/widgets/ui/LayoutElementPreferedSizeFitter.h"

#include <algorithm>

#include "framework/engine/RectTransformUtil.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/LayoutElement.h"

namespace Velmoor::App::Components::UI {

using Quarn::Engine::RectTransformUtil;

namespace {
// Keeps plain layout elements out of the animator's sources. Its own target is one of them, and
// counting it would feed the width written in one frame into the next.
bool IsLayoutElementComponent(const Platform::Ref<Platform::ILayoutElement>& element) {
  return static_cast<bool>(element.As<Platform::LayoutElement>());
}
}  // namespace

void LayoutElementPreferedImageSizeFitter::Start() {
  _layoutElement = GetComponent<Platform::LayoutElement>();
  _image = GetComponent<Platform::Image>();
}

void LayoutElementPreferedImageSizeFitter::Refresh() {
  Platform::Debug::Log("Refresh");
  Start();
}

void LayoutElementPreferedImageSizeFitter::Update() {
  if (!_layoutElement || !_image) return;
  // The two axes take different routes: the width is only a wish handed to the layout element,
  // while the height is set directly on the rect.
  _layoutElement->SetPreferredWidth(_image->PreferredWidth() * _scale);
  RectTransformUtil::SetHeight(Transform().As<Platform::RectTransform>(),
                               _image->PreferredHeight() * _scale);
}

void LayoutElementPreferedSizeAnimator::Start() {
  _layoutElement = GetComponent<Platform::LayoutElement>();
  _otherElements.clear();
  for (const Platform::Ref<Platform::ILayoutElement>& element :
       GetComponentsInChildren<Platform::ILayoutElement>()) {
    if (!IsLayoutElementComponent(element)) _otherElements.push_back(element);
  }
  std::stable_sort(_otherElements.begin(), _otherElements.end(), [](const auto& a, const auto& b) {
    return a->LayoutPriority() < b->LayoutPriority();
  });
}

void LayoutElementPreferedSizeAnimator::Update() {
  if (!_layoutElement || _otherElements.empty()) return;
  // The clamp is stored back, so Ratio() reads 0 after a negative value was set and this has run.
  _ratio = std::max(0.0f, _ratio);
  float width = 0.0f;
  for (const Platform::Ref<Platform::ILayoutElement>& element : _otherElements) {
    if (!element) continue;
    float preferred = element->PreferredWidth();
    // A layout element on the provider's object caps it.
    const Platform::Ref<Platform::Component> component = element.As<Platform::Component>();
    if (component) {
      // A negative preferred width on the limiting element means no cap. With a provider that
      // wants 300 and a limit of 200, 200 enters the maximum; at a ratio of 0.5 and no wider
      // provider, 100 is written.
      if (const auto limit = component->GetComponent<Platform::LayoutElement>();
          limit && limit->PreferredWidth() >= 0.0f)
        preferred = std::min(preferred, limit->PreferredWidth());
    }
    width = std::max(width, preferred);
  }
  _layoutElement->SetPreferredWidth(width * _ratio);
}

void LayoutElementPreferedSizeFitter::Start() {
  _layoutElement = GetComponent<Platform::LayoutElement>();
  _horizontalLayoutGroup = GetComponent<Platform::HorizontalLayoutGroup>();
  _otherElements.clear();
  for (int i = 0; i < Transform()->ChildCount(); ++i) {
    Platform::Ref<Platform::ILayoutElement> best;
    for (const Platform::Ref<Platform::ILayoutElement>& element :
         Transform()->GetChild(i)->GetComponents<Platform::ILayoutElement>()) {
      // The strict comparison lets the first component found win when priorities are equal.
      if (!best || element->LayoutPriority() > best->LayoutPriority()) best = element;
    }
    // Judged once, at collection: a child whose width is 0 now stays out of the sum even if it
    // grows later, until the children are collected again.
    if (best && best->PreferredWidth() > 0.0f) _otherElements.push_back(best);
  }
}

void LayoutElementPreferedSizeFitter::HHH() {
  Platform::Debug::Log("Refresh");
  Start();
}

void LayoutElementPreferedSizeFitter::Update() {
  if (!_layoutElement || _otherElements.empty()) return;
  float size = 0.0f;
  for (const Platform::Ref<Platform::ILayoutElement>& element : _otherElements)
    if (element) size += element->PreferredWidth();
  // Spacing lies between neighbours, hence one gap fewer than elements; the early return for an
  // empty list keeps the unsigned size() - 1 from wrapping. Widths of 50, 60 and 70 with spacing
  // 10 and padding 5 on both sides give 180 + 20 + 10 = 210.
  if (_horizontalLayoutGroup) {
    size += _horizontalLayoutGroup->Spacing() * static_cast<float>(_otherElements.size() - 1) +
            static_cast<float>(_horizontalLayoutGroup->Padding().left +
                               _horizontalLayoutGroup->Padding().right);
  }
  _layoutElement->SetPreferredWidth(size);
  RectTransformUtil::SetWidth(Transform().As<Platform::RectTransform>(), size);
}

}  // namespace Velmoor::App::Components::UI

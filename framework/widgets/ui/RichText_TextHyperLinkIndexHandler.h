#pragma once
// RichText_TextHyperLinkIndexHandler: turns a click on a link of the rich-text label on its
// object into OnHyperLinkClick with the link's id, or with OverrideLinks[index] when that list
// has an entry for the link. The link is found under the input's current pointer position (not
// the event's) with the event's camera. Its press handler does nothing: it makes the object a
// press target, so that clicks arrive.

#include <string>
#include <vector>

#include "framework/widgets/WidgetsTypes.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Platform {
class Camera;
class RichTextUI;
}  // namespace Platform

namespace Velmoor::App::Components::UI {

class RichText_TextHyperLinkIndexHandler : public Platform::MonoBehaviour,
                                           public Platform::IPointerClickHandler,
                                           public Platform::IPointerDownHandler {
 public:
  RichText_TextHyperLinkIndexHandler() = default;

  std::vector<std::string> OverrideLinks;
  Platform::InspectorEvent<std::string> OnHyperLinkClick;

  void OnPointerClick(Platform::PointerEventData& eventData) override;
  void OnPointerDown(Platform::PointerEventData& /*eventData*/) override {}

  // The index of the link under the screen point, or -1.
  int FindIntersectingLink(const Platform::Vector2& screenPoint,
                           const Platform::Ref<Platform::Camera>& camera);

 protected:
  void Awake() override;

 private:
  Platform::Ref<Platform::RichTextUI> _text;
};

}  // namespace Velmoor::App::Components::UI

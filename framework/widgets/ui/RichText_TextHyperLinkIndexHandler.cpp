/*
 * A click is resolved in two stages: FindIntersectingLink maps the pointer to a link index, then
 * OnPointerClick maps that index to an id and raises the event. Clicks outside the links raise
 * nothing.
 */
#include "framework/widgets/ui/RichText_TextHyperLinkIndexHandler.h"

#include "platform/engine/RectTransform.h"
#include "platform/render/RectTransformUtilityCamera.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/text/RichTextUI.h"

namespace Velmoor::App::Components::UI {

void RichText_TextHyperLinkIndexHandler::Awake() { _text = GetComponent<Platform::RichTextUI>(); }

int RichText_TextHyperLinkIndexHandler::FindIntersectingLink(
    const Platform::Vector2& screenPoint, const Platform::Ref<Platform::Camera>& camera) {
  if (!_text) return -1;
  Platform::Vector2 local;
  // Character corners are in the label's local space, so the screen point must be converted before
  // comparing.
  if (!Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(
          _text->RectTransform(), screenPoint, camera, local))
    return -1;
  // Testing character by character lets a link that wraps over two lines be hit on either part,
  // without the empty space between them counting.
  for (const Platform::RichTextCharacterInfo& c : _text->TextInfo().characterInfo) {
    if (c.linkIndex < 0) continue;
    if (local.x >= c.bottomLeft.x && local.x <= c.topRight.x && local.y >= c.bottomLeft.y &&
        local.y <= c.topRight.y)
      return c.linkIndex;
  }
  return -1;
}

void RichText_TextHyperLinkIndexHandler::OnPointerClick(Platform::PointerEventData& eventData) {
  const Platform::Vector3 mouse = Platform::Input::MousePosition();
  const int index = FindIntersectingLink({mouse.x, mouse.y}, eventData.EnterEventCamera());
  // A missing label also yields -1, so _text is set from here on.
  if (index < 0) return;
  const std::vector<Platform::RichTextLinkInfo>& links = _text->TextInfo().linkInfo;
  std::string id;
  // With two overrides, link 1 takes OverrideLinks[1] while link 2 falls back to the label's own
  // id. If neither list covers the index, the event is raised with an empty id.
  if (!OverrideLinks.empty() && index < static_cast<int>(OverrideLinks.size())) {
    id = OverrideLinks[static_cast<std::size_t>(index)];
  } else if (index < static_cast<int>(links.size())) {
    id = links[static_cast<std::size_t>(index)].GetLinkID();
  }
  OnHyperLinkClick.Invoke(id);
}

}  // namespace Velmoor::App::Components::UI

/*
 * Lights a text number by swapping shared materials, and reads and moves its world position
 * through its transform.
 */
#include "classroom/numbers/LightableTextNumber.h"

#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom {

Platform::Vector3 LightableTextNumber::Position() const { return Transform()->Position(); }

void LightableTextNumber::SetPosition(const Platform::Vector3& position) {
  Transform()->SetPosition(position);
}

// Only the reference changes; the material itself is left untouched, so other texts using it look
// the same.
void LightableTextNumber::Highlight() {
  if (_text) _text->SetSharedMaterial(_textHighlightedMaterial);
}

void LightableTextNumber::Unhighlight() {
  if (_text) _text->SetSharedMaterial(_textDefaultMaterial);
}

}  // namespace Velmoor::App::Classroom

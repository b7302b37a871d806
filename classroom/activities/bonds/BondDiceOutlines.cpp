/*
 * Works on two parallel lists owned by the caller, where slot i of both belongs to dot i. Collect
 * sizes and fills them and comes first; the glow functions then store running tweens, and StopAll
 * clears those but keeps the outlines, so they can glow again without another Collect.
 */
#include "classroom/activities/bonds/BondDiceOutlines.h"

#include "classroom/numbers/Dice.h"
#include "framework/engine/TweenUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Classroom::BondDiceOutlines {

using Platform::Ref;

void Collect(const Ref<Dice>& dice, std::int32_t count, Outlines& outlines,
             std::vector<Platform::Tween>& tweens) {
  // A negative count becomes 0 here; cast directly, -1 would turn into a huge size.
  const std::size_t slots = count > 0 ? static_cast<std::size_t>(count) : 0;
  // Both lists are reset before the dice is tested, so a null dice leaves empty slots, not those
  // of an earlier call.
  outlines.assign(slots, {});
  tweens.assign(slots, nullptr);
  if (!dice) return;
  const auto& dots = dice->Items();
  for (std::size_t i = 0; i < slots && i < dots.size(); ++i) {
    const Ref<Platform::Transform>& dot = dots[i];
    if (!dot || dot->ChildCount() == 0) continue;
    outlines[i] = dot->GetChild(0)->GetComponent<Platform::SpriteRenderer>();
  }
}

void Glow(const Outlines& outlines, std::vector<Platform::Tween>& tweens, std::size_t i) {
  if (i >= outlines.size() || i >= tweens.size() || !outlines[i]) return;
  tweens[i] = Quarn::Engine::TweenUtil::GlowOutlineAndStay(outlines[i], 2.0f, {}, 0.4f);
}

void GlowAll(const Outlines& outlines, std::vector<Platform::Tween>& tweens) {
  for (std::size_t i = 0; i < outlines.size(); ++i) Glow(outlines, tweens, i);
}

void StopAll(const Outlines& outlines, std::vector<Platform::Tween>& tweens) {
  for (std::size_t i = 0; i < outlines.size(); ++i) {
    if (i < tweens.size() && tweens[i]) {
      tweens[i].Kill();
      tweens[i] = nullptr;
    }
    const Ref<Platform::SpriteRenderer>& outline = outlines[i];
    if (!outline) continue;
    Platform::Tweens::Kill(outline);
    // A blink killed midway leaves the alpha where it was, so it is put back to 1 for the next
    // showing.
    Platform::Color color = outline->Color();
    color.a = 1.0f;
    outline->SetColor(color);
    outline->GameObject()->SetActive(false);
  }
}

}  // namespace Velmoor::App::Classroom::BondDiceOutlines

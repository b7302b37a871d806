/*
 * Assembles the rocket from its part templates, measures its climb and animates the shield bubble.
 * Init has to run first, because it records the shield's full size and the start position that
 * ShowShield and GetDistance later rely on. Both shield methods share one tween and three flags,
 * so a call in mid-animation replaces the running animation.
 */
#include "games/rocket/flight/ZorbitFlightRocketComponent.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "games/rocket/ZorbitRocketItemConfig.h"
#include "games/rocket/hangar/ZorbitRocketItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/Collider.h"
#include "platform/tween/TweenShortcuts.h"

namespace Velmoor::App::Zorbit {

void ZorbitFlightRocketComponent::Init(
    const std::vector<Platform::Ref<ZorbitRocketItemConfig>>& items) {
  // Read before any animation changes the scale; read later, a shrunken bubble would become the
  // full size.
  if (Shield) _defaultShieldScale = Shield->Transform()->LocalScale();
  _startPosition = Transform()->Position();
  CreateParts(items);
  UpdateRocket();
}

void ZorbitFlightRocketComponent::CreateParts(
    const std::vector<Platform::Ref<ZorbitRocketItemConfig>>& items) {
  for (const auto& item : items) {
    const auto prefab = item ? item->Prefab() : Platform::Ref<Platform::GameObject>{};
    const auto part = prefab ? prefab->GetComponent<ZorbitRocketItem>() : nullptr;
    if (!part) {
      // A part option without its template leaves a gap rather than a broken rocket.
      Quarn::LogUtil::LogError("[ZorbitFlightRocketComponent] A rocket part has no template");
      continue;
    }
    auto instance = Platform::Object::Instantiate(part, Transform(), false);
    instance->GameObject()->SetName(prefab->Name());
    _parts.push_back(std::move(instance));
  }
}

void ZorbitFlightRocketComponent::UpdateRocket() {
  Platform::Vector3 p = Transform()->Position();
  // Parts are listed top first, so the loop runs backwards to start with the engine. With the
  // rocket at y 0 and an engine whose bottom anchor is at local y -1, the engine is placed at y 1;
  // if its top anchor is then at y 2, the next part's bottom joint goes to y 2.
  for (std::size_t i = _parts.size(); i-- > 0;) {
    const auto& part = _parts[i];
    const Platform::Vector3 bottom =
        part->BottomAnchor() ? part->BottomAnchor()->LocalPosition() : Platform::Vector3{};
    part->Transform()->SetPosition(p - bottom);
    p = part->TopAnchor() ? part->TopAnchor()->Position() : part->Transform()->Position();
  }
  if (Shield && !_parts.empty() && _parts.front()->TopAnchor()) {
    Platform::Vector3 position = Shield->Transform()->Position();
    // Only the height follows the top part; x and z stay as laid out.
    position.y = _parts.front()->TopAnchor()->Position().y - ShieldBelowTop;
    Shield->Transform()->SetPosition(position);
  }
}

float ZorbitFlightRocketComponent::GetDistance() const {
  // Only height counts, so lane changes add nothing: from y 2 to y 12 gives 10.
  return std::abs(_startPosition.y - Transform()->Position().y);
}

void ZorbitFlightRocketComponent::ShowShield() {
  // A shield that is still shrinking passes this test, since HideShield has already cleared both
  // flags, and so it can grow again at once.
  if (!Shield || _shiedShowing || _shieldShown) return;
  _shieldTweener.Kill();
  _shiedShowing = true;
  _shieldShown = true;
  _shiedHiding = false;
  const auto shield = Shield->Transform();
  shield->SetLocalScale({HiddenScale, HiddenScale, HiddenScale});
  Shield->SetActive(true);
  const Platform::Ref<ZorbitFlightRocketComponent> self(this);
  _shieldTweener =
      Platform::Tweens::Scale(shield, _defaultShieldScale, ShieldDuration).OnComplete([self] {
        if (self) self->_shiedShowing = false;
      });
}

void ZorbitFlightRocketComponent::HideShield() {
  if (!Shield || _shiedHiding) return;
  _shieldTweener.Kill();
  _shiedHiding = true;
  _shieldShown = false;
  _shiedShowing = false;
  const Platform::Ref<ZorbitFlightRocketComponent> self(this);
  _shieldTweener =
      Platform::Tweens::Scale(Shield->Transform(), HiddenScale, ShieldDuration).OnComplete([self] {
        // The component or its shield may have been destroyed while the tween ran.
        if (!self) return;
        self->_shiedHiding = false;
        if (self->Shield) self->Shield->SetActive(false);
      });
}

void ZorbitFlightRocketComponent::OnTriggerEnter(Platform::Ref<Platform::Collider> other) {
  if (other && OnObjectPickedUpAction) OnObjectPickedUpAction(other->GameObject());
}

}  // namespace Velmoor::App::Zorbit

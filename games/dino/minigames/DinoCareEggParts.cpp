/*
 * Answers the questions the mini-game asks of its scene pieces from live state: whether a dirt
 * part is there, which kind it is, and where a toy can hang. Nothing is cached, so switching an
 * object or skin shows at once.
 */
#include "games/dino/minigames/DinoCareEggParts.h"

#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/engine/scene/Rope2D.h"
#include "platform/animation/Skeleton.h"
#include "platform/animation/SkeletonAnimator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/HingeJoint2D.h"
#include "platform/physics/2d/Rigidbody2D.h"

namespace Velmoor::App::Dino {

bool DirtParts::IsShown() const { return _collider && _collider->GameObject()->ActiveSelf(); }

// Without a skeleton or a skin the part counts as leaves.
bool DirtParts::IsWeb() const {
  if (!_mecanim || _mecanim->Skeleton() == nullptr) return false;
  const Platform::Skin* skin = _mecanim->Skeleton()->Skin();
  return skin != nullptr && skin->Name().find("web") != std::string::npos;
}

// The double modulo keeps negative indices in range: with 3 spots, -1 gives (-1 + 3) % 3 = 2.
Platform::Ref<Platform::Transform> DinoBucket::GetDinoPosition(int index) const {
  if (_dinoPositions.empty()) return nullptr;
  const int count = static_cast<int>(_dinoPositions.size());
  return _dinoPositions[static_cast<std::size_t>(((index % count) + count) % count)];
}

Platform::Ref<Platform::Collider2D> DinoRope::HangZone() const {
  if (!_target) return nullptr;
  return _target->GetComponent<Platform::Collider2D>();
}

void DinoRope::Generate() {
  if (!_rope || !_target) return;
  _rope->Generate();
  const auto& hinges = _rope->RopeHinges();
  // The hinge needs a last link to hold on to; without one its old connection stays.
  if (hinges.empty() || !hinges.back()) return;
  if (auto hinge = _target->GetComponent<Platform::HingeJoint2D>())
    hinge->SetConnectedBody(hinges.back()->GetComponent<Platform::Rigidbody2D>());
}

}  // namespace Velmoor::App::Dino

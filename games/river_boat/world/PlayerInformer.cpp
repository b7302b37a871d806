#include "games/river_boat/world/PlayerInformer.h"

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/Extensions.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Bamboo {

// The controller is made right after the world is cloned, before the view starts: the parts are
// taken at creation already, and the start only adds what appeared since and reports the rest.
void PlayerInformer::OnCreated() { TakeParts(); }

void PlayerInformer::Start() {
  TakeParts();
  for (const std::string& part : MissingParts()) {
    Quarn::LogUtil::LogError(Base::Format("MissingComponentException: {0} in {1}", part,
                                          Lib::Extensions::Extensions::GetFullName(GameObject())));
  }
}

void PlayerInformer::TakeParts() {
  if (!_spawnSystem) _spawnSystem = GetComponent<Lib::Spawning::SpawnSystem>();
  if (!_catAnimator) _catAnimator = GetComponentInChildren<Platform::Animator>();
  if (!_rigidbody) _rigidbody = GetComponent<Platform::Rigidbody2D>();
}

const Platform::AnimationCurve& PlayerInformer::ForceCurve() const {
  if (_builtKeys != _forceCurveKeys) {
    std::vector<Platform::Keyframe> keys;
    for (const Platform::Vector2& key : _forceCurveKeys) keys.push_back({key.x, key.y, 0.0f, 0.0f});
    _forceCurve = Platform::AnimationCurve(std::move(keys));
    _builtKeys = _forceCurveKeys;
  }
  return _forceCurve;
}

std::vector<std::string> PlayerInformer::MissingParts() const {
  std::vector<std::string> missing;
  if (!_spawnSystem) missing.emplace_back("SpawnSystem");
  if (!_catAnimator) missing.emplace_back("CatAnimator");
  if (!_rigidbody) missing.emplace_back("Rigidbody");
  return missing;
}

}  // namespace Velmoor::App::Bamboo

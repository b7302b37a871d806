/*
 * Pairs a scene object with its transform, so users of the pooled wrapper reach either one without
 * a lookup.
 */
#include "framework/engine/GameObjectContainer.h"

#include "framework/engine/EngineUtil.h"

namespace Quarn::Engine {

void GameObjectContainer::SetGameObject(Platform::Ref<Platform::GameObject> gameObject) {
  gameObject_ = std::move(gameObject);
  // An empty reference clears the transform too, so none is left over from the previous object.
  transform_ = gameObject_ ? gameObject_->Transform() : nullptr;
}

void GameObjectContainer::OnDisposed() {
  Pooled::OnDisposed();
  if (gameObject_) gameObject_->SetActive(false);
}

void GameObjectContainer::Destroy() { EngineUtil::DestroyObject(gameObject_); }

}  // namespace Quarn::Engine

/*
 * Passes physics trigger messages on as events, which the container's controller subscribes to,
 * and fills in the view's missing references on creation.
 */
#include "games/common/cargo/ContainerInformer.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/physics/2d/Collider2D.h"

namespace Velmoor::App::Common {

void ContainerInformer::AppendTag(const std::string& tag) {
  if (std::find(_allowedTags.begin(), _allowedTags.end(), tag) == _allowedTags.end())
    _allowedTags.push_back(tag);
}

void ContainerInformer::OnTriggerEnter2D(Platform::Ref<Platform::Collider2D> other) {
  _triggerEnter.Raise(other);
}

void ContainerInformer::OnTriggerExit2D(Platform::Ref<Platform::Collider2D> other) {
  _triggerExit.Raise(other);
}

void ContainerInformer::OnCreated() {
  // A curve set beforehand wins. If none is found either, it stays null, and Place counts the
  // cargo but starts no flight.
  if (!_resolveCurve) _resolveCurve = GetComponentInChildren<Platform::BezierCurve>(true);
  if (!_cargoResolveSound) _cargoResolveSound = GetComponent<Platform::AudioSource>();
}

}  // namespace Velmoor::App::Common

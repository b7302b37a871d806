/*
 * Fills a cargo view's component references on creation and keeps its tag list free of repeats
 * when tags are appended.
 */
#include "games/common/cargo/CargoInformer.h"

#include <algorithm>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/Extensions.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Common {

void CargoInformer::AppendTag(const std::string& tag) {
  if (std::find(_tags.begin(), _tags.end(), tag) == _tags.end()) _tags.push_back(tag);
}

void CargoInformer::OnCreated() {
  // Both searches finish before either error is logged, so a cargo lacking both parts reports
  // both, each with the object's full name.
  _rigidbody = GetComponentInChildren<Platform::Rigidbody2D>(true);
  _draggable = GetComponentInChildren<Lib::Util::DraggableObject>(true);
  const auto missing = [this](const char* component) {
    Quarn::LogUtil::LogError(Base::Format("MissingComponentException: {0} in {1}", component,
                                          Lib::Extensions::Extensions::GetFullName(GameObject())));
  };
  if (!_rigidbody) missing("Rigidbody2D");
  if (!_draggable) missing("DraggableObject");
}

}  // namespace Velmoor::App::Common

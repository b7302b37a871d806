#pragma once
// TextFromEffectArgument: shows the context of a running visual effect (the one on its object, or
// the nearest among its parents) in a text when it is enabled. A float context is rounded to a
// whole number (halves to even); any other context shows as its own text. A template replaces
// every "{value}" with that text ("+{value}" with 2.5 shows "+2").

#include <string>

#include "base/Any.h"
#include "framework/core/types/RuntimeTypes.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/text/TextMesh.h"

namespace Quarn {
class VisualEffect;
}

namespace Reo {

class TextFromEffectArgument : public Platform::MonoBehaviour {
 public:
  TextFromEffectArgument() = default;

  // The text shown for a context value.
  static std::string ContextText(const Base::Any& context);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  friend void Quarn::RegisterRuntimeTypes(Base::Reflection::Registry& registry);

  Platform::Ref<Platform::TextMesh> _textMesh;
  std::string _template;
  Platform::Ref<Quarn::VisualEffect> _effectContainer;
};

}  // namespace Reo

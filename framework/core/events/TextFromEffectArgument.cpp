#include "framework/core/events/TextFromEffectArgument.h"

#include <cmath>
#include <cstdint>

#include "base/Format.h"
#include "base/Text.h"
#include "base/reflection/Enum.h"
#include "base/reflection/Type.h"
#include "framework/widgets/effects/VisualEffect.h"

namespace Reo {

std::string TextFromEffectArgument::ContextText(const Base::Any& context) {
  using Base::detail::PrimitiveCode;
  using Base::detail::ValueShape;
  if (!context.HasValue()) return {};
  if (const float* value = context.TryGet<float>()) {
    return Base::Format("{0}", std::nearbyint(static_cast<double>(*value)));
  }
  const Base::detail::ValueOps& ops = *context.Ops();
  switch (ops.shape) {
    case ValueShape::Text:
      return *context.TryGet<std::string>();
    case ValueShape::Enum:
      return Base::FormatEnum(context.Type(), ops.toInteger(context.Data()));
    case ValueShape::Primitive:
      switch (ops.code) {
        case PrimitiveCode::Boolean:
          return ops.toInteger(context.Data()) != 0 ? "True" : "False";
        case PrimitiveCode::Char:
          return std::string(1, static_cast<char>(ops.toInteger(context.Data())));
        case PrimitiveCode::Double:
          return Base::Format("{0}", ops.toReal(context.Data()));
        case PrimitiveCode::Byte:
        case PrimitiveCode::UInt16:
        case PrimitiveCode::UInt32:
        case PrimitiveCode::UInt64:
          return Base::Format("{0}", static_cast<std::uint64_t>(ops.toInteger(context.Data())));
        default:
          return Base::Format("{0}", ops.toInteger(context.Data()));
      }
    default:
      // Objects and records without a text form show their type's name, as the runtime does.
      return context.Type() != nullptr ? context.Type()->FullName() : std::string();
  }
}

void TextFromEffectArgument::Awake() {
  _effectContainer = GetComponent<Quarn::VisualEffect>();
  if (!_effectContainer) _effectContainer = GetComponentInParent<Quarn::VisualEffect>();
}

void TextFromEffectArgument::OnEnable() {
  if (!_effectContainer || _effectContainer->State() != TaskState::Active ||
      !_effectContainer->Context().HasValue()) {
    return;
  }
  std::string text = ContextText(_effectContainer->Context());
  if (!_template.empty()) text = Base::Text::Replace(_template, "{value}", text);
  if (_textMesh) _textMesh->SetText(text);
}

}  // namespace Reo

/*
 * Shows a number as one picture from a list and supplies the picture helpers that derived widgets
 * share. CheckNumber asks the virtual HasPicturesFor, so a derived class can map values to
 * pictures its own way and keep the same check and error.
 */
#include "classroom/numbers/Number.h"

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/assets/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Classroom {

bool Number::CheckNumber(std::int32_t value) const {
  if (!NumberBase::CheckNumber(value)) return false;
  if (HasPicturesFor(value)) return true;
  Quarn::LogUtil::LogError(
      *this, Base::Format("{0}: no picture for {1} ({2} pictures); the number stays {3}", Name(),
                          value, _numbers.size(), CurrentNumber()));
  return false;
}

// Numbers start at 1 and the list at 0, so 3 shows picture 2.
void Number::SetNumber(std::int32_t value) {
  ShowPicture(_sprite, value - 1);
  NumberBase::SetNumber(value);
}

bool Number::HasPicturesFor(std::int32_t value) const { return HasPicture(value - 1); }

// The sign is tested before the cast, since a negative index would become a huge unsigned one. An
// empty entry counts as no picture.
bool Number::HasPicture(std::int64_t index) const {
  return index >= 0 && index < static_cast<std::int64_t>(_numbers.size()) &&
         static_cast<bool>(_numbers[static_cast<std::size_t>(index)]);
}

// Does not check the index; the caller must have had it confirmed by HasPicture.
void Number::ShowPicture(const Platform::Ref<Platform::SpriteRenderer>& renderer,
                         std::int64_t index) const {
  if (!renderer) {
    Quarn::LogUtil::LogError(*this, Name() + ": a picture renderer is missing");
    return;
  }
  renderer->SetSprite(_numbers[static_cast<std::size_t>(index)]);
}

void Number::SetRendererShown(const Platform::Ref<Platform::SpriteRenderer>& renderer,
                              bool shown) const {
  if (!renderer) {
    Quarn::LogUtil::LogError(*this, Name() + ": a picture renderer is missing");
    return;
  }
  renderer->SetEnabled(shown);
}

}  // namespace Velmoor::App::Classroom

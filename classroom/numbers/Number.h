#pragma once
// Number: one picture out of a list, picture value − 1 for the values 1 to the list's length.
// A value without a picture (beyond the list, or an empty slot) is refused with a logged error.

#include <cstdint>
#include <vector>

#include "classroom/numbers/NumberBase.h"

namespace Platform {
class Sprite;
class SpriteRenderer;
}  // namespace Platform

namespace Velmoor::App::Classroom {

class Number : public NumberBase {
 public:
  Number() = default;

  bool CheckNumber(std::int32_t value) const override;
  const Platform::Ref<Platform::SpriteRenderer>& SpriteRenderer() const noexcept { return _sprite; }

  std::vector<Platform::Ref<Platform::Sprite>> _numbers;
  Platform::Ref<Platform::SpriteRenderer> _sprite;

 protected:
  void SetNumber(std::int32_t value) override;
  // Whether every picture that showing `value` needs is in the list (checked after the base
  // rules; a refusal is logged by CheckNumber).
  virtual bool HasPicturesFor(std::int32_t value) const;
  bool HasPicture(std::int64_t index) const;
  // Puts picture `index` in `renderer`, logging instead when the template left the renderer out.
  void ShowPicture(const Platform::Ref<Platform::SpriteRenderer>& renderer,
                   std::int64_t index) const;
  void SetRendererShown(const Platform::Ref<Platform::SpriteRenderer>& renderer, bool shown) const;
};

}  // namespace Velmoor::App::Classroom

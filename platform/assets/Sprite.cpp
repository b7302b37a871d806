/*
 * Validates the inputs of a new sprite and computes its size in world units. Create refuses bad
 * input with a logged error and an empty Ref, so Bounds can divide by the stored scale without
 * checking it again.
 */
#include "platform/assets/Sprite.h"

#include <cmath>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {

namespace {
// Shortens the six decimals of std::to_string for the error text: 12.500000 becomes "12.5" and
// 3.000000 becomes "3". Zeros before the point stay, since trimming stops there.
std::string Number(float value) {
  std::string text = std::to_string(value);
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}
}  // namespace

Ref<Sprite> Sprite::Create(const Ref<Texture2D>& texture, const Platform::Rect& rect,
                           const Vector2& pivot, float pixelsPerUnit, std::uint32_t /*extrude*/,
                           SpriteMeshType /*meshType*/, const Vector4& border) {
  if (!texture) {
    Debug::LogError("Sprite.Create: the texture is null.");
    return nullptr;
  }
  // Written as a negated comparison so that NaN fails too; infinity needs the second test.
  if (!(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit)) {
    Debug::LogError("Sprite.Create: pixelsPerUnit must be set to a positive non-zero value.");
    return nullptr;
  }
  const float w = static_cast<float>(texture->Width());
  const float h = static_cast<float>(texture->Height());
  // Tolerates rounding in computed rects: on a 64 pixel wide texture a right edge of 64.0005
  // passes and 64.01 is refused. The rect is stored as given, not clamped.
  constexpr float kSlack = 0.001f;
  if (!std::isfinite(rect.X()) || !std::isfinite(rect.Y()) || rect.Width() <= 0.0f ||
      rect.Height() <= 0.0f || rect.X() < -kSlack || rect.Y() < -kSlack ||
      rect.X() + rect.Width() > w + kSlack || rect.Y() + rect.Height() > h + kSlack) {
    Debug::LogError("Could not create sprite (" + Number(rect.X()) + ", " + Number(rect.Y()) +
                    ", " + Number(rect.Width()) + ", " + Number(rect.Height()) + ") from a " +
                    std::to_string(texture->Width()) + "x" + std::to_string(texture->Height()) +
                    " texture.");
    return nullptr;
  }
  Ref<Sprite> sprite = Object::CreateAsset<Sprite>();
  sprite->texture_ = texture;
  sprite->rect_ = rect;
  sprite->pivot_ = pivot;
  sprite->border_ = border;
  sprite->pixelsPerUnit_ = pixelsPerUnit;
  return sprite;
}

Platform::Bounds Sprite::Bounds() const {
  const float w = rect_.Width() / pixelsPerUnit_;
  const float h = rect_.Height() / pixelsPerUnit_;
  // The centre is the offset from the pivot to the rect's middle. A 200 x 100 rect at 100 pixels
  // per unit with pivot (0, 0.5) gives size 2 x 1 and centre (1, 0).
  return Platform::Bounds(Vector3((0.5f - pivot_.x) * w, (0.5f - pivot_.y) * h, 0.0f),
                          Vector3(w, h, 0.2f));
}

}  // namespace Platform

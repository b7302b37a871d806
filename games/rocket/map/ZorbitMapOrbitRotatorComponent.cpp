/*
 * Moves the object by one angle: Update places it at the ellipse point for `alpha`, then advances
 * `alpha` for the next frame. Start must run first, because it records the position that Update
 * falls back on and that the drawn line is built around.
 */
#include "games/rocket/map/ZorbitMapOrbitRotatorComponent.h"

#include <array>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"

namespace Velmoor::App::Zorbit {

namespace {
constexpr float kOrbitDegToRad = 0.017453292f;
}

Platform::Vector3 ZorbitMapOrbitRotatorComponent::GetPointPos(float angleDegrees) const {
  const float a = angleDegrees * kOrbitDegToRad;
  const float t = tilt * kOrbitDegToRad;
  // The sums expand cos(a + t) and sin(a + t), so the tilt adds to the angle: with the default
  // size 10 by 5 and tilt 45, angle 0 gives about (7.07, 3.54, 0).
  return {center.x + size.x * std::cos(a) * std::cos(t) - size.x * std::sin(a) * std::sin(t),
          center.y + size.y * std::sin(a) * std::cos(t) + size.y * std::cos(a) * std::sin(t), 0.0f};
}

float ZorbitMapOrbitRotatorComponent::MCos(float angleDegrees) {
  return std::cos(angleDegrees * kOrbitDegToRad);
}

float ZorbitMapOrbitRotatorComponent::MSin(float angleDegrees) {
  return std::sin(angleDegrees * kOrbitDegToRad);
}

void ZorbitMapOrbitRotatorComponent::Start() {
  _startPosition = Transform()->Position();
  const auto line = GetComponent<Platform::LineRenderer>();
  if (!line) return;
  std::array<Platform::Vector3, OrbitLinePoints> points;
  for (int i = 0; i < OrbitLinePoints; ++i)
    points[static_cast<std::size_t>(i)] = _startPosition + GetPointPos(static_cast<float>(i));
  line->SetPositionCount(OrbitLinePoints);
  line->SetPositions(points);
  if (LineShader) {
    const auto material = Platform::Material::Create(LineShader);
    material->SetColor(GizmoColor);
    line->SetMaterial(material);
  }
}

void ZorbitMapOrbitRotatorComponent::Update() {
  // The parent is read every frame, so the orbit follows a moving parent.
  const Platform::Vector3 base = useParentPosition && Transform()->Parent()
                                     ? Transform()->Parent()->Position()
                                     : _startPosition;
  Transform()->SetPosition(base + GetPointPos(alpha));
  // Advanced after placing, so the first frame shows the initial `alpha`. At 5 degrees per second
  // a turn takes 72 seconds.
  alpha += speed * Platform::Time::DeltaTime();
}

}  // namespace Velmoor::App::Zorbit

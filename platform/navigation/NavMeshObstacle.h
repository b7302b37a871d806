#pragma once
// A shape that cuts its footprint (seen from above, widened by each surface's agent radius) out
// of the navigation mesh while it is active and enabled, wherever it stands at the time of a
// query: switching it on or off or moving it takes effect at the next path query. It has no
// other effect (nothing steers around it; paths simply do not cross it).
//
// Box: `Size` around `Center` in the object's space, turned and scaled with the object.
// Capsule: an upright cylinder of `Radius` and `Height` around `Center` (the largest of the
// object's x and z scales applies to the radius, its y scale to the height). The cut reaches
// the ground below it whatever its height.

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/navigation/NavigationTypes.h"

namespace Platform {

enum class NavMeshObstacleShape { Capsule = 0, Box = 1 };

class NavMeshObstacle : public Behaviour {
 public:
  NavMeshObstacle() = default;

  NavMeshObstacleShape Shape() const noexcept { return shape_; }
  void SetShape(NavMeshObstacleShape value) { shape_ = value; }
  Vector3 Center() const noexcept { return center_; }
  // Finite values only; others are logged and ignored (the same for the setters below).
  void SetCenter(const Vector3& value);
  Vector3 Size() const noexcept { return size_; }
  // Negative sizes count as their magnitude.
  void SetSize(const Vector3& value);
  float Radius() const noexcept { return radius_; }
  void SetRadius(float value);
  float Height() const noexcept { return height_; }
  void SetHeight(float value);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend void RegisterNavigationTypes(Base::Reflection::Registry& registry);

  NavMeshObstacleShape shape_ = NavMeshObstacleShape::Capsule;
  Vector3 center_;
  Vector3 size_ = Vector3::One();
  float radius_ = 0.5f;
  float height_ = 2.0f;
};

}  // namespace Platform

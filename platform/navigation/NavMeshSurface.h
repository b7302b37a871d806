#pragma once
// A piece of walkable ground, baked at run time from the 3D colliders of the scene.
//
// BuildNavMesh collects the enabled, non-trigger colliders on active objects (its own object and
// those below it, or every loaded scene's with CollectObjects::All) whose layer is in LayerMask;
// colliders carried by a Rigidbody, kinematic or not, are left out (they move). Of every box and
// mesh collider, the faces that look up at most AgentSlope degrees from the vertical are ground. A
// collected collider (spheres and capsules included) rises over a ground face when its top stands
// more than AgentClimb above the face and its bottom less than AgentHeight: it is an obstacle,
// whose own faces are no ground (nor make anything above them an obstacle), and its footprint (seen
// from above) is cut out of every ground face it overlaps, whatever the face's height (the mesh is
// one layer seen from above: a floor high over a rock does not fill the rock's cut-out). What is
// left is shrunk by AgentRadius, so that a point anywhere on the mesh keeps that distance from
// walls, cut-outs and the ground's edge.
//
// The baked data belongs to the surface and is on the mesh (NavMesh.h) while the surface is
// active and enabled. A bake replaces the surface's earlier data; a bake that finds no ground
// logs a warning and leaves the surface without data. Moving colliders later changes nothing
// until the next bake; NavMeshObstacle is the way to cut out something that changes.

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/navigation/NavigationTypes.h"

namespace Platform {

namespace detail {
struct NavMeshData;
}

enum class CollectObjects { All = 0, Children = 2 };

class NavMeshSurface : public Behaviour {
 public:
  // The settings' defaults; a bake falls back to them (logged) for a value that a document set
  // outside the range its setter allows.
  static constexpr float DefaultAgentRadius = 0.5f;
  static constexpr float DefaultAgentHeight = 2.0f;
  static constexpr float DefaultAgentSlope = 45.0f;
  static constexpr float DefaultAgentClimb = 0.4f;
  // The largest radius, height and climb.
  static constexpr float MaxAgentSize = 1.0e4f;

  NavMeshSurface();
  ~NavMeshSurface() override;

  Platform::CollectObjects CollectObjects() const noexcept { return collectObjects_; }
  void SetCollectObjects(Platform::CollectObjects value) { collectObjects_ = value; }
  int LayerMask() const noexcept { return layerMask_; }
  void SetLayerMask(int value) { layerMask_ = value; }
  float AgentRadius() const noexcept { return agentRadius_; }
  // From 0 to MaxAgentSize; other values are logged and ignored (the same for the setters below).
  void SetAgentRadius(float value);
  float AgentHeight() const noexcept { return agentHeight_; }
  void SetAgentHeight(float value);
  float AgentSlope() const noexcept { return agentSlope_; }  // degrees, 0 to 90
  void SetAgentSlope(float value);
  float AgentClimb() const noexcept { return agentClimb_; }
  void SetAgentClimb(float value);

  // Bakes the ground now (see above).
  void BuildNavMesh();
  // Takes the surface's data off the mesh and drops it.
  void RemoveData();
  bool HasData() const noexcept;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend void RegisterNavigationTypes(Base::Reflection::Registry& registry);

  Platform::CollectObjects collectObjects_ = Platform::CollectObjects::All;
  int layerMask_ = ~0;
  float agentRadius_ = DefaultAgentRadius;
  float agentHeight_ = DefaultAgentHeight;
  float agentSlope_ = DefaultAgentSlope;
  float agentClimb_ = DefaultAgentClimb;
  std::shared_ptr<const detail::NavMeshData> data_;
};

}  // namespace Platform

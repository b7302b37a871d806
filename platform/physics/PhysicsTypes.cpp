/*
 * Fills the reflection registry with the names, bases and member pointers of the physics types, so
 * that they can be found by name. One function runs straight through: enumerations and joint
 * structs, material assets, then the 2D and the 3D components, with an abstract base ahead of the
 * classes that name it. Fields are bound by pointer to data member, so a value written that way
 * reaches the member without passing its setter. The quoted names are the lookup keys and are
 * separate from the C++ member names.
 */
#include "platform/physics/PhysicsTypes.h"

#include "base/reflection/Builder.h"
#include "platform/PlatformTypes.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/CapsuleCollider2D.h"
#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/physics/2d/DistanceJoint2D.h"
#include "platform/physics/2d/EdgeCollider2D.h"
#include "platform/physics/2d/HingeJoint2D.h"
#include "platform/physics/2d/PolygonCollider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/physics/2d/SpringJoint2D.h"
#include "platform/physics/2d/SurfaceEffector2D.h"
#include "platform/physics/3d/BoxCollider.h"
#include "platform/physics/3d/CapsuleCollider.h"
#include "platform/physics/3d/MeshCollider.h"
#include "platform/physics/3d/Physics.h"
#include "platform/physics/3d/Rigidbody.h"
#include "platform/physics/3d/SphereCollider.h"

namespace Platform {

void RegisterPhysicsTypes(Base::Reflection::Registry& registry) {
  using namespace Base::Reflection;
  // Rigidbody2D stands for the whole set, so this name must stay equal to the one registered
  // below. If only one of the two were renamed, the check would miss and a second call would add
  // the types again.
  if (registry.FindType("Platform.Rigidbody2D") != nullptr) return;
  // Object, Component and Behaviour serve as bases below, so the engine's types have to be
  // registered before the first physics class.
  RegisterPlatformTypes(registry);
  ModuleBuilder m = registry.AddModule({.fullName = "Platform"});

  // ---- enumerations and value types ----
  m.Enum<RigidbodyType2D>("Platform.RigidbodyType2D")
      .Value(RigidbodyType2D::Dynamic, "Dynamic")
      .Value(RigidbodyType2D::Kinematic, "Kinematic")
      .Value(RigidbodyType2D::Static, "Static");
  // FreezePosition and FreezeAll span several of the single entries, yet have names of their own,
  // so such a combination can be named without listing its parts.
  m.Enum<RigidbodyConstraints2D>("Platform.RigidbodyConstraints2D")
      .Value(RigidbodyConstraints2D::None, "None")
      .Value(RigidbodyConstraints2D::FreezePositionX, "FreezePositionX")
      .Value(RigidbodyConstraints2D::FreezePositionY, "FreezePositionY")
      .Value(RigidbodyConstraints2D::FreezePosition, "FreezePosition")
      .Value(RigidbodyConstraints2D::FreezeRotation, "FreezeRotation")
      .Value(RigidbodyConstraints2D::FreezeAll, "FreezeAll");
  m.Enum<RigidbodySleepMode2D>("Platform.RigidbodySleepMode2D")
      .Value(RigidbodySleepMode2D::NeverSleep, "NeverSleep")
      .Value(RigidbodySleepMode2D::StartAwake, "StartAwake")
      .Value(RigidbodySleepMode2D::StartAsleep, "StartAsleep");
  m.Enum<ForceMode2D>("Platform.ForceMode2D")
      .Value(ForceMode2D::Force, "Force")
      .Value(ForceMode2D::Impulse, "Impulse");
  m.Enum<CapsuleDirection2D>("Platform.CapsuleDirection2D")
      .Value(CapsuleDirection2D::Vertical, "Vertical")
      .Value(CapsuleDirection2D::Horizontal, "Horizontal");
  // Not interchangeable with ForceMode2D: VelocityChange and Acceleration have no entry there, so
  // a name valid for 3D may be unknown in 2D.
  m.Enum<ForceMode>("Platform.ForceMode")
      .Value(ForceMode::Force, "Force")
      .Value(ForceMode::Impulse, "Impulse")
      .Value(ForceMode::VelocityChange, "VelocityChange")
      .Value(ForceMode::Acceleration, "Acceleration");
  // Rotation is split by axis here, whereas the 2D set has a single FreezeRotation, because a body
  // in a plane can turn about one axis only.
  m.Enum<RigidbodyConstraints>("Platform.RigidbodyConstraints")
      .Value(RigidbodyConstraints::None, "None")
      .Value(RigidbodyConstraints::FreezePositionX, "FreezePositionX")
      .Value(RigidbodyConstraints::FreezePositionY, "FreezePositionY")
      .Value(RigidbodyConstraints::FreezePositionZ, "FreezePositionZ")
      .Value(RigidbodyConstraints::FreezeRotationX, "FreezeRotationX")
      .Value(RigidbodyConstraints::FreezeRotationY, "FreezeRotationY")
      .Value(RigidbodyConstraints::FreezeRotationZ, "FreezeRotationZ")
      .Value(RigidbodyConstraints::FreezePosition, "FreezePosition")
      .Value(RigidbodyConstraints::FreezeRotation, "FreezeRotation")
      .Value(RigidbodyConstraints::FreezeAll, "FreezeAll");
  // This three-way choice has to be settled before a 3D query reaches PhysicsWorld3D, whose query
  // methods take a plain hitTriggers flag.
  m.Enum<QueryTriggerInteraction>("Platform.QueryTriggerInteraction")
      .Value(QueryTriggerInteraction::UseGlobal, "UseGlobal")
      .Value(QueryTriggerInteraction::Ignore, "Ignore")
      .Value(QueryTriggerInteraction::Collide, "Collide");
  m.Struct<JointMotor2D>("Platform.JointMotor2D")
      .Field("motorSpeed", &JointMotor2D::motorSpeed)
      .Field("maxMotorTorque", &JointMotor2D::maxMotorTorque);
  m.Struct<JointAngleLimits2D>("Platform.JointAngleLimits2D")
      .Field("min", &JointAngleLimits2D::min)
      .Field("max", &JointAngleLimits2D::max);

  // ---- materials (assets) ----
  m.Class<PhysicsMaterial2D>("Platform.PhysicsMaterial2D")
      .Base<Object>()
      .DefaultConstructor()
      .Field("friction", &PhysicsMaterial2D::friction_)
      .Field("bounciness", &PhysicsMaterial2D::bounciness_);
  // Spelled without the s that PhysicsMaterial2D has, and the difference is part of the lookup
  // name. Friction is split into a dynamic and a static value, where the 2D material has one.
  m.Class<PhysicMaterial>("Platform.PhysicMaterial")
      .Base<Object>()
      .DefaultConstructor()
      .Field("dynamicFriction", &PhysicMaterial::dynamicFriction_)
      .Field("staticFriction", &PhysicMaterial::staticFriction_)
      .Field("bounciness", &PhysicMaterial::bounciness_);

  // ---- 2D ----
  m.Class<Rigidbody2D>("Platform.Rigidbody2D")
      .Base<Component>()
      .DefaultConstructor()
      .Field("bodyType", &Rigidbody2D::bodyType_)
      .Field("simulated", &Rigidbody2D::simulated_)
      .Field("useFullKinematicContacts", &Rigidbody2D::useFullKinematicContacts_)
      .Field("useAutoMass", &Rigidbody2D::useAutoMass_)
      .Field("mass", &Rigidbody2D::mass_)
      .Field("drag", &Rigidbody2D::drag_)
      .Field("angularDrag", &Rigidbody2D::angularDrag_)
      .Field("gravityScale", &Rigidbody2D::gravityScale_)
      .Field("constraints", &Rigidbody2D::constraints_)
      .Field("sleepMode", &Rigidbody2D::sleepMode_);
  // Abstract and without a constructor entry, so it serves only as the base of the five concrete
  // shapes below, which share these fields. The offset sits here for all of them, while in 3D the
  // box, sphere and capsule each carry their own center.
  m.Class<Collider2D>("Platform.Collider2D")
      .Base<Behaviour>()
      .Abstract()
      .Field("isTrigger", &Collider2D::isTrigger_)
      .Field("usedByEffector", &Collider2D::usedByEffector_)
      .Field("offset", &Collider2D::offset_)
      .Field("density", &Collider2D::density_)
      .Field("sharedMaterial", &Collider2D::sharedMaterial_);
  m.Class<BoxCollider2D>("Platform.BoxCollider2D")
      .Base<Collider2D>()
      .DefaultConstructor()
      .Field("size", &BoxCollider2D::size_)
      .Field("edgeRadius", &BoxCollider2D::edgeRadius_);
  m.Class<CircleCollider2D>("Platform.CircleCollider2D")
      .Base<Collider2D>()
      .DefaultConstructor()
      .Field("radius", &CircleCollider2D::radius_);
  m.Class<CapsuleCollider2D>("Platform.CapsuleCollider2D")
      .Base<Collider2D>()
      .DefaultConstructor()
      .Field("size", &CapsuleCollider2D::size_)
      .Field("direction", &CapsuleCollider2D::direction_);
  m.Class<PolygonCollider2D>("Platform.PolygonCollider2D")
      .Base<Collider2D>()
      .DefaultConstructor()
      .Field("paths", &PolygonCollider2D::paths_);
  m.Class<EdgeCollider2D>("Platform.EdgeCollider2D")
      .Base<Collider2D>()
      .DefaultConstructor()
      .Field("points", &EdgeCollider2D::points_)
      .Field("edgeRadius", &EdgeCollider2D::edgeRadius_);
  // Holds what the hinge, distance and spring joints have in common. The anchors here are the
  // stored settings; DistanceJoint2D::CreateJoint works from the anchors passed in its build
  // argument instead.
  m.Class<Joint2D>("Platform.Joint2D")
      .Base<Behaviour>()
      .Abstract()
      .Field("connectedBody", &Joint2D::connectedBody_)
      .Field("enableCollision", &Joint2D::enableCollision_)
      .Field("anchor", &Joint2D::anchor_)
      .Field("connectedAnchor", &Joint2D::connectedAnchor_)
      .Field("autoConfigureConnectedAnchor", &Joint2D::autoConfigureConnectedAnchor_);
  // The switches are stored apart from the motor and limit values, so turning either off keeps its
  // numbers for later.
  m.Class<HingeJoint2D>("Platform.HingeJoint2D")
      .Base<Joint2D>()
      .DefaultConstructor()
      .Field("useMotor", &HingeJoint2D::useMotor_)
      .Field("motor", &HingeJoint2D::motor_)
      .Field("useLimits", &HingeJoint2D::useLimits_)
      .Field("limits", &HingeJoint2D::limits_);
  // Values written here do not go through SetDistance, which is why CreateJoint checks them again.
  // With autoConfigureDistance off, a stored -3 stays -3 until the joint is built and then becomes
  // 0.005, and a NaN becomes 1. With it on, the gap between the anchors replaces the stored
  // distance.
  m.Class<DistanceJoint2D>("Platform.DistanceJoint2D")
      .Base<Joint2D>()
      .DefaultConstructor()
      .Field("distance", &DistanceJoint2D::distance_)
      .Field("autoConfigureDistance", &DistanceJoint2D::autoConfigureDistance_)
      .Field("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly_);
  // A sibling of DistanceJoint2D, not derived from it, so distance and autoConfigureDistance are
  // registered again against its own members.
  m.Class<SpringJoint2D>("Platform.SpringJoint2D")
      .Base<Joint2D>()
      .DefaultConstructor()
      .Field("distance", &SpringJoint2D::distance_)
      .Field("autoConfigureDistance", &SpringJoint2D::autoConfigureDistance_)
      .Field("frequency", &SpringJoint2D::frequency_)
      .Field("dampingRatio", &SpringJoint2D::dampingRatio_);
  m.Class<SurfaceEffector2D>("Platform.SurfaceEffector2D")
      .Base<Behaviour>()
      .DefaultConstructor()
      .Field("speed", &SurfaceEffector2D::speed_)
      .Field("speedVariation", &SurfaceEffector2D::speedVariation_)
      .Field("forceScale", &SurfaceEffector2D::forceScale_)
      .Field("useContactForce", &SurfaceEffector2D::useContactForce_)
      .Field("useFriction", &SurfaceEffector2D::useFriction_)
      .Field("useBounce", &SurfaceEffector2D::useBounce_);

  // ---- 3D ----
  m.Class<Rigidbody>("Platform.Rigidbody")
      .Base<Component>()
      .DefaultConstructor()
      .Field("mass", &Rigidbody::mass_)
      .Field("drag", &Rigidbody::drag_)
      .Field("angularDrag", &Rigidbody::angularDrag_)
      .Field("useGravity", &Rigidbody::useGravity_)
      .Field("isKinematic", &Rigidbody::isKinematic_)
      .Field("constraints", &Rigidbody::constraints_);
  // Has no offset or density, unlike Collider2D. A field added here reaches the box, sphere,
  // capsule and mesh shapes alike.
  m.Class<Collider>("Platform.Collider")
      .Base<Behaviour>()
      .Abstract()
      .Field("isTrigger", &Collider::isTrigger_)
      .Field("sharedMaterial", &Collider::sharedMaterial_);
  m.Class<BoxCollider>("Platform.BoxCollider")
      .Base<Collider>()
      .DefaultConstructor()
      .Field("center", &BoxCollider::center_)
      .Field("size", &BoxCollider::size_);
  m.Class<SphereCollider>("Platform.SphereCollider")
      .Base<Collider>()
      .DefaultConstructor()
      .Field("center", &SphereCollider::center_)
      .Field("radius", &SphereCollider::radius_);
  m.Class<CapsuleCollider>("Platform.CapsuleCollider")
      .Base<Collider>()
      .DefaultConstructor()
      .Field("center", &CapsuleCollider::center_)
      .Field("radius", &CapsuleCollider::radius_)
      .Field("height", &CapsuleCollider::height_)
      .Field("direction", &CapsuleCollider::direction_);
  // There is no center field, so an offset has to be part of the vertices themselves.
  m.Class<MeshCollider>("Platform.MeshCollider")
      .Base<Collider>()
      .DefaultConstructor()
      .Field("vertices", &MeshCollider::vertices_)
      .Field("triangles", &MeshCollider::triangles_);
}

}  // namespace Platform

/*
 * Gives the physics tests a common fixture and one shared event log. Recorders attached to objects
 * append to that log while the test steps the world, and the test then reads it whole or filtered
 * by text. The fixture empties it before each test.
 */
#pragma once
// Shared pieces of the physics tests: a fixture stepping whole fixed steps, object makers, and a
// behaviour that records the physics messages it receives as "<receiver> <Message> <other>".

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/Collider.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/3d/Collision.h"
#include "platform/physics/2d/Collision2D.h"
#include "platform/physics/3d/IPhysicsMessages.h"
#include "platform/physics/2d/IPhysicsMessages2D.h"
#include "platform/testing/EngineTest.h"

namespace Platform::Testing {

// Being static in an inline function, there is one log for the whole test program, shared by the
// recorders of all objects. Its order is thus the order in which messages arrived.
inline std::vector<std::string>& PhysicsEvents() {
  static std::vector<std::string> events;
  return events;
}

// Listens to 2D and 3D messages alike, so one component serves both sets of tests.
class MessageRecorder : public MonoBehaviour, public IPhysicsMessages2D, public IPhysicsMessages {
 public:
  // Optional hook for acting from inside a message; it runs after the event has been logged.
  std::function<void(MessageRecorder&, const std::string& message, Ref<Object> other)> reaction;
  // Filled on Enter only; Stay and Exit leave a line in the log but no collision.
  std::vector<Collision2D> collisions2D;
  std::vector<Collision> collisions3D;

  void OnTriggerEnter2D(Ref<Collider2D> other) override { Note("TriggerEnter2D", other); }
  void OnTriggerStay2D(Ref<Collider2D> other) override { Note("TriggerStay2D", other); }
  void OnTriggerExit2D(Ref<Collider2D> other) override { Note("TriggerExit2D", other); }
  void OnCollisionEnter2D(const Collision2D& c) override {
    collisions2D.push_back(c);
    Note("CollisionEnter2D", c.Collider());
  }
  void OnCollisionStay2D(const Collision2D& c) override { Note("CollisionStay2D", c.Collider()); }
  void OnCollisionExit2D(const Collision2D& c) override { Note("CollisionExit2D", c.Collider()); }
  void OnTriggerEnter(Ref<Collider> other) override { Note("TriggerEnter", other); }
  void OnTriggerStay(Ref<Collider> other) override { Note("TriggerStay", other); }
  void OnTriggerExit(Ref<Collider> other) override { Note("TriggerExit", other); }
  void OnCollisionEnter(const Collision& c) override {
    collisions3D.push_back(c);
    Note("CollisionEnter", c.Collider());
  }
  void OnCollisionStay(const Collision& c) override { Note("CollisionStay", c.Collider()); }
  void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c.Collider()); }

 private:
  void Note(const std::string& message, Ref<Object> other) {
    // An empty reference to the other side is logged as "<dead>" instead of being followed.
    PhysicsEvents().push_back(Name() + " " + message + " " + (other ? other->Name() : "<dead>"));
    if (reaction) reaction(*this, message, other);
  }
};

class PhysicsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The log outlives a test, so without this the events of an earlier one would show up here.
    PhysicsEvents().clear();
  }

  // Whole fixed steps of 0.02 s, one per frame.
  void Steps(int count) { Step(count, 0.02f); }

  // Sets the position before adding the component, so a body or collider starts where it belongs
  // and not at the origin.
  template <class C>
  Ref<C> Make(std::string name, Vector3 position = {}, Ref<Transform> parent = {}) {
    Ref<GameObject> object = CreateObject(std::move(name), parent);
    object->Transform()->SetPosition(position);
    return object->AddComponent<C>();
  }

  // Events recorded so far that contain `text`.
  static std::vector<std::string> EventsWith(const std::string& text) {
    // Matches anywhere in the line: "Enter" finds triggers and collisions alike, and would also
    // match an object's name.
    std::vector<std::string> out;
    for (const auto& e : PhysicsEvents())
      if (e.find(text) != std::string::npos) out.push_back(e);
    return out;
  }
};

}  // namespace Platform::Testing

#pragma once
// Precacher: prepares assets before they are first shown. Precache chains the precache routines
// of a sequence of precachable objects into one routine: the objects are prepared strictly one
// after another, at exactly the pace of their own routines (it adds no waiting of its own), and
// objects that answer none are passed over at once. Creating the routine does nothing; the work
// starts when the routine runner polls it. A failure of an object's routine or of the sequence
// ends the combined routine; the objects after it are not prepared. Main thread only.

#include <utility>
#include <vector>

#include "framework/core/tasks/IPrecachable.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Routine.h"

namespace Platform {
class GameObject;
class Material;
}  // namespace Platform

namespace Quarn {

class Precacher : public Platform::ScriptableObject {
 public:
  Precacher() = default;

  // Materials to show once ahead of use (set in the editor).
  std::vector<Platform::Ref<Platform::Material>> Materials;

  // Warm-up drawing: what is put at the main camera's viewport point (0.5, 0.5, 0.01) is drawn
  // in this frame. StartPrecache does nothing; PrecacheThisFrame(material) shows a unit cube
  // (made once) with the material; PrecacheThisFrame(instance) puts the object there;
  // EndPrecache destroys the cube.
  static void StartPrecache() {}
  static void PrecacheThisFrame(const Platform::Ref<Platform::Material>& material);
  static void PrecacheThisFrame(const Platform::Ref<Platform::GameObject>& instance);
  static void EndPrecache();

  // `items` is any range of handles to IPrecachable objects (Platform::Ref, std::shared_ptr or
  // pointers); empty handles are skipped. The range is kept by the routine until it ends.
  template <class Range>
  static Platform::Routine Precache(Range items) {
    for (auto&& item : items) {
      if (!item) continue;
      IPrecachable& precachable = *item;
      co_await precachable.Precache();
    }
  }
};

}  // namespace Quarn

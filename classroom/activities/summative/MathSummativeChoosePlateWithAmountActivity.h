#pragma once
// MathSummativeChoosePlateWithAmountActivity: the summative lesson in which the scene shows as
// many lights as the target number; the child puts the number on the plate. The lights can be
// dragged into the house to count them: a light let go inside the house stays where it was let
// go, one let go elsewhere goes back to where it was when the lesson was created. Where the
// lights are never changes the result. Every reset shows the first min(target, lights) lights
// and hides the rest; it does not move them.

#include <vector>

#include "classroom/activities/summative/MathSummativeBlock1Activity.h"

namespace Velmoor::App::Classroom {

class MathSummativeChoosePlateWithAmountActivity : public MathSummativeBlock1Activity {
 public:
  MathSummativeChoosePlateWithAmountActivity() = default;

  // The lights' drag-and-drop (made once at creation, never reset).
  const Platform::Ref<DragAndDropLogic>& LightsDragAndDropLogic() const noexcept {
    return _lightsDragAndDropLogic;
  }

  // ---- the view template's fields ---------------------------------------------------------
  // The light objects, in order; absent entries are skipped (logged).
  std::vector<Platform::Ref<Velmoor::Lib::Util::BaseDraggableObject>> _lights;
  // The house's drop area. May be absent (logged: every light then goes back).
  Platform::Ref<Platform::Collider2D> _house;
  // A light picked up; a light put down. Each may be absent (silent).
  Platform::Ref<Quarn::Sound::Sound> _lightTakeSound;
  Platform::Ref<Quarn::Sound::Sound> _lightPutSound;

 protected:
  void OnCreated() override;
  void ResetStateInternal() override;

 private:
  Platform::Ref<DragAndDropLogic> _lightsDragAndDropLogic;
};

}  // namespace Velmoor::App::Classroom

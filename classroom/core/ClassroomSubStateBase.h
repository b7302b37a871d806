#pragma once
// The base of the classroom state's three screens (sections list, section map, level): the game
// state sets one as current, wires its back action and starts it, and stops it before the next
// one is initialised. Main thread only.

#include <cstdint>
#include <memory>

#include "base/Delegate.h"
#include "platform/engine/Object.h"

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Classroom {

class ClassroomConfig;
class ClassroomGameState;
class ClassroomService;

enum class SubStateType : std::int32_t { None = 0, SectionsList = 1, SectionMap = 2, Level = 3 };

class ClassroomSubStateBase {
 public:
  virtual ~ClassroomSubStateBase() = default;

  // What "back" does; the game state sets it to its BackFromCurrentSubState.
  Base::Action<> OnBackAction;
  // Learning-plan levels skip the level's result window.
  bool SkipResultsWindow = false;

  virtual Classroom::SubStateType SubStateType() const = 0;
  // The sound the state plays while this sub-state is current; none for silence.
  virtual Platform::Ref<Quarn::Sound::Sound> Music() const { return {}; }
  virtual void Init(ClassroomGameState& mainState) { _mainState = &mainState; }
  virtual void Start() {}
  virtual void Stop() {}

 protected:
  ClassroomGameState* MainState() const noexcept { return _mainState; }
  static std::shared_ptr<ClassroomService> Service();
  // The service's main configuration; none while it is not loaded.
  static Platform::Ref<ClassroomConfig> MainConfig();
  void ShowLoadingView() const;
  void HideLoadingView() const;

 private:
  // The owner; it outlives its sub-states.
  ClassroomGameState* _mainState = nullptr;
};

}  // namespace Velmoor::App::Classroom

#pragma once
// SafariLocationController: the component at the top of the game scene. It holds the scene's
// fixed references (camera, train, cat, in-game states, presents), counts the child's errors in
// the current level, gives candies from scene objects with their effect and sound, scrolls the
// camera while something is dragged to a screen edge, sends cargo dropped nowhere back to its
// safe point, shows earned presents, writes and applies the location part of the save, and
// drives the objects shown only on some levels. One per game scene (a scene singleton).
//
// Life: made with the scene; errorsCount lives from one LevelStart to the next; the candy effect
// pool only grows; the destroyed scene objects are collected for the whole scene life and are
// rebuilt from a save through the objects' own destruction. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/runtime/MonoSingleton.h"
#include "games/safari/detail/SafariTypeParts.h"
#include "games/safari/kit/EventsManager.h"
#include "games/safari/kit/ISerializableJsonObject.h"
#include "games/safari/world/LocationData.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/Routine.h"

namespace Platform {
class AudioSource;
class Camera;
}  // namespace Platform

namespace Velmoor::App::Safari {

class Cargo;
class ObjectController;
class RewardObjectController;
class SafariState;
class TrainController;

class RestartEventArgs final : public EventsManagerArgs {
 public:
  RestartEventArgs() : EventsManagerArgs(GlobalEvents::Restart) {}
  std::string locationState;
  std::string currentLevel;
  std::int32_t errorsCount = 0;
};

class LocationStateEventArgs final : public EventsManagerArgs {
 public:
  LocationStateEventArgs() : EventsManagerArgs(GlobalEvents::LocationStateChanged) {}
  std::string prevState;
  std::string newState;
  std::int32_t currentErrorsCount = 0;
  std::string currentLevelId;
};

class SafariLocationController : public Quarn::MonoSingleton<SafariLocationController>,
                                 public ISerializableJsonObject {
 public:
  SafariLocationController() = default;

  // The scene's location (made on first use, as the singleton's instance is).
  static Platform::Ref<SafariLocationController> Current() {
    EnsureInstance(Platform::Ref<SafariLocationController>{});
    return Platform::Object::FindObjectOfType<SafariLocationController>();
  }

  // One candy from a scene object, once per source with a GUID (every time without one).
  void GiveCandy(Platform::Ref<Platform::Transform> source);
  // A free candy effect, switched on; it switches off after its duration.
  Platform::Ref<Platform::GameObject> GetObjectFromCandyPool();
  // The level counts as played with many errors from now on; raises Restart.
  void Restart();
  void OnLocationRestart(const Platform::Ref<Platform::Object>& sender,
                         const std::shared_ptr<EventsManagerArgs>& args);
  void SetCurrentLocationState(std::string state);
  void OnLocationComplete() { _locationComplete.Invoke(); }
  void RegisterDestroyedObject(const std::string& guid);
  void InitializeLevelDependantObjects();

  std::shared_ptr<Rarerar::Data::DataBase> GetData() override;
  void ApplyDataState(const std::shared_ptr<Rarerar::Data::DataBase>& data) override;

  std::int32_t errorsCount() const noexcept { return _errorsCount; }
  const std::string& currentState() const noexcept { return _currentState; }
  const std::string& currentLevelId() const noexcept { return _currentLevelId; }
  const Platform::Ref<Platform::Camera>& GameCamera() const noexcept { return _gameCamera; }
  const Platform::Ref<Safari::TrainController>& TrainController() const noexcept {
    return _trainController;
  }
  const Platform::Ref<ObjectController>& CatController() const noexcept { return _catController; }
  const Platform::Ref<SafariState>& StartState() const noexcept { return _startState; }
  void SetStartState(Platform::Ref<SafariState> state) { _startState = std::move(state); }
  const std::vector<Platform::Ref<SafariState>>& GameStates() const noexcept { return _gameStates; }
  const std::vector<Platform::Ref<Platform::GameObject>>& rewards() const noexcept {
    return _rewards;
  }
  const std::vector<Platform::Ref<Platform::GameObject>>& CandyPool() const noexcept {
    return candysPoolObject;
  }
  const std::vector<std::string>& DestroyedObjects() const noexcept { return _destroyedObjects; }
  float nearEdgeCameraSpeed() const noexcept { return _nearEdgeCameraSpeed; }
  float edgeWidth() const noexcept { return _edgeWidth; }
  void SetEdgeWidth(float width) noexcept { _edgeWidth = width; }
  Platform::InspectorEvent<>& LocationComplete() noexcept { return _locationComplete; }

  // How far the camera moves this frame for the pointer at viewport x `v` (negative: left);
  // nothing when `edgeWidth` is 0 or less.
  static float EdgeScroll(float v, float edgeWidth, float speed, float deltaTime);

 protected:
  void OnAwake() override;
  void Update() override;

 private:
  friend void detail::RegisterSafariWorldTypes(Base::Reflection::ModuleBuilder& module);

  void OnDragStart(const Platform::Ref<Platform::Object>& sender,
                   const std::shared_ptr<EventsManagerArgs>& args);
  void OnDragFinish(const Platform::Ref<Platform::Object>& sender,
                    const std::shared_ptr<EventsManagerArgs>& args);
  void OnLevelStart(const Platform::Ref<Platform::Object>& sender,
                    const std::shared_ptr<EventsManagerArgs>& args);
  void OnIncorrectCargo(const Platform::Ref<Platform::Object>& sender,
                        const std::shared_ptr<EventsManagerArgs>& args);
  void OnCorrectCargoLeave(const Platform::Ref<Platform::Object>& sender,
                           const std::shared_ptr<EventsManagerArgs>& args);
  void OnShowReward(const Platform::Ref<Platform::Object>& sender,
                    const std::shared_ptr<EventsManagerArgs>& args);
  void OnWindowHidden(const Platform::Ref<Platform::Object>& sender,
                      const std::shared_ptr<EventsManagerArgs>& args);
  void OnRewardAnimComplete(const Platform::Ref<Platform::Object>& sender,
                            const std::shared_ptr<EventsManagerArgs>& args);
  void AddToCandyPool();
  Platform::Routine SwitchOffAfter(Platform::Ref<Platform::GameObject> effect, float seconds);
  Platform::Routine ReturnCheck(Platform::Ref<Cargo> cargo);

  Platform::Ref<Platform::Camera> _gameCamera;
  Platform::Ref<Safari::TrainController> _trainController;
  Platform::Ref<ObjectController> _catController;
  Platform::Ref<SafariState> _startState;
  std::vector<Platform::Ref<SafariState>> _gameStates;
  Platform::InspectorEvent<> _locationComplete;
  float _nearEdgeCameraSpeed = 3.0f;
  float _edgeWidth = 0.0f;
  Platform::Ref<Platform::AudioSource> candyRewardAudioSource;
  std::int32_t _errorsCount = 0;
  std::vector<Platform::Ref<Platform::GameObject>> _rewards;
  Platform::Ref<Platform::GameObject> candyParticlesPrefab;
  std::string _currentState;
  std::string _currentLevelId;
  Platform::Ref<RewardObjectController> _rewardItem;
  Platform::Ref<Platform::GameObject> candysContainer;
  std::vector<Platform::Ref<Platform::GameObject>> candysPoolObject;
  std::int32_t candysPoolObjectStartCount = 1;
  std::vector<std::string> _destroyedObjects;
};

}  // namespace Velmoor::App::Safari

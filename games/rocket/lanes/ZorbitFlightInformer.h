#pragma once
// The flight scene: the root component of the scene object cloned from the configuration's
// flight template for each flight. The flight run (ZorbitFlightController) drives it:
//
//   Init(items, level, onDistance)   sets the scene up: camera speed, background, planet, object
//                                    styles and pool, lanes, the rocket on its lane
//   every frame                      onDistance(rocket's flown distance) while it is set
//   GenerateLine(...)                a pattern line of text becomes objects on the lanes
//   FreeObject / FreeSceneObjects    objects go back to the pool (or are destroyed)
//   MoveRocketLeft/Right/ToLine      lane changes, an edge bump past the outer lanes
//   PauseMoving / ShakeCamera        a hazard's hit: slow down to a stop and back, shake
//   PlayFx(kind, position)           a pooled pick-up effect
//   Win(onComplete)                  the rocket flies off; onComplete when the win sound ends
//   StopEverything()                 no more reports, camera speed 0, effects and sounds cut
//
// Objects stay where they are placed; the camera mover carries the camera and the rocket up past
// them. The scene is destroyed with the flight run.

#include <memory>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "framework/engine/sound/AudioInfo.h"
#include "games/rocket/lanes/FlightObjectType.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/WindowInformer.h"

namespace Platform {
class Camera;
class Collider;
class GameObject;
class Transform;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
class LocalizedAudioClipSound;
}  // namespace Quarn::Sound

namespace Velmoor::App::Zorbit {

class ZorbitConstantMovement;
class ZorbitFlightController;
class ZorbitFlightObjectCollectorComponent;
class ZorbitFlightObjectComponent;
class ZorbitFlightObjectsPatternConfig;
class ZorbitFlightRocketComponent;
class ZorbitObjectFXComponent;
class ZorbitRocketItemConfig;
class ZorbitSelectableLevel;

// The templates of one look of a kind; one is drawn for each new object.
class FlightObjectStyle {
 public:
  std::vector<Platform::Ref<ZorbitFlightObjectComponent>> Prefabs;
};

// A voice tip played the first time a kind is picked up in the tutorial flight.
class BonusTutorialTip {
 public:
  FlightObjectType BonusType = FlightObjectType::None;
  Platform::Ref<Quarn::Sound::LocalizedAudioClipSound> TutorialTipSound;
};

// One placed pattern line.
class GeneratedLine {
 public:
  Platform::Ref<ZorbitFlightObjectsPatternConfig> PatternConfig;
  float DistanceDelta = 0.0f;
  // The line's objects still in play; an object leaves when it is freed.
  std::vector<Platform::Ref<ZorbitFlightObjectComponent>> Objects;
};

class ZorbitFlightInformer : public MonoControllerInformerBase<ZorbitFlightController> {
 public:
  ZorbitFlightInformer();
  ~ZorbitFlightInformer() override;

  // ---- set-up and per-frame report ----
  void Init(const std::vector<Platform::Ref<ZorbitRocketItemConfig>>& items,
            const Platform::Ref<ZorbitSelectableLevel>& levelData,
            Base::Action<float> onUpdateDistanceAction);
  Base::Action<float> OnUpdateDistanceAction;

  // ---- lanes and pattern lines ----
  // Fills the lanes' x and returns the rocket's starting lane, floor(LinesCount / 2).
  int InitLines();
  const std::vector<float>& LinesXPositions() const noexcept { return _linesXPositions; }
  int CurrentRocketLineIndex() const noexcept { return _currentRocketLineIndex; }
  // Each lane's screen x of the world point (lane x, 0, 0) through GameCamera.
  std::vector<float> GetScreenLinesPositions() const;
  // The first lane whose x equals x exactly, else 0.
  int GetLineIndex(float x) const;
  // Keeps the fact template, draws this run's hazard styles and empties the pool.
  void InitFactsGenerator(const Platform::Ref<ZorbitFlightObjectComponent>& factPrefab);
  // One token per lane, split at "-"; see the token table in the .cpp. The line is recorded even
  // when it places nothing.
  void GenerateLine(const Platform::Ref<ZorbitFlightObjectsPatternConfig>& pattern,
                    const std::string& text, bool generateFacts, float yStart, float distanceDelta);
  // An inactive object of the kind: from the pool, or a fresh clone of a template.
  Platform::Ref<ZorbitFlightObjectComponent> GetObject(FlightObjectType kind);
  void FreeObject(const Platform::Ref<ZorbitFlightObjectComponent>& object, bool animated);
  // Frees (or, with killObjects, destroys) every object of every line and clears the lines.
  void FreeSceneObjects(bool killObjects);
  GeneratedLine* GetLineForObject(const Platform::Ref<ZorbitFlightObjectComponent>& object);
  const std::vector<std::shared_ptr<GeneratedLine>>& GeneratedLines() const noexcept {
    return _generatedLines;
  }
  const std::vector<Platform::Ref<ZorbitFlightObjectComponent>>& ObjectsPool() const noexcept {
    return _objectsPool;
  }
  // The collector's action: a passed object goes back to the pool at once.
  void ObjectCollectorPickedUpHandler(const Platform::Ref<Platform::Collider>& collider);

  // ---- steering ----
  void MoveRocketLeft();
  void MoveRocketRight();
  void MoveRocketToLine(int lineIndex);
  // Without tilt, the rotation cleared at once (after a black hole).
  void MoveToCurrentLine(int lineIndex);
  void ClearRocketMovement();
  void StopRocket();

  // ---- hits, effects, the end ----
  void PauseMoving(Base::Action<> onComplete);
  bool IsFlightPausedByCollision() const noexcept { return _isFlightPausedByCollision; }
  void ShakeCamera();
  void PlayFx(FlightObjectType kind, const Platform::Vector3& position);
  const std::vector<Platform::Ref<ZorbitObjectFXComponent>>& CurrentFxs() const noexcept {
    return _currentFxs;
  }
  void Win(Base::Action<> onComplete);
  bool IsRocketMoveLocked() const noexcept { return _lockRocketMove; }
  void StopEverything();

  // ---- the template's fields ----
  Platform::Ref<Platform::Camera> GameCamera;
  Platform::Ref<ZorbitConstantMovement> CameraMover;
  Platform::Ref<ZorbitFlightRocketComponent> Rocket;
  Platform::Ref<Platform::Transform> RocketTransform;
  Platform::Ref<Platform::GameObject> BackgroundHolder;
  Platform::Ref<Platform::GameObject> PlanetHolder;
  Platform::Ref<ZorbitFlightObjectCollectorComponent> ObjectsCollector;

  float LinesDelta = 1.0f;
  int LinesCount = 4;

  Platform::Ref<ZorbitFlightObjectComponent> ShieldPrefab;
  std::vector<FlightObjectStyle> MeteorStylesPrefabs;
  std::vector<FlightObjectStyle> SmallRocksStylesPrefabs;
  std::vector<FlightObjectStyle> SatellitePartsStylesPrefabs;
  FlightObjectStyle SunWindBoost;
  FlightObjectStyle SuperRocketBoost;
  FlightObjectStyle DustCloudBoost;
  FlightObjectStyle BlackHoleBoost;

  Platform::Ref<ZorbitObjectFXComponent> MeteorFXPrefab;
  Platform::Ref<ZorbitObjectFXComponent> FactFXPrefab;

  Platform::Ref<Quarn::Sound::Sound> WinSound;
  Platform::Ref<Quarn::Sound::Sound> HitSound;
  Platform::Ref<Quarn::Sound::Sound> ShiedSound;
  Platform::Ref<Quarn::Sound::Sound> ShiedHitSound;
  Platform::Ref<Quarn::Sound::Sound> BoostSound;

  float RocketChangeLineTime = 0.5f;
  float RocketChangeLineAngle = 45.0f;
  float GenerateObjectsPatternDistance = 10.0f;
  Platform::Vector2 CameraShakeStrength{1.0f, 1.0f};
  float CameraSpeed = 3.0f;
  float CameraReducedSpeed = 0.0f;
  float CameraReduceSpeedDuration = 1.0f;
  float CameraRecoverSpeedDuration = 0.3f;

  std::vector<Platform::Ref<ZorbitFlightObjectsPatternConfig>> ObjectPatterns;
  Platform::Ref<ZorbitFlightObjectsPatternConfig> TutorialPattern;
  Platform::Ref<ZorbitFlightObjectsPatternConfig> DefaultPattern;

  Platform::Ref<Quarn::Sound::LocalizedAudioClipSound> TutorialLetsGo;
  Platform::Ref<Quarn::Sound::LocalizedAudioClipSound> TutorialMoveLeftAndRight;
  Platform::Ref<Quarn::Sound::LocalizedAudioClipSound> TutorialBeCareful;
  int TutorialMoveLeftAndRightLineIndex = 0;
  int TutorialBeCarefulLineIndex = 0;
  std::vector<BonusTutorialTip> BonusTutorialTips;

 protected:
  void Update() override;

 private:
  // The rocket's parts, its lane and its pick-ups (the rocket component is the flight's).
  void InitRocket(const std::vector<Platform::Ref<ZorbitRocketItemConfig>>& items);
  float RocketDistance() const;
  bool IsTutorialRun() const;
  void GenerateObject(GeneratedLine& line, FlightObjectType kind, int laneIndex, float yStart,
                      float distanceDelta);
  Platform::Ref<ZorbitFlightObjectComponent> DrawTemplate(FlightObjectType kind) const;
  void MoveRocket(float x, bool moveRight, bool rotate);
  void WrongMoveRocket(bool moveRight);
  void EndSoundOnEnd();
  void RemoveFromLines(const Platform::Ref<ZorbitFlightObjectComponent>& object);

  std::vector<float> _linesXPositions;
  int _currentRocketLineIndex = 0;
  std::vector<std::shared_ptr<GeneratedLine>> _generatedLines;
  std::vector<Platform::Ref<ZorbitFlightObjectComponent>> _objectsPool;
  Platform::Ref<ZorbitFlightObjectComponent> _factPrefab;
  int _meteorPrefabsIndex = 0;
  int _smallPartsPrefabsIndex = 0;
  int _satellitePartsPrefabsIndex = 0;

  Platform::Tween _rocketMoveTween;
  Platform::Tween _rocketRotateTween;
  bool _lockRocketMove = false;
  std::vector<Platform::Ref<ZorbitObjectFXComponent>> _currentFxs;
  std::vector<Platform::Ref<ZorbitObjectFXComponent>> _fxsPool;
  bool _isFlightPausedByCollision = false;
  Quarn::Sound::AudioInfo _endAudioInfo;
  Base::Action<> _onCompleteEndGameSound;
  Base::Subscription _endSoundSubscription;
  Platform::Tween _shakeCameraTweener;
};

}  // namespace Velmoor::App::Zorbit

#pragma once
// MathPreassesmentColoringActivity: the placement test's colouring by number. A picture is split
// into zones, some carrying a number label; each paint pot has a number and a colour. The child
// picks a pot and taps zones to fill them. Right when exactly the labelled zones are filled, each
// with the paint of its own number: filling an unlabelled zone makes the answer wrong.
//
// At the accept Details holds, per label number (decimal text), whether every zone of that number
// was filled with it; the answer is taken at once (placement), and no result or goodbye phrase is
// said. The painter and the zone-to-label map are made once at Start; every reset blanks the
// canvas, forgets the fills and shows the wall, keeping the selected pot.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "classroom/activities/numbers/MathNumberActivity.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Vector2Int.h"

namespace Platform {
class Animator;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Platform

namespace Quarn::Components::Events {
class PointerEventProxyComponent;
}

namespace Velmoor::Wordvale::Drawing {
class FillPainter;
}

namespace Velmoor::App::Classroom {

class MixedNumber;
class PaintNumber;
class SelectableTextNumber;

class MathPreassesmentColoringActivity : public MathNumberActivity {
 public:
  MathPreassesmentColoringActivity();
  ~MathPreassesmentColoringActivity() override;

  bool CanBeFailedComplete() const override { return true; }
  void UpdateResult(Base::Action<> onComplete) override;
  void PlayResultPhrase(ResultType) override {}
  void PlayGoodbyePhrase(Base::Action<> onEnd) override;
  bool IsCompleted() override;
  Platform::Routine AfterCompletedCoroutine(Platform::Ref<Platform::Animator> animator,
                                            Base::Action<> onComplete) override;
  Platform::Routine AfterFailedCoroutineWithReset(Platform::Ref<Platform::Animator> animator,
                                                  Base::Action<> onComplete) override;
  Platform::Routine TutorialCoroutine() override;
  bool StopTutorialCoroutine() override;

  // Tiles that are not pots are ignored.
  void SelectPaintHandler(SelectableTextNumber& tile);
  // (filled zone ids, world points of the filled pixels).
  void HandleEndDraw(const std::vector<int>& zones, const std::vector<Platform::Vector3>& points);

  // Every how many filled pixels one sparkle is emitted.
  static int SparkleStride(std::size_t pointCount, int maxParticles);

  // ---- read-outs for tests ------------------------------------------------------------------
  const std::shared_ptr<Velmoor::Wordvale::Drawing::FillPainter>& Painter() const noexcept {
    return _painter;
  }
  const Platform::Ref<PaintNumber>& SelectedPaint() const noexcept { return _selectedPaint; }
  const std::map<int, std::int32_t>& NumberZones() const noexcept { return _numberZones; }
  const std::map<int, std::int32_t>& ColoringZones() const noexcept { return _coloringZones; }
  int SparklesEmitted() const noexcept { return _sparklesEmitted; }

  // ---- the view template's fields -----------------------------------------------------------
  std::vector<Platform::Ref<PaintNumber>> _paints;  // the pots; the first is selected at start
  std::vector<Platform::Ref<MixedNumber>> _numbers;  // the labels, each inside one zone
  // The outline picture; its sprite's texture is the drawing texture. Without it (or without
  // the touch area) no painter is made, logged: nothing can be coloured.
  Platform::Ref<Platform::SpriteRenderer> _borders;
  Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent> _drawingZone;
  std::vector<Platform::Vector2Int> _backgroundZones;  // background seed pixels
  Platform::Ref<Platform::ParticleSystem> _disappearParticleSystem;  // may be absent
  Platform::Ref<Platform::GameObject> _wall;                         // may be absent
  // Triggers "Idle", "Right", "Wrong"; states "Action", "Wrong". Without one the picture's
  // animations are skipped, logged.
  Platform::Ref<Platform::Animator> _coloring;
  std::vector<Platform::Ref<Quarn::Sound::Sound>> _drawingTapSounds;  // may be empty
  Platform::Ref<Quarn::Sound::Sound> _monkeyAliveSound;               // may be absent
  float _delay = 5.0f;         // seconds before each colouring hint
  float _showingTime = 1.5f;   // seconds a colouring hint stays

  // The longest wait for the picture's "Action" or "Wrong" state.
  static constexpr float MaxStateWait = 5.0f;

 protected:
  void Start() override;
  void OnDestroy() override;
  void ResetStateInternal() override;

 private:
  void EmitSparkles(const std::vector<Platform::Vector3>& points);
  Platform::Routine WaitColoringRoutine();
  Platform::Routine WaitPictureState(const char* state);
  void SetColoringTrigger(const char* trigger);
  bool ReadColored();
  bool ReadColorChanged();

  Platform::Ref<PaintNumber> _selectedPaint;
  std::shared_ptr<Velmoor::Wordvale::Drawing::FillPainter> _painter;
  std::map<int, std::int32_t> _numberZones;
  std::map<int, std::int32_t> _coloringZones;
  bool _isColored = false;
  bool _isColorChanged = false;
  Platform::Coroutine _waitColoringCoroutine;
  float _stopTime = 0.0f;
  std::vector<Base::Subscription> _subscriptions;
  int _sparklesEmitted = 0;
};

}  // namespace Velmoor::App::Classroom

#pragma once
// The wash: the avatar's body is dirty; the child rubs foam on it with a foam tool, rinses the
// foam off under the shower and dries the body with the towel. A 20 × 20 grid of blocks over the
// hierarchy's Zone tracks each spot (outside the body Disabled, else Dirty → Foamed → Wet →
// Dry); foam and drops are particles emitted by script on the foamed and wet blocks.
//
// Life of one wash: Dirty → Foamed (foam over FoamCompletePercentage of the body: its dirt fades)
// → Wet (foam rinsed below 10 %) → Dry (wet below TowelDryPercentage under the towel; complete).
// A location may hold several washes; they share the shower and the towel
// (BathroomDryerController), and each shared phase opens only when every wash has reached it: the
// shower flows once all are Foamed, the towel works and the shower stops once all are Wet, and the
// wash that brings the last one to Dry raises Completed for the group. Towelling a foamed spot
// sends the wash back to Dirty.
//
// A wash whose zone covers no body block (no avatar collider on the avatar layer inside it) logs
// an error and counts as dry from the start, outside the towel's group.
//
// Content: the hierarchy's FoamFiller and Dryer tools carry their items (take and use tids; the
// word said on a tap); the shower's ShowerItem gives the shower's; the hierarchy's
// NotFoamedYetTid and LetsWashOffFoamTid are said after a short foam stroke and once foamed.
// Per frame work comes from the "BathroomLayer" event proxy.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Disposable.h"
#include "base/Event.h"
#include "english/locations/bathroom/BathroomActivityHierarchies.h"
#include "english/locations/bathroom/BathroomFillerController.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/render/ParticleSystem.h"

namespace Velmoor::App {
class EngineEventProxy;
}

namespace Velmoor::App::Wordvale {

class AvatarController;
class BathroomDescription;
class BathroomHintController;
class BathroomShowerController;
class BathroomWashController;
struct BathroomShowerFlowState;

enum class FillState : std::int32_t { Disabled = 0, Dirty = 1, Foamed = 2, Wet = 3, Dry = 4 };

struct FillBlock {
  App::Wordvale::FillState FillState = App::Wordvale::FillState::Disabled;
  Platform::Color Color;
};

struct FillBlocks {
  // [column][row].
  std::vector<std::vector<FillBlock>> Blocks;
  Platform::Vector2 BlockSize;
  // The sample point of block [0, 0]: the area's lower-left corner.
  Platform::Vector2 BlockOffset;

  // round((p − BlockOffset) / BlockSize) per axis, halves to even; may lie outside the grid.
  Platform::Vector2Int BlockOf(const Platform::Vector2& p) const;
  bool Contains(int column, int row) const;
};

// Emits particles on the blocks in one state: rate per second per marked block, carried over
// frames (the carry may go negative, paying an emitted surplus back later).
class FoamParticlesSpawnController {
 public:
  FoamParticlesSpawnController(const FillBlocks& fillBlocks, FillState fillState,
                               Platform::Ref<Platform::ParticleSystem> ps, float rateOverTime);
  virtual ~FoamParticlesSpawnController() = default;

  // Starts or stops the system and sizes its particle budget.
  void SetBlockCounts(int count);
  int BlockCount() const noexcept { return _totalMarkedBlocks; }
  void Update(float deltaTime);

 protected:
  virtual Platform::ParticleSystemEmitParams GetEmitParams(int x, int y) const;
  Platform::Vector3 RandomPosition(int x, int y) const;

  float _foamParticlesEmitCounter = 0;
  const FillBlocks& _fillBlocks;
  FillState _fillState;
  Platform::Ref<Platform::ParticleSystem> _ps;
  float _rateOverTime;
  int _totalMarkedBlocks = 0;
};

// Drops on the wet blocks: the position only; the rest as the system is authored.
class WetParticlesSpawnController final : public FoamParticlesSpawnController {
 public:
  using FoamParticlesSpawnController::FoamParticlesSpawnController;

 protected:
  Platform::ParticleSystemEmitParams GetEmitParams(int x, int y) const override;
};

// The towel shared by the location's washes, which drive its draggability and check mark.
class BathroomDryerController final : public BathroomFillerController {
 public:
  static std::shared_ptr<BathroomDryerController> Create(
      Platform::Ref<BathroomFillerHierarchy> hierarchy,
      std::shared_ptr<BathroomHintController> hintController,
      Platform::Ref<BathroomDescription> bathroomDescription);
  BathroomDryerController(Platform::Ref<BathroomFillerHierarchy> hierarchy,
                          std::shared_ptr<BathroomHintController> hintController,
                          Platform::Ref<BathroomDescription> bathroomDescription);

  void Assign(const std::shared_ptr<BathroomWashController>& wash);
  // True also without washes.
  bool IsAllWashControllerInState(FillState state) const;
  bool IsAnyWashControllerInState(FillState state) const;
  // Says the first dirty enabled wash's take phrase; every such wash pulses its foam tool.
  void HighlightAndPlayTakePhrase();
  // Says the take phrase of every dirty enabled wash, in order (the last one is heard).
  void PlayTakePhrase();
  const std::shared_ptr<BathroomHintController>& HintController() const noexcept {
    return _hintController;
  }

 private:
  std::vector<std::shared_ptr<BathroomWashController>> Washes() const;

  std::shared_ptr<BathroomHintController> _hintController;
  std::vector<std::weak_ptr<BathroomWashController>> _assignedWashControllers;
  Platform::Ref<BathroomDescription> _bathroomDescription;
  std::vector<Base::Subscription> _wiring;
};

class BathroomWashController final : public IBathroomActivityController,
                                     public std::enable_shared_from_this<BathroomWashController> {
 public:
  static constexpr int AreaColumns = 20, AreaRows = 20;
  static constexpr float FoamRate = 2.0f, WetRate = 0.5f;

  // Builds the wash and assigns it to the towel.
  static std::shared_ptr<BathroomWashController> Create(
      Platform::Ref<BathroomWashActivityHierarchy> hierarchy,
      std::shared_ptr<BathroomHintController> hintController,
      std::shared_ptr<AvatarController> avatar, std::shared_ptr<BathroomDryerController> dryer,
      std::shared_ptr<BathroomShowerController> showerController,
      Platform::Ref<BathroomDescription> bathroomDescription);
  BathroomWashController(Platform::Ref<BathroomWashActivityHierarchy> hierarchy,
                         std::shared_ptr<BathroomHintController> hintController,
                         std::shared_ptr<AvatarController> avatar,
                         std::shared_ptr<BathroomDryerController> dryer,
                         std::shared_ptr<BathroomShowerController> showerController,
                         Platform::Ref<BathroomDescription> bathroomDescription);
  ~BathroomWashController() override;
  BathroomWashController(const BathroomWashController&) = delete;
  BathroomWashController& operator=(const BathroomWashController&) = delete;

  Base::Event<>& Completed() override { return _completed; }
  bool IsCompleted() const override { return _state == FillState::Dry; }
  bool PlayHint() override;
  bool HasHint() const override;
  void Dispose() override;

  FillState State() const noexcept { return _state; }
  const std::string& TidTakeFiller() const;
  App::Wordvale::DirtyParts DirtyParts() const;
  bool IsEnabled() const;
  // Pulses the foam tool until touched, when the hierarchy is enabled.
  void HighlightFoamFiller();

  const FillBlocks& Blocks() const noexcept { return _fillBlocks; }
  int BodyBlockCount() const noexcept { return _enabledBlocksCount; }
  int FoamedBlockCount() const noexcept { return _foamedBlocksCount; }
  int WetBlockCount() const noexcept { return _wetBlockCount; }
  const std::shared_ptr<BathroomFillerController>& FoamFiller() const noexcept {
    return _foamFiller;
  }
  const FoamParticlesSpawnController& FoamSpawner() const noexcept { return *_foamSpawnController; }
  const FoamParticlesSpawnController& WetSpawner() const noexcept { return *_wetSpawnController; }

 private:
  void Attach();
  void BuildGrid();
  void StartDragSession();
  void Foam(BathroomFillerController::FillArgs& args);
  void FoamEndDrag();
  void Dry(BathroomFillerController::FillArgs& args);
  void TowelNotDraggable();
  void ShowerDraggedWithoutWater();
  void HandleFlow(const BathroomShowerFlowState& flow);
  void PushFoam(const std::vector<Platform::Vector2Int>& touched);
  void CheckState();
  void BecameFoamed();
  void BecameWet();
  void BecameDry();
  void TakeTimeout(const Platform::Ref<BathroomLevelItemDescription>& item);
  // What the towel says about the shower once every wash is foamed.
  void SayShowerPhrase();
  void Say(const std::string& tid);
  void Update();

  Base::Event<> _completed;
  FillState _state = FillState::Dirty;
  Platform::Ref<BathroomWashActivityHierarchy> _hierarchy;
  std::shared_ptr<BathroomHintController> _hintController;
  int _foamedBlocksCount = 0, _wetBlockCount = 0, _enabledBlocksCount = 0;
  std::int32_t _avatarMask = 0;
  FillBlocks _fillBlocks;
  std::shared_ptr<BathroomFillerController> _foamFiller;
  std::shared_ptr<BathroomDryerController> _dryer;
  std::shared_ptr<EngineEventProxy> _proxy;
  float _foamFillPercentage = 0.8f, _towelFillPercentage = 0.8f, _takeTimeout = 2;
  std::unique_ptr<FoamParticlesSpawnController> _foamSpawnController, _wetSpawnController;
  Platform::Ref<BathroomDescription> _description;
  std::shared_ptr<BathroomShowerController> _shower;
  std::shared_ptr<AvatarController> _avatar;
  Platform::Color _lastFoamColor;
  bool _flowBiggerZero = false;
  float _fillSessionStartTime = 0;
  bool _filledThisSession = false;
  bool _fillExpiredPlayed = false;
  bool _disposed = false;
  std::vector<Base::Subscription> _subscriptions;
};

}  // namespace Velmoor::App::Wordvale

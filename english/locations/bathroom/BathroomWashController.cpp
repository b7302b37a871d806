/*
 * Turns the rubbing of a foam tool, the flow of a shower and the strokes of a towel into progress
 * on a grid of blocks laid over the avatar's body. Foam, HandleFlow and Dry change single blocks
 * and then call CheckState, which recounts them and moves the wash by at most one step along
 * Dirty, Foamed, Wet, Dry. The block counts also feed two particle spawners that run each frame on
 * the same grid. Several washes can share one towel controller; it holds them weakly and answers
 * whether any or all of them are in a state, and those answers decide when the shower is allowed,
 * when the towel unlocks and when completion is raised. Objects are made through Create, because
 * the wiring in Attach needs an existing shared owner.
 */
#include "english/locations/bathroom/BathroomWashController.h"

#include <algorithm>
#include <cmath>

#include "english/avatar/AvatarController.h"
#include "english/content/GeneralDescription.h"
#include "english/locations/bathroom/BathroomDescription.h"
#include "english/locations/bathroom/BathroomHintController.h"
#include "english/locations/bathroom/BathroomServices.h"
#include "english/locations/bathroom/BathroomShowerController.h"
#include "english/state/LocalizatorWQK.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Physics2D.h"
#include "platform/physics/2d/PolygonCollider2D.h"
#include "shell/app/EngineEventProxy.h"

namespace Velmoor::App::Wordvale {

using Platform::Color;
using Platform::Vector2;
using Platform::Vector2Int;
using Platform::Vector3;
using Args = BathroomFillerController::FillArgs;

namespace {

// Full alpha matters here: the alpha is what the shower wears down in HandleFlow, so a blank block
// has a whole 1 to lose before it turns Wet.
const Color kBlank(0, 0, 0, 1);

// Drops the phrase when there is no hint controller or the tid is empty, so callers can pass on
// what WordOf, TakeOf and UseOf return for a missing item.
void SayIn(BathroomHintController* hints, const std::string& tid,
           const BathroomHintController::LanguagePtr& language, float delay = 0) {
  if (hints && !tid.empty()) hints->Play(tid, language, delay);
}

// Looked up again for each phrase, so a language change takes effect from the next one.
BathroomHintController::LanguagePtr Current() {
  return Quarn::Engine::Localization::Localizator::CurrentLanguage();
}

std::string WordOf(const Platform::Ref<BathroomLevelItemDescription>& item) {
  return item && item->Word ? item->Word->FirstNameTid() : std::string();
}

// Gives null when the tool, its hierarchy or its item is missing; the phrase helpers turn that
// into an empty tid.
Platform::Ref<BathroomLevelItemDescription> ItemOf(
    const std::shared_ptr<BathroomFillerController>& tool) {
  return tool && tool->Hierarchy() ? tool->Hierarchy()->ItemDescription : nullptr;
}

std::string TakeOf(const Platform::Ref<BathroomLevelItemDescription>& item) {
  return item ? item->TakeTid : std::string();
}

std::string UseOf(const Platform::Ref<BathroomLevelItemDescription>& item) {
  return item ? item->UseTid : std::string();
}

}  // namespace

// ---- grid -------------------------------------------------------------------------------------

Vector2Int FillBlocks::BlockOf(const Vector2& p) const {
  // nearbyint rounds halves to even in the default rounding mode.
  const float column = std::nearbyint((p.x - BlockOffset.x) / BlockSize.x);
  // A block is centred on its grid point, not spread to the right of it: with offset 1 and size
  // 0.5, p.x = 2.3 gives 2.6 and so column 3, whose point is 2.5. BuildGrid samples the body at
  // these same points.
  const float row = std::nearbyint((p.y - BlockOffset.y) / BlockSize.y);
  // A zone of zero width or height makes the division infinite or NaN, and converting that to int
  // is undefined.
  if (!std::isfinite(column) || !std::isfinite(row)) return {-1, -1};
  // The clamp keeps far-off points within the range of int; the result can still lie outside the
  // grid, so callers check Contains before indexing.
  return {static_cast<int>(std::clamp(column, -1e6f, 1e6f)),
          static_cast<int>(std::clamp(row, -1e6f, 1e6f))};
}

// The column is tested first because the row test indexes Blocks with it.
bool FillBlocks::Contains(int column, int row) const {
  return column >= 0 && row >= 0 && column < static_cast<int>(Blocks.size()) &&
         row < static_cast<int>(Blocks[static_cast<std::size_t>(column)].size());
}

// ---- spawners ---------------------------------------------------------------------------------

FoamParticlesSpawnController::FoamParticlesSpawnController(
    const FillBlocks& fillBlocks, FillState fillState, Platform::Ref<Platform::ParticleSystem> ps,
    float rateOverTime)
    : _fillBlocks(fillBlocks),
      _fillState(fillState),
      _ps(std::move(ps)),
      _rateOverTime(rateOverTime) {}

// Takes the number of blocks now in this spawner's state and starts or stops the particle system
// to match. CheckState calls it after each recount, so it must cope with an unchanged count.
void FoamParticlesSpawnController::SetBlockCounts(int count) {
  _totalMarkedBlocks = count;
  if (!_ps) return;
  if (count > 0 && !_ps->IsPlaying()) _ps->Play();
  if (count == 0 && _ps->IsPlaying()) _ps->Stop();
  // Room for about five seconds of emission, but not less than the particles alive now, so a
  // falling count does not cut off existing ones. With a rate of 0.5 and 10 blocks the limit is
  // 25, or 40 if 40 are still alive.
  _ps->Main().maxParticles =
      std::max(_ps->ParticleCount(),
               static_cast<int>(std::lround(_rateOverTime * 5 * static_cast<float>(count))));
}

// Emits in proportion to the marked blocks and to time, carrying the fraction over between frames
// so that low rates still come out right on average.
void FoamParticlesSpawnController::Update(float deltaTime) {
  if (_totalMarkedBlocks == 0) {
    _foamParticlesEmitCounter = 0;
    return;
  }
  _foamParticlesEmitCounter += _rateOverTime * static_cast<float>(_totalMarkedBlocks) * deltaTime;
  // Rounding up emits the first particle at once and leaves a debt between -1 and 0. At 0.3 a
  // frame the counter goes 0.3 (emit one, -0.7), -0.4, -0.1, 0.2 (emit one, -0.8).
  const int k = static_cast<int>(std::ceil(_foamParticlesEmitCounter));
  _foamParticlesEmitCounter -= static_cast<float>(k);
  if (!_ps) return;
  const int columns = static_cast<int>(_fillBlocks.Blocks.size());
  for (int i = 0; i < k; ++i) {
    // The index-th marked block, row by row from the bottom, left to right.
    int index = Platform::Random::Range(0, _totalMarkedBlocks);
    // The inner break leaves only the row, so found is needed to end the outer loop. If fewer
    // blocks match than the last reported count, the scan runs out and that particle is skipped.
    for (int y = 0, found = 0; !found && y < BathroomWashController::AreaRows; ++y)
      for (int x = 0; x < columns; ++x) {
        if (!_fillBlocks.Contains(x, y) ||
            _fillBlocks.Blocks[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]
                    .FillState != _fillState)
          continue;
        // Counts down over matching blocks only: with index 2 the first two matches are passed and
        // the third one emits.
        if (index-- == 0) {
          _ps->Emit(GetEmitParams(x, y), 1);
          found = 1;
          break;
        }
      }
  }
}

// Spreads up to one full block to each side of the grid point, so the areas of neighbouring blocks
// overlap and the grid does not show in the particles.
Vector3 FoamParticlesSpawnController::RandomPosition(int x, int y) const {
  const float u = Platform::Random::Range(-1.0f, 1.0f);
  const float v = Platform::Random::Range(-1.0f, 1.0f);
  return {_fillBlocks.BlockOffset.x + _fillBlocks.BlockSize.x * (static_cast<float>(x) + u),
          _fillBlocks.BlockOffset.y + _fillBlocks.BlockSize.y * (static_cast<float>(y) + v), -9};
}

Platform::ParticleSystemEmitParams FoamParticlesSpawnController::GetEmitParams(int x, int y) const {
  Platform::ParticleSystemEmitParams params;
  params.position = RandomPosition(x, y);
  const Color c =
      _fillBlocks.Blocks[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)].Color;
  // One random shift for all channels: half of it lightens or darkens the color, the whole of it
  // moves the alpha. With s = 0.5 a red of 0.4 becomes 0.65; with s = -1 even an opaque block
  // gives a fully transparent particle. As rinsing lowers the block's alpha, its foam grows
  // fainter too.
  const float s = Platform::Random::Range(-1.0f, 2.0f);
  auto unit = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
  params.startColor = Platform::Color32(
      Color(unit(c.r + s / 2), unit(c.g + s / 2), unit(c.b + s / 2), unit(c.a + s)));
  params.startSize = Platform::Random::Range(0.5f, 0.8f);
  params.rotation = Platform::Random::Range(0.0f, 360.0f);
  return params;
}

// Sets the position only; the block's color plays no part for drops.
Platform::ParticleSystemEmitParams WetParticlesSpawnController::GetEmitParams(int x, int y) const {
  Platform::ParticleSystemEmitParams params;
  params.position = RandomPosition(x, y);
  return params;
}

// ---- towel ------------------------------------------------------------------------------------

std::shared_ptr<BathroomDryerController> BathroomDryerController::Create(
    Platform::Ref<BathroomFillerHierarchy> hierarchy,
    std::shared_ptr<BathroomHintController> hintController,
    Platform::Ref<BathroomDescription> bathroomDescription) {
  auto dryer = std::make_shared<BathroomDryerController>(
      std::move(hierarchy), std::move(hintController), std::move(bathroomDescription));
  dryer->Attach();
  // The filler's own hint wiring, done here with the given hint controller.
  const std::weak_ptr<BathroomDryerController> weak = dryer;
  // The handlers are stored in the dryer itself, so they hold it weakly; a shared handle here
  // would keep it alive for ever.
  dryer->_wiring.push_back(dryer->PointerDown.Subscribe([weak] {
    if (const auto self = weak.lock(); self && self->_hintController)
      self->_hintController->StopHint();
  }));
  dryer->_wiring.push_back(dryer->Clicked.Subscribe([weak] {
    if (const auto self = weak.lock())
      SayIn(self->_hintController.get(),
            WordOf(self->Hierarchy() ? self->Hierarchy()->ItemDescription : nullptr),
            LocalizatorWQK::RoboEnglish(), 0.5f);
  }));
  dryer->_wiring.push_back(dryer->PointerUp.Subscribe([weak] {
    if (const auto self = weak.lock(); self && self->_hintController)
      self->_hintController->ScheduleHint();
  }));
  return dryer;
}

// The base gets a null hint controller, since Create wires the hints to the one kept here.
BathroomDryerController::BathroomDryerController(
    Platform::Ref<BathroomFillerHierarchy> hierarchy,
    std::shared_ptr<BathroomHintController> hintController,
    Platform::Ref<BathroomDescription> bathroomDescription)
    : BathroomFillerController(std::move(hierarchy), nullptr),
      _hintController(std::move(hintController)),
      _bathroomDescription(std::move(bathroomDescription)) {}

// Kept as a weak handle, because each wash owns a shared handle to the towel and two shared ones
// would form a cycle.
void BathroomDryerController::Assign(const std::shared_ptr<BathroomWashController>& wash) {
  _assignedWashControllers.push_back(wash);
}

// Locks the washes that still exist, in the order they were assigned; expired ones drop out and no
// longer count in the group's state.
std::vector<std::shared_ptr<BathroomWashController>> BathroomDryerController::Washes() const {
  std::vector<std::shared_ptr<BathroomWashController>> washes;
  for (const auto& weak : _assignedWashControllers)
    if (auto wash = weak.lock()) washes.push_back(std::move(wash));
  return washes;
}

// True for an empty group as well, since no wash contradicts the state.
bool BathroomDryerController::IsAllWashControllerInState(FillState state) const {
  for (const auto& wash : Washes())
    if (wash->State() != state) return false;
  return true;
}

bool BathroomDryerController::IsAnyWashControllerInState(FillState state) const {
  for (const auto& wash : Washes())
    if (wash->State() == state) return true;
  return false;
}

// Pulses the foam tool of each dirty, enabled wash, but says the phrase of the first one only, so
// that phrases do not pile up.
void BathroomDryerController::HighlightAndPlayTakePhrase() {
  bool said = false;
  for (const auto& wash : Washes()) {
    if (wash->State() != FillState::Dirty || !wash->IsEnabled()) continue;
    if (!said) SayIn(_hintController.get(), wash->TidTakeFiller(), Current());
    said = true;
    wash->HighlightFoamFiller();
  }
}

// Unlike HighlightAndPlayTakePhrase, pulses nothing and requests the phrase of each dirty, enabled
// wash.
void BathroomDryerController::PlayTakePhrase() {
  for (const auto& wash : Washes())
    if (wash->State() == FillState::Dirty && wash->IsEnabled())
      SayIn(_hintController.get(), wash->TidTakeFiller(), Current());
}

// ---- wash -------------------------------------------------------------------------------------

std::shared_ptr<BathroomWashController> BathroomWashController::Create(
    Platform::Ref<BathroomWashActivityHierarchy> hierarchy,
    std::shared_ptr<BathroomHintController> hintController,
    std::shared_ptr<AvatarController> avatar, std::shared_ptr<BathroomDryerController> dryer,
    std::shared_ptr<BathroomShowerController> showerController,
    Platform::Ref<BathroomDescription> bathroomDescription) {
  auto wash = std::make_shared<BathroomWashController>(
      std::move(hierarchy), std::move(hintController), std::move(avatar), std::move(dryer),
      std::move(showerController), std::move(bathroomDescription));
  // Must follow make_shared: Attach hands shared_from_this to the towel, which would throw inside
  // the constructor.
  wash->Attach();
  return wash;
}

BathroomWashController::BathroomWashController(
    Platform::Ref<BathroomWashActivityHierarchy> hierarchy,
    std::shared_ptr<BathroomHintController> hintController,
    std::shared_ptr<AvatarController> avatar, std::shared_ptr<BathroomDryerController> dryer,
    std::shared_ptr<BathroomShowerController> showerController,
    Platform::Ref<BathroomDescription> bathroomDescription)
    : _hierarchy(std::move(hierarchy)),
      _hintController(std::move(hintController)),
      _dryer(std::move(dryer)),
      _description(std::move(bathroomDescription)),
      _shower(std::move(showerController)),
      _avatar(std::move(avatar)) {}

// The subscriptions capture a bare this, so they have to be gone before the members are destroyed.
BathroomWashController::~BathroomWashController() { Dispose(); }

void BathroomWashController::Attach() {
  if (_description) {
    _foamFillPercentage = _description->FoamCompletePercentage;
    _towelFillPercentage = _description->TowelDryPercentage;
    _takeTimeout = _description->HintAfterTakeDelaySec;
  }
  _avatarMask = WordvaleGameState::AvatarLayerMask();
  _proxy = Bathroom::LayerService<EngineEventProxy>();
  // Subscribed before the hierarchy is checked, so Update can run on a wash that has no spawners.
  if (_proxy) _subscriptions.push_back(_proxy->Updated().Subscribe([this] { Update(); }));

  if (!_hierarchy) {
    Quarn::LogUtil::LogError("BathroomWashController: no wash hierarchy; it counts as dry");
    // Counting as Dry turns off the hint and makes the tool handlers return at once.
    _state = FillState::Dry;
    return;
  }
  // Comes before the towel's wiring and CheckState, which both depend on the number of body blocks
  // counted here.
  BuildGrid();
  const auto& h = *_hierarchy;
  _foamSpawnController = std::make_unique<FoamParticlesSpawnController>(
      _fillBlocks, FillState::Foamed, h.FoamParticleSystem, FoamRate);
  _wetSpawnController = std::make_unique<WetParticlesSpawnController>(
      _fillBlocks, FillState::Wet, h.DropsParticleSystem, WetRate);
  // Turns off the systems' own emission over time; the particles come from the spawners' Emit
  // calls, placed on marked blocks.
  for (const auto& system : {h.FoamParticleSystem, h.DropsParticleSystem})
    if (system) system->Emission().SetRateOverTimeMultiplier(0);

  if (_shower) {
    _subscriptions.push_back(
        _shower->BeginDragWithoutFlow().Subscribe([this] { ShowerDraggedWithoutWater(); }));
    _subscriptions.push_back(_shower->Flow().Subscribe(
        [this](const BathroomShowerFlowState& flow) { HandleFlow(flow); }));
  }

  // Created without a hint controller; the pointer handlers below connect it to this wash's own.
  _foamFiller = BathroomFillerController::Create(h.FoamFiller, nullptr);
  auto& foam = *_foamFiller;
  _subscriptions.push_back(foam.PointerDown.Subscribe([this] {
    if (_hintController) _hintController->StopHint();
  }));
  _subscriptions.push_back(foam.Clicked.Subscribe([this] {
    SayIn(_hintController.get(), WordOf(ItemOf(_foamFiller)), LocalizatorWQK::RoboEnglish(), 0.5f);
  }));
  _subscriptions.push_back(foam.PointerUp.Subscribe([this] {
    if (_hintController) _hintController->ScheduleHint();
  }));
  _subscriptions.push_back(foam.BeginDrag.Subscribe([this] { StartDragSession(); }));
  _subscriptions.push_back(foam.Fill.Subscribe([this](Args& args) { Foam(args); }));
  _subscriptions.push_back(foam.EndDrag.Subscribe([this] { FoamEndDrag(); }));
  _subscriptions.push_back(foam.TryDragNotDraggable.Subscribe([this] {
    if (_hintController) _hintController->PlayHint();
  }));
  foam.SetDraggable(h.Enabled());
  _subscriptions.push_back(_hierarchy->EnabledChanged().Subscribe([this](bool enabled) {
    if (_foamFiller) _foamFiller->SetDraggable(enabled);
  }));

  if (_dryer) {
    _subscriptions.push_back(_dryer->BeginDrag.Subscribe([this] { StartDragSession(); }));
    _subscriptions.push_back(_dryer->Fill.Subscribe([this](Args& args) { Dry(args); }));
    _subscriptions.push_back(
        _dryer->TryDragNotDraggable.Subscribe([this] { TowelNotDraggable(); }));
    // The towel stays locked until BecameWet finds the whole group wet.
    _dryer->SetDraggable(false);
    // A wash without a body takes no part in the towel's group.
    if (_enabledBlocksCount > 0) _dryer->Assign(shared_from_this());
  }
  // Nothing is foamed or wet yet, so this first check sets both spawners to zero and stops a
  // system that was already playing.
  CheckState();
}

// Lays AreaColumns by AreaRows blocks over the zone's bounds, stored column first, and counts
// those on the body. That count is the denominator of the fractions in CheckState.
void BathroomWashController::BuildGrid() {
  _fillBlocks.Blocks.assign(AreaColumns, std::vector<FillBlock>(AreaRows));
  if (!_hierarchy->Zone) {
    Quarn::LogUtil::LogError("BathroomWashController: the wash " + _hierarchy->Name() +
                             " has no zone; it counts as dry");
    _state = FillState::Dry;
    return;
  }
  const Platform::Bounds bounds = _hierarchy->Zone->Bounds();
  const Vector3 size = bounds.Size();
  const Vector3 center = bounds.Center();
  _fillBlocks.BlockSize = {size.x / AreaColumns, size.y / AreaRows};
  // The lower left corner of the bounds is the point of block (0, 0), so the last column's point
  // lies one block short of the right edge.
  _fillBlocks.BlockOffset = {center.x - size.x / 2, center.y - size.y / 2};
  _enabledBlocksCount = 0;
  for (int y = 0; y < AreaRows; ++y)
    for (int x = 0; x < AreaColumns; ++x) {
      const Vector2 point(
          _fillBlocks.BlockOffset.x + static_cast<float>(x) * _fillBlocks.BlockSize.x,
          _fillBlocks.BlockOffset.y + static_cast<float>(y) * _fillBlocks.BlockSize.y);
      FillBlock& block =
          _fillBlocks.Blocks[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
      // A point off the avatar gives a Disabled block, which the foam and the towel skip and which
      // is left out of the body count.
      block.FillState = Platform::Physics2D::OverlapPoint(point, _avatarMask) ? FillState::Dirty
                                                                              : FillState::Disabled;
      block.Color = kBlank;
      if (block.FillState == FillState::Dirty) ++_enabledBlocksCount;
    }
  if (_enabledBlocksCount == 0) {
    // Every fraction of the body would be undefined: nothing to wash.
    Quarn::LogUtil::LogError("BathroomWashController: the wash zone of " + _hierarchy->Name() +
                             " (" + bounds.ToString() +
                             ") covers no body block on the avatar layer (mask " +
                             std::to_string(_avatarMask) + "); it counts as dry");
    _state = FillState::Dry;
  }
}

bool BathroomWashController::IsEnabled() const { return _hierarchy && _hierarchy->Enabled(); }

// Returns a reference into the item description, or to a static empty string without one, so it
// does not dangle when the local handle goes.
const std::string& BathroomWashController::TidTakeFiller() const {
  static const std::string none;
  const auto item = ItemOf(_foamFiller);
  return item ? item->TakeTid : none;
}

App::Wordvale::DirtyParts BathroomWashController::DirtyParts() const {
  return _hierarchy ? _hierarchy->DirtyParts : App::Wordvale::DirtyParts::Unknown;
}

void BathroomWashController::HighlightFoamFiller() {
  if (IsEnabled() && _foamFiller) _foamFiller->Highlight(-1);
}

void BathroomWashController::Say(const std::string& tid) {
  SayIn(_hintController.get(), tid, Current());
}

// Runs at the start of a foam or a towel drag; both tools share this one set of session fields.
void BathroomWashController::StartDragSession() {
  _fillSessionStartTime = Platform::Time::Time();
  _filledThisSession = false;
  _fillExpiredPlayed = false;
}

// Not a timer: it is polled from the fill events, so the use phrase can come only while the tool
// is reporting. It is said once a drag, and not at all once a block was worked on. With a timeout
// of 3 and a drag begun at 10, a fill at 13 is silent and one at 13.1 speaks.
void BathroomWashController::TakeTimeout(const Platform::Ref<BathroomLevelItemDescription>& item) {
  if (_filledThisSession || _fillExpiredPlayed) return;
  if (Platform::Time::Time() - _fillSessionStartTime <= _takeTimeout) return;
  _fillExpiredPlayed = true;
  Say(UseOf(item));
}

// Covers two by two blocks, since BlockOf names the nearest grid point: for block (5, 7) these are
// columns 4 and 5 and rows 6 and 7.
void BathroomWashController::Foam(Args& args) {
  if (_state == FillState::Dry) return;
  const Vector2Int at = _fillBlocks.BlockOf(args.Position);
  // Kept after the stroke because CheckState paints the remaining dirty blocks with it when the
  // wash becomes Foamed.
  _lastFoamColor = Color(args.Color);
  for (int x = at.x - 1; x <= at.x; ++x)
    for (int y = at.y - 1; y <= at.y; ++y) {
      if (!_fillBlocks.Contains(x, y)) continue;
      FillBlock& block =
          _fillBlocks.Blocks[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
      if (block.FillState == FillState::Disabled) continue;
      block.FillState = FillState::Foamed;
      block.Color = _lastFoamColor;
      args.Used = true;
      _filledThisSession = true;
    }
  CheckState();
  // Comes after the loop, so a stroke that has just foamed a block already silences the phrase.
  TakeTimeout(ItemOf(_foamFiller));
}

// Speaks only if this drag left some foam but not enough; past the threshold CheckState has
// already moved the state to Foamed.
void BathroomWashController::FoamEndDrag() {
  if (_state == FillState::Dirty && _filledThisSession && _hierarchy)
    Say(_hierarchy->NotFoamedYetTid);
}

// Covers eight columns by twelve rows around the point: for block (10, 10) these are columns 6 to
// 13 and rows 4 to 15.
void BathroomWashController::Dry(Args& args) {
  if (_state == FillState::Dry) return;
  const Vector2Int at = _fillBlocks.BlockOf(args.Position);
  for (int x = at.x - 4; x <= at.x + 3; ++x)
    for (int y = at.y - 6; y <= at.y + 5; ++y) {
      if (!_fillBlocks.Contains(x, y)) continue;
      FillBlock& block =
          _fillBlocks.Blocks[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
      if (block.FillState == FillState::Disabled) continue;
      // Wiping foam off does not dry the skin: the block is dirty again, the whole wash falls back
      // to Dirty and the foam tool loses its mark, so foaming has to be repeated.
      if (block.FillState == FillState::Foamed) {
        block.FillState = FillState::Dirty;
        _state = FillState::Dirty;
        if (_foamFiller) _foamFiller->SetChecked(false);
      } else {
        block.FillState = FillState::Dry;
      }
      // Restores the full alpha, so the block can be worn down afresh by a later rinse.
      block.Color = kBlank;
      args.Used = true;
      _filledThisSession = true;
    }
  CheckState();
  TakeTimeout(_dryer && _dryer->Hierarchy() ? _dryer->Hierarchy()->ItemDescription : nullptr);
}

// With the shower on it says how to use it; otherwise it pulses the lambs and asks for the shower
// to be taken.
void BathroomWashController::SayShowerPhrase() {
  const auto item = _shower ? _shower->ShowerItem() : nullptr;
  if (_shower && _shower->Enabled()) {
    Say(UseOf(item));
  } else {
    if (_shower) _shower->HighlightLambs();
    Say(TakeOf(item));
  }
}

// Dirty washes come first, because the shower phrase makes sense only when all are foamed. A group
// mixed of Foamed and Wet gets no answer.
void BathroomWashController::TowelNotDraggable() {
  if (!_dryer) return;
  if (_dryer->IsAnyWashControllerInState(FillState::Dirty))
    _dryer->HighlightAndPlayTakePhrase();
  else if (_dryer->IsAllWashControllerInState(FillState::Foamed))
    SayShowerPhrase();
}

void BathroomWashController::ShowerDraggedWithoutWater() {
  if (_dryer && _dryer->IsAnyWashControllerInState(FillState::Foamed) && _shower)
    _shower->HighlightLambs();
}

// Runs for each flow report of the shower and wears down block alphas from the top row downwards;
// a block whose alpha is used up turns Wet.
void BathroomWashController::HandleFlow(const BathroomShowerFlowState& flow) {
  if (_state == FillState::Dry && _enabledBlocksCount == 0) return;
  if (flow.Volume < 0.01f) {
    // Treating a trickle as off re-arms the flag, so the next real flow counts as a new start.
    _flowBiggerZero = false;
    return;
  }
  if (!_flowBiggerZero) {
    _flowBiggerZero = true;
    // Pulses the foam tool once per start of the water, not with each report.
    if (_state == FillState::Dirty && _foamFiller) _foamFiller->Highlight(-1);
  }
  const float h = flow.Volume * 25 * Platform::Time::DeltaTime();
  // Only the column is used, so the y passed in does not matter.
  const int first = _fillBlocks.BlockOf({flow.RootPosition.x - flow.Radius, 0}).x;
  const int last = _fillBlocks.BlockOf({flow.RootPosition.x + flow.Radius, 0}).x;
  std::vector<Vector2Int> touched;
  for (int x = std::max(first, 0); x <= std::min(last, AreaColumns - 1); ++x) {
    float amount = h;
    // Each block reached takes half as much as the one above, and the column ends below h / 32, so
    // at most six blocks are worn per report while h is above zero. With volume 1 and a 0.02 s
    // frame h is 0.5, and the blocks lose 0.5, 0.25, 0.125 and so on.
    for (int y = AreaRows - 1; y >= 0 && amount >= h / 32; --y) {
      FillBlock& block =
          _fillBlocks.Blocks[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
      // Wet blocks are passed without halving the amount, so the full force moves down as the
      // upper blocks clear.
      if (block.FillState == FillState::Wet) continue;
      block.Color.a = std::max(0.0f, block.Color.a - amount);
      if (block.Color.a <= 0.001f) block.FillState = FillState::Wet;
      touched.emplace_back(x, y);
      amount /= 2;
    }
  }
  PushFoam(touched);
  CheckState();
}

// Drags down the foam particles within two blocks of a block the water has just worn.
void BathroomWashController::PushFoam(const std::vector<Vector2Int>& touched) {
  const auto& ps = _hierarchy->FoamParticleSystem;
  if (!ps || touched.empty() || ps->ParticleCount() == 0) return;
  std::vector<Platform::Particle> particles = ps->GetParticles();
  const float push = -4 * Platform::Time::DeltaTime();
  for (Platform::Particle& particle : particles) {
    const Vector2Int at = _fillBlocks.BlockOf({particle.position.x, particle.position.y});
    for (const Vector2Int& block : touched)
      if (std::abs(block.x - at.x) <= 2 && std::abs(block.y - at.y) <= 2) {
        particle.velocity.y += push;
        // One push per particle and report, however many touched blocks are near; with a 0.02 s
        // frame that is -0.08.
        break;
      }
  }
  // The loop changed a local list, so it takes effect only once written back.
  ps->SetParticles(particles);
}

// Recounts from scratch, so callers may change blocks freely as long as they call this afterwards.
// Without body blocks it returns at once, which avoids dividing by zero and, without a hierarchy,
// touching spawners that do not exist.
void BathroomWashController::CheckState() {
  if (_enabledBlocksCount == 0) return;
  _wetBlockCount = 0;
  _foamedBlocksCount = 0;
  for (const auto& column : _fillBlocks.Blocks)
    for (const FillBlock& block : column) {
      if (block.FillState == FillState::Wet) ++_wetBlockCount;
      if (block.FillState == FillState::Foamed) ++_foamedBlocksCount;
    }
  _foamSpawnController->SetBlockCounts(_foamedBlocksCount);
  _wetSpawnController->SetBlockCounts(_wetBlockCount);
  const float body = static_cast<float>(_enabledBlocksCount);
  // Disabled as the from state means all blocks except the Disabled ones, which stay untouched; a
  // null color leaves the colors alone.
  auto every = [this](FillState from, FillState to, const Color* color) {
    for (auto& column : _fillBlocks.Blocks)
      for (FillBlock& block : column)
        if (block.FillState != FillState::Disabled &&
            (from == FillState::Disabled || block.FillState == from)) {
          block.FillState = to;
          if (color) block.Color = *color;
        }
  };
  // One step a check: the counts are those of the blocks before it.
  if (_state == FillState::Dirty && _foamedBlocksCount > 0 &&
      static_cast<float>(_foamedBlocksCount) / body > _foamFillPercentage) {
    // The state changes before BecameFoamed, whose group queries read it. The threshold must be
    // exceeded: of 200 body blocks at 0.5, 100 foamed ones are not enough and 101 are.
    _state = FillState::Foamed;
    if (_foamFiller) _foamFiller->SetChecked(true);
    for (auto& column : _fillBlocks.Blocks)
      for (FillBlock& block : column)
        if (block.FillState == FillState::Dirty) {
          block.FillState = FillState::Foamed;
          block.Color = _lastFoamColor;
          ++_foamedBlocksCount;
        }
    // Reported again because the loop above has just foamed the remaining dirty blocks.
    _foamSpawnController->SetBlockCounts(_foamedBlocksCount);
    _hierarchy->OnFoamed.Invoke();
    BecameFoamed();
  } else if (_state == FillState::Foamed && static_cast<float>(_foamedBlocksCount) / body < 0.1f) {
    // The last foam need not be hit exactly: with 200 body blocks, 19 foamed ones are few enough
    // and the rest turn Wet by themselves.
    every(FillState::Disabled, FillState::Wet, nullptr);
    _foamedBlocksCount = 0;
    _state = FillState::Wet;
    BecameWet();
  } else if (_state == FillState::Wet &&
             static_cast<float>(_wetBlockCount) / body < _towelFillPercentage) {
    // The towel's threshold is the share still wet, not the share dried: at 0.2 and 200 body
    // blocks, 39 wet ones finish the wash and 40 do not.
    every(FillState::Disabled, FillState::Dry, nullptr);
    _wetBlockCount = 0;
    _wetSpawnController->SetBlockCounts(0);
    _state = FillState::Dry;
    BecameDry();
    _hierarchy->Completed.Invoke();
  }
}

// The shower is allowed only by the wash that completes the group; an earlier one asks for the
// foam tools of those still dirty.
void BathroomWashController::BecameFoamed() {
  if (_state == FillState::Foamed && _avatar) _avatar->SetDirtyBody(false, 0.5f, DirtyParts());
  if (_dryer && _dryer->IsAllWashControllerInState(FillState::Foamed)) {
    Say(_hierarchy->LetsWashOffFoamTid);
    if (_shower) _shower->SetAllowEnable(true);
  } else if (_dryer) {
    _dryer->PlayTakePhrase();
  }
  if (_hintController) _hintController->ScheduleHint();
}

// The last wash of the group to get wet unlocks the towel and stops the shower; OnWet is invoked
// for each wash.
void BathroomWashController::BecameWet() {
  if (_dryer && _dryer->IsAllWashControllerInState(FillState::Wet)) {
    _dryer->SetDraggable(true);
    Say(UseOf(_dryer->Hierarchy() ? _dryer->Hierarchy()->ItemDescription : nullptr));
    if (_shower) _shower->StopAndCheck();
  }
  _hierarchy->OnWet.Invoke();
  if (_hintController) _hintController->ScheduleHint();
}

// Only the last wash of the group to dry marks the towel and raises _completed, whereas the
// hierarchy's Completed is invoked by CheckState for each wash.
void BathroomWashController::BecameDry() {
  if (_dryer && _dryer->IsAllWashControllerInState(FillState::Dry)) {
    _dryer->SetChecked(true);
    _completed.Raise();
  }
}

// A true result does not guarantee that PlayHint plays something: it still returns false without a
// towel or while the group is split between later states.
bool BathroomWashController::HasHint() const { return IsEnabled() && _state != FillState::Dry; }

// Hints at the step the whole group is at, not just this wash: foam while one is dirty, then the
// shower, then the towel.
bool BathroomWashController::PlayHint() {
  if (!IsEnabled() || _state == FillState::Dry || !_dryer) return false;
  if (_dryer->IsAnyWashControllerInState(FillState::Dirty)) {
    _dryer->HighlightAndPlayTakePhrase();
  } else if (_dryer->IsAllWashControllerInState(FillState::Foamed)) {
    SayShowerPhrase();
  } else if (_dryer->IsAllWashControllerInState(FillState::Wet)) {
    Say(TakeOf(_dryer->Hierarchy() ? _dryer->Hierarchy()->ItemDescription : nullptr));
    _dryer->Highlight(-1);
  } else {
    return false;
  }
  return true;
}

void BathroomWashController::Update() {
  const float dt = Platform::Time::DeltaTime();
  if (_foamSpawnController) _foamSpawnController->Update(dt);
  if (_wetSpawnController) _wetSpawnController->Update(dt);
}

void BathroomWashController::Dispose() {
  if (_disposed) return;
  _disposed = true;
  // The subscriptions go first, so nothing that happens while the tools are disposed can call back
  // into this wash.
  for (Base::Subscription& subscription : _subscriptions) subscription.Dispose();
  _subscriptions.clear();
  if (_foamFiller) _foamFiller->Dispose();
  if (_dryer) _dryer->Dispose();
}

}  // namespace Velmoor::App::Wordvale

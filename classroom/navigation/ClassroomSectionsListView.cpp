/*
 * Builds the strip of section items, lays it out as a bounded row or an endless ring, and drives
 * the camera that looks at it. Init runs its steps in a fixed order, because the number of copies
 * needs the count of real items, and both the camera bounds and the ring layout need the items
 * already created. A tap travels from an item through OnItemClicked to the action given to Init.
 * The camera moves and the tutor hand's hiding run on tweens whose callbacks test the view before
 * touching it, and Dispose kills both tweens.
 */
#include "classroom/navigation/ClassroomSectionsListView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "classroom/navigation/ClassroomSectionListItem.h"
#include "classroom/navigation/ClassroomSectionMapConfig.h"
#include "classroom/navigation/ClassroomSectionsListNeighbours.h"
#include "framework/engine/scene/DraggableCamera.h"
#include "framework/engine/scene/HorizontalTileGenerator.h"
#include "framework/engine/scene/ParallaxLayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Classroom {

namespace {

// Seconds the camera takes to reach an item before its unlock animation starts.
constexpr float ListUnlockFocusTime = 0.5f;
constexpr float ListTutorHandHideDelay = 1.0f;

}  // namespace

// Defined here rather than in the header, which only forward-declares the item and camera types
// its members refer to.
ClassroomSectionsListView::ClassroomSectionsListView() = default;
ClassroomSectionsListView::~ClassroomSectionsListView() = default;

// The neighbours are not kept by the view; they only pass through CreateItems and AddItem to each
// item's Init.
void ClassroomSectionsListView::Init(std::shared_ptr<ClassroomSectionsListData> sectionData,
                                     ItemSelectedAction onItemSelectedAction,
                                     CheckProgress checkProgress,
                                     std::shared_ptr<IClassroomSectionsListNeighbours> neighbours) {
  _sectionData = std::move(sectionData);
  _onItemSelectedAction = std::move(onItemSelectedAction);
  _checkProgress = std::move(checkProgress);
  InitBackground();
  // Must come before CreateItems, which reads _realItemsCount to decide how many copies a ring
  // needs.
  CountRealItems();
  CreateItems(neighbours);
  SetCameraBounds();
  // The first layout assumes camera x 0. If the camera really starts a slot or more away, the next
  // LateUpdate lays the ring out again.
  if (_cicled) UpdateRingLayout(0.0f);
}

// Without a holder or a draggable camera the background is left uninitialised and the rest of Init
// still runs.
void ClassroomSectionsListView::InitBackground() {
  if (!_backgroundHolder || !_draggableCamera) return;
  const Platform::Ref<Platform::Camera> camera = _draggableCamera->Camera();
  using Zorbit::Components::ParallaxLayerComponent;
  for (const auto& layer : _backgroundHolder->GetComponentsInChildren<ParallaxLayerComponent>(true))
    layer->Init(camera);
  using Lib::TileGenerator::GameObjectHorizontalTileGenerator;
  using Lib::TileGenerator::SceneHorizontalTileGenerator;
  for (const auto& generator :
       _backgroundHolder->GetComponentsInChildren<GameObjectHorizontalTileGenerator>(true))
    generator->Init(camera);
  for (const auto& generator :
       _backgroundHolder->GetComponentsInChildren<SceneHorizontalTileGenerator>(true))
    generator->Init(camera);
}

// Counts one per block for a configured section and one for a section without configuration. A
// positive result is cached in _realItemsCount and returned from then on; zero is not stored, so a
// later call counts again.
int ClassroomSectionsListView::CountRealItems() {
  if (_realItemsCount >= 1 || !_sectionData) return _realItemsCount;
  int count = 0;
  for (const auto& section : _sectionData->Sections) {
    if (!section) continue;
    count += section->Config ? static_cast<int>(section->Config->Blocks.size()) : 1;
  }
  if (count >= 1) _realItemsCount = count;
  return count;
}

// Rounds the division up with integers: a minimum of 10 with 4 real items gives (10 + 4 - 1) / 4 =
// 3 copies, 12 items in all. A minimum of 3 gives 1, raised to 2 so that the ring has items for
// both sides of the camera. The check for fewer than one real item also prevents a division by
// zero.
int ClassroomSectionsListView::CopiesCount(bool cicled, int minItemsCount, int realItemsCount) {
  if (!cicled) return 1;
  if (realItemsCount < 1) return 2;
  const int copies = (minItemsCount + realItemsCount - 1) / realItemsCount;
  return std::max(copies, 2);
}

// The copies form the outer loop, so the order is A B C A B C and item i shows the same content as
// item i + _realItemsCount. UpdateRingLayout relies on this when it shifts items by whole periods.
void ClassroomSectionsListView::CreateItems(
    const std::shared_ptr<IClassroomSectionsListNeighbours>& neighbours) {
  if (!_sectionData) return;
  const int copies = CopiesCount(_cicled, _minItemsCount, _realItemsCount);
  for (int copy = 0; copy < copies; ++copy) {
    for (const auto& section : _sectionData->Sections) {
      if (!section) continue;
      if (!section->Config) {
        // A section without configuration has no block to supply a prefab, so one is picked by
        // comparing its object name with the section's Type. Renaming such a prefab makes the
        // section drop out of the list without any message.
        const auto prefab = std::find_if(
            _itemPrefabs.begin(), _itemPrefabs.end(),
            [&](const auto& p) { return p && p->GameObject()->Name() == section->Type; });
        if (prefab != _itemPrefabs.end()) AddItem(*prefab, section, std::nullopt, neighbours);
        continue;
      }
      for (const auto& block : section->Config->Blocks) {
        if (!block) continue;
        const auto config = section->Config->GetBlock(block->Data.Id);
        if (config && config->ListItem)
          AddItem(config->ListItem, section, block->Data.Id, neighbours);
      }
    }
  }
}

void ClassroomSectionsListView::AddItem(
    const Platform::Ref<ClassroomSectionListItem>& prefab,
    const std::shared_ptr<SectionData>& section, const std::optional<std::string>& blockId,
    const std::shared_ptr<IClassroomSectionsListNeighbours>& neighbours) {
  const Platform::Ref<ClassroomSectionListItem> item =
      Platform::Object::Instantiate(prefab, Transform());
  const Platform::Ref<ClassroomSectionsListView> self(this);
  item->Init(
      _draggableCamera, section, blockId,
      [self](const std::shared_ptr<SectionData>& data, const std::optional<std::string>& block) {
        if (self) self->OnItemClicked(data, block);
      },
      _checkProgress, neighbours);
  // The place comes from the prefab's own _pos, not from the order of creation: _pos 3 with a
  // delta of 10 gives x 30. In a ring this x is only provisional, since UpdateRingLayout
  // overwrites it.
  item->Transform()->SetLocalPosition(
      Platform::Vector3(_itemsDelta * static_cast<float>(prefab->_pos), 0.0f, 0.0f));
  _items.push_back(item);
}

// Sections marked ComingSoon stay visible, but their taps end here and never reach the owner.
void ClassroomSectionsListView::OnItemClicked(const std::shared_ptr<SectionData>& section,
                                              const std::optional<std::string>& blockId) {
  if (!section || section->ComingSoon) return;
  if (_onItemSelectedAction) _onItemSelectedAction(section, blockId);
}

void ClassroomSectionsListView::SetCameraBounds() {
  if (!_boundedCamera) return;
  // A ring has no ends, so the limiting component is switched off instead of being given bounds.
  if (_cicled) {
    _boundedCamera->SetEnabled(false);
    return;
  }
  const Platform::Ref<Platform::Camera> camera =
      _draggableCamera ? _draggableCamera->Camera() : Platform::Ref<Platform::Camera>{};
  const float halfWidth = camera ? camera->OrthographicSize() * camera->Aspect() : 0.0f;
  // Takes the last created item as the right end of the row, so the prefabs' _pos values have to
  // grow in creation order.
  const float last = _items.empty() ? 0.0f : _items.back()->Transform()->LocalPosition().x;
  Platform::Bounds bounds = _boundedCamera->CameraBounds;
  // The bounds cover the span from 0 to the last item, plus half a screen and 1 unit at each end.
  // With the last item at 30 and a half width of 8, the centre is 15 and the extent 24, so they
  // run from -9 to 39.
  bounds.SetCenter(Platform::Vector3(last / 2.0f, 0.0f, 0.0f));
  bounds.SetExtents(Platform::Vector3(halfWidth + last / 2.0f + 1.0f, bounds.Extents().y, 0.0f));
  _boundedCamera->CameraBounds = bounds;
}

// Example with 8 items, 4 of them real, delta 10 and camera x 57: period 40, base 40, offset 1, b
// 5. Items 0 to 4 go to 40 through 80 and items 5 to 7 to 10 through 30, so the strip surrounds
// the camera.
void ClassroomSectionsListView::UpdateRingLayout(float cameraX) {
  const int n = static_cast<int>(_items.size());
  const int r = _realItemsCount;
  _lastChangePositionX = cameraX;
  // Written as a negated comparison so that a NaN delta is rejected together with zero and
  // negative ones, before the divisions below.
  if (n == 0 || r < 1 || !(_itemsDelta > 0.0f)) return;
  const float period = _itemsDelta * static_cast<float>(r);
  // Truncation goes toward zero, so left of the origin both base and offset are zero or negative:
  // camera x -57 gives base -40 and offset -1 in the example above.
  const float base = period * std::trunc(cameraX / period);
  const int offset = static_cast<int>(std::trunc((cameraX - base) / _itemsDelta));
  // Items before b are laid rightward from base, the rest leftward of it. While n is at least
  // twice r the sum already lies between 1 and n - 1.
  const int b = std::clamp(offset + n / 2, 0, n);
  for (int i = 0; i < n; ++i) {
    const float x = i < b ? base + static_cast<float>(i) * _itemsDelta
                          : base - static_cast<float>(n - i) * _itemsDelta;
    const auto transform = _items[static_cast<std::size_t>(i)]->Transform();
    const Platform::Vector3 position = transform->LocalPosition();
    transform->SetLocalPosition(Platform::Vector3(x, position.y, position.z));
  }
}

float ClassroomSectionsListView::CameraX() const {
  return _draggableCamera ? _draggableCamera->Transform()->Position().x : 0.0f;
}

void ClassroomSectionsListView::LateUpdate() {
  if (!_cicled) return;
  const float x = CameraX();
  // Waiting for a whole slot of travel avoids moving every item on every frame; the distance is
  // measured from the camera x of the last layout.
  if (std::abs(x - _lastChangePositionX) >= _itemsDelta) UpdateRingLayout(x);
}

// The block must match exactly, so asking with no block does not find an item that has one.
// FocusOnItem by id is looser and then accepts any block of the section.
Platform::Ref<ClassroomSectionListItem> ClassroomSectionsListView::GetItem(
    const std::string& sectionId, const std::optional<std::string>& blockId) const {
  for (const auto& item : _items)
    if (item && item->Data() && item->Data()->Id == sectionId && item->BlockId() == blockId)
      return item;
  return {};
}

// When nothing matches, the camera stays where it is and onComplete is not called.
void ClassroomSectionsListView::FocusOnItem(const std::string& id,
                                            const std::optional<std::string>& blockId, float time,
                                            ItemAction onComplete) {
  for (const auto& item : _items) {
    if (!item || !item->Data() || item->Data()->Id != id) continue;
    if (blockId && item->BlockId() != blockId) continue;
    FocusOnItem(item, time, std::move(onComplete));
    return;
  }
}

void ClassroomSectionsListView::FocusOnItem(const Platform::Ref<ClassroomSectionListItem>& item,
                                            float time, ItemAction onComplete) {
  if (!item || !_draggableCamera) return;
  _draggableCamera->LockCamera();
  // An earlier move must end before the new one starts, or two tweens would pull the camera's x at
  // once.
  _focusTween.Kill();
  const Platform::Ref<ClassroomSectionsListView> self(this);
  _focusTween =
      Platform::Tweens::MoveX(_draggableCamera->Transform(), item->Transform()->Position().x, time)
          .OnComplete([self, item, onComplete = std::move(onComplete)] {
            if (!self) return;
            if (self->_draggableCamera) self->_draggableCamera->UnlockCamera();
            if (onComplete) onComplete(item);
          });
}

// Matches by Type, not by Id as GetItem does, so sections sharing a Type get the state of
// whichever item was created first.
ClassroomSectionListItemState::State ClassroomSectionsListView::GetItemState(
    const SectionData& sectionData) const {
  for (const auto& item : _items)
    if (item && item->Data() && item->Data()->Type == sectionData.Type) return item->GetState();
  return ClassroomSectionListItemState::State::CommingSoon;
}

void ClassroomSectionsListView::StartDownloadItem(const SectionData& sectionData) {
  // A copy: an item's update may reach back into the list.
  const auto items = _items;
  // Does not stop at the first match, because in a ring each copy of the section shows its own
  // download state.
  for (const auto& item : items)
    if (item && item->Data() && item->Data()->Type == sectionData.Type) item->UpdateDownloadState();
}

// Three steps in sequence: the camera travels to the item, the item plays its animation, then
// onComplete runs and the camera is released. If the item is not found, none of this happens and
// onComplete is not called.
void ClassroomSectionsListView::ShowUnlockAnimation(const std::string& sectionId,
                                                    const std::optional<std::string>& blockId,
                                                    Base::Action<> onComplete) {
  const auto item = GetItem(sectionId, blockId);
  if (!item || !_draggableCamera) return;
  _draggableCamera->LockCamera();
  const Platform::Ref<ClassroomSectionsListView> self(this);
  FocusOnItem(item, ListUnlockFocusTime,
              [self, onComplete = std::move(onComplete)](
                  const Platform::Ref<ClassroomSectionListItem>& focused) {
                if (!self || !focused) return;
                // The arrival unlocks the camera; it stays still until the lock has faded.
                if (self->_draggableCamera) self->_draggableCamera->LockCamera();
                focused->ShowUnlockAnimation([self, onComplete] {
                  if (onComplete) onComplete();
                  if (self && self->_draggableCamera) self->_draggableCamera->UnlockCamera();
                });
              });
}

void ClassroomSectionsListView::ShowTutorHand(const Platform::Vector3& position, bool withEffects,
                                              float time) {
  // Cancels the hiding left over from an earlier call, which would otherwise take away the hand
  // just placed.
  _tutorHideTween.Kill();
  if (_tutorHand) {
    _tutorHand->SetActive(true);
    _tutorHand->Transform()->SetPosition(position);
  }
  if (withEffects && _screenFX) {
    _screenFX->SetActive(true);
    _screenFX->Transform()->SetPosition(position);
  }
  if (time <= 0.0f) return;
  const Platform::Ref<ClassroomSectionsListView> self(this);
  _tutorHideTween = Platform::Tweens::DelayedCall(ListTutorHandHideDelay, [self] {
    if (!self) return;
    if (self->_tutorHand) self->_tutorHand->SetActive(false);
    if (self->_screenFX) self->_screenFX->SetActive(false);
  });
}

void ClassroomSectionsListView::SetDragEnabled(bool enabled) {
  if (_draggableCamera) _draggableCamera->SetEnabled(enabled);
}

// Also reached from OnDestroy, so it can run twice on one view. It leaves the items and the
// section data in place.
void ClassroomSectionsListView::Dispose() {
  _tutorHideTween.Kill();
  _focusTween.Kill();
  for (const auto& item : _items)
    if (item) item->StopDownloadProgressTween();
}

void ClassroomSectionsListView::OnDestroy() { Dispose(); }

}  // namespace Velmoor::App::Classroom

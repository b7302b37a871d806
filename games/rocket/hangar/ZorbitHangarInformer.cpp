#include "games/rocket/hangar/ZorbitHangarInformer.h"

#include "games/rocket/hangar/ZorbitHangarController.h"
#include "games/rocket/hangar/ZorbitRocketItem.h"

namespace Velmoor::App::Zorbit {

// Bodies follow once the configuration records are in.
void ZorbitHangarInformer::Init() {}
void ZorbitHangarInformer::StopCurrentTutorialSound() {}
void ZorbitHangarInformer::UpdateRocket(bool instantiateParts) { (void)instantiateParts; }
Platform::Ref<ZorbitRocketItem> ZorbitHangarInformer::AddPart(
    const Platform::Ref<Platform::Transform>& parent,
    const Platform::Ref<ZorbitRocketItem>& partTemplate) {
  (void)parent;
  (void)partTemplate;
  return {};
}
Platform::Ref<ZorbitRocketItem> ZorbitHangarInformer::GetFreePartForEditOrCreateNew(
    const Platform::Ref<ZorbitRocketItem>& partTemplate,
    const Platform::Ref<Platform::Transform>& parent) {
  (void)parent;
  (void)partTemplate;
  return {};
}
Platform::Ref<ZorbitRocketItem> ZorbitHangarInformer::GetClickedPart(
    const Platform::PointerEventData& pointerData) {
  (void)pointerData;
  return {};
}
Platform::Ref<ZorbitRocketItem> ZorbitHangarInformer::GetClickedPart(
    const Platform::Vector3& screenPosition) {
  (void)screenPosition;
  return {};
}
void ZorbitHangarInformer::ReleasePart(const Platform::Ref<ZorbitRocketItem>& part) { (void)part; }
void ZorbitHangarInformer::ParkPart(const Platform::Ref<ZorbitRocketItem>& part) { (void)part; }
void ZorbitHangarInformer::ShowAvailableDetails(bool changeSection) { (void)changeSection; }
void ZorbitHangarInformer::StopTweens() {}
void ZorbitHangarInformer::SelectItem(const Platform::Ref<ZorbitRocketItem>& part) { (void)part; }
float ZorbitHangarInformer::GetAngle(std::int32_t index, bool withDelta) const {
  (void)index;
  (void)withDelta;
  return 0.0f;
}
Platform::Vector3 ZorbitHangarInformer::GetItemPosition(float angle) const {
  (void)angle;
  return {};
}
Platform::Vector3 ZorbitHangarInformer::GetItemScale(float angle) {
  (void)angle;
  return {};
}
void ZorbitHangarInformer::SetItemProperties(const Platform::Ref<ZorbitRocketItem>& part,
                                             std::int32_t index) {
  (void)part;
  (void)index;
}
void ZorbitHangarInformer::RotateParts(float angle) { (void)angle; }
void ZorbitHangarInformer::RemoveHologram() {}
void ZorbitHangarInformer::StartRotateParts() {}
std::int32_t ZorbitHangarInformer::FindNearestItem() const { return -1; }
void ZorbitHangarInformer::EndRotateParts() {}
void ZorbitHangarInformer::HideOldParts() {}
std::int32_t ZorbitHangarInformer::StartEditSection() { return 0; }
void ZorbitHangarInformer::RotateRocket(float angle) { (void)angle; }
float ZorbitHangarInformer::RingRadius() const { return OptionsItemsRadius; }
void ZorbitHangarInformer::PlayClip(const Platform::Ref<Platform::AudioClip>& clip) { (void)clip; }
void ZorbitHangarInformer::PlayTutorialLine(
    const Platform::Ref<Quarn::Sound::LocalizedAudioClipSound>& line) {
  (void)line;
}
void ZorbitHangarInformer::OnDestroy() {}
bool ZorbitHangarInformer::IsTutorial() const { return false; }
Platform::Ref<ZorbitRocketItem> ZorbitHangarInformer::FrontEntry(std::int32_t j) const {
  (void)j;
  return {};
}

}  // namespace Velmoor::App::Zorbit

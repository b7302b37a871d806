/*
 * Looks up the authored setting for a joined choice id and puts its skin on the skeleton; a
 * missing skeleton or match changes nothing.
 */
#include "games/bedtime_stories/story/StoryPageSkinChanger.h"

#include "base/Errors.h"
#include "platform/animation/Skeleton.h"
#include "platform/engine/Debug.h"

namespace Velmoor::App::BedtimeStories {

void StoryPageSkinChanger::SetSkin(const std::string& skinId) {
  for (const SkinSettings& setting : _skinsSettings) {
    if (setting.Id != skinId) continue;
    Platform::Skeleton* skeleton = _skeletonMecanim ? _skeletonMecanim->Skeleton() : nullptr;
    if (skeleton == nullptr) return;
    try {
      skeleton->SetSkin(setting.SkinId);
      // Slots keep the attachments of the earlier skin until they are reset to the setup pose.
      skeleton->SetSlotsToSetupPose();
    } catch (const Base::Exception& error) {
      // An authored skin the skeleton lacks leaves the picture as it was.
      Platform::Debug::LogError(std::string("Skin not set: ") + error.what());
    }
    return;
  }
}

}  // namespace Velmoor::App::BedtimeStories

/*
 * Describes the animation types to the reflection registry and connects three file extensions to
 * the code that builds their assets. Registration is a single guarded pass: the modules it depends
 * on come first, then enumerations, value types, assets and components, and the loaders last. Each
 * description ties a public string name to a C++ member through a member pointer, so data refers
 * to the string and the member can be renamed freely. The loaders share one path: raw bytes are
 * viewed as text, parsed into a document, and handed to the asset type's FromJson together with
 * its name and location.
 */
#include "platform/animation/AnimationTypes.h"

#include <string>

#include "base/Json.h"
#include "base/reflection/Builder.h"
#include "platform/PlatformTypes.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/BoneFollower.h"
#include "platform/animation/ClipAnimation.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonAnimator.h"
#include "platform/animation/SkeletonDataAsset.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/animation/detail/DocumentReader.h"
#include "platform/assets/AssetLoaders.h"
#include "platform/assets/Texture2D.h"
#include "platform/ui/UiTypes.h"

namespace Platform {

namespace {

// Views the source's bytes in place without copying, so the result is valid only as long as the
// source's byte buffer is.
std::string_view Text(const AssetSource& source) {
  return {reinterpret_cast<const char*>(source.bytes.data()), source.bytes.size()};
}

// Each loader returns a list of objects, with the asset of the registered type at the front.
// Nothing is caught here, so an exception from parsing or FromJson reaches whoever called the
// loader.
void RegisterLoaders() {
  using Base::Reflection::TypeOf;
  AssetLoaders::Register(".controller", TypeOf<AnimatorController>(), [](const AssetSource& s) {
    auto document = detail::ParseDocument(Text(s), s.location);
    Ref<AnimatorController> controller = AnimatorController::FromJson(document, s.name, s.location);
    // The controller goes first and its clips follow: a controller with two clips gives a list of
    // three objects.
    std::vector<Ref<Object>> assets{controller};
    for (const Ref<AnimationClip>& clip : controller->AnimationClips()) assets.push_back(clip);
    return assets;
  });
  AssetLoaders::Register(".anim", TypeOf<AnimationClip>(), [](const AssetSource& s) {
    auto document = detail::ParseDocument(Text(s), s.location);
    return std::vector<Ref<Object>>{AnimationClip::FromJson(document, s.name, s.location)};
  });
  AssetLoaders::Register(".json", TypeOf<SkeletonDataAsset>(), [](const AssetSource& s) {
    auto document = detail::ParseDocument(Text(s), s.location);
    // The atlas pages are pictures beside the document.
    const auto pages = [&s](std::string_view file) -> Ref<Texture2D> {
      // A source without a sibling loader yields no pictures; the skeleton document is still
      // passed to FromJson, which then gets null for each page it asks for.
      if (!s.loadSibling) return nullptr;
      // One picture file may produce several objects, so the first one that really is a texture is
      // taken.
      for (const Ref<Object>& found : s.loadSibling(file, TypeOf<Texture2D>()))
        if (Ref<Texture2D> texture = found.As<Texture2D>()) return texture;
      return nullptr;
    };
    // The page callback refers to the source by reference, so it may be called only while this
    // loader is running.
    return std::vector<Ref<Object>>{
        SkeletonDataAsset::FromJson(document, s.name, s.location, pages)};
  });
}

}  // namespace

// Order matters: the platform and UI types are registered before the guard, because bases named
// below, such as Object, MonoBehaviour and MaskableGraphic, come from outside this function.
void RegisterAnimationTypes(Base::Reflection::Registry& registry) {
  using namespace Base::Reflection;
  RegisterPlatformTypes(registry);
  RegisterUiTypes(registry);  // the skeleton graphic is one of the UI's graphics
  // The Animator entry stands for the whole batch. If it is found, the module, the types and the
  // loaders are all skipped, so a new type added below needs no guard of its own.
  if (registry.FindType("Platform.Animator") != nullptr) return;
  ModuleBuilder m = registry.AddModule({.fullName = "Platform", .references = {"Base"}});

  m.Enum<AnimatorUpdateMode>("Platform.AnimatorUpdateMode")
      .Value(AnimatorUpdateMode::Normal, "Normal")
      .Value(AnimatorUpdateMode::UnscaledTime, "UnscaledTime");
  m.Enum<AnimatorControllerParameterType>("Platform.AnimatorControllerParameterType")
      .Value(AnimatorControllerParameterType::Float, "Float")
      .Value(AnimatorControllerParameterType::Int, "Int")
      .Value(AnimatorControllerParameterType::Bool, "Bool")
      .Value(AnimatorControllerParameterType::Trigger, "Trigger");
  m.Enum<WrapMode>("Platform.WrapMode")
      .Value(WrapMode::Once, "Once")
      .Value(WrapMode::Loop, "Loop")
      .Value(WrapMode::PingPong, "PingPong")
      .Value(WrapMode::ClampForever, "ClampForever");

  m.Struct<Keyframe>("Platform.Keyframe")
      .Field("time", &Keyframe::time)
      .Field("value", &Keyframe::value)
      .Field("inTangent", &Keyframe::inTangent)
      .Field("outTangent", &Keyframe::outTangent);
  m.Struct<AnimationCurve>("Platform.AnimationCurve").Field("keys", &AnimationCurve::keys_);

  m.Struct<AnimationEvent>("Platform.AnimationEvent")
      .Field("time", &AnimationEvent::time)
      .Field("functionName", &AnimationEvent::functionName)
      .Field("intParameter", &AnimationEvent::intParameter)
      .Field("floatParameter", &AnimationEvent::floatParameter)
      .Field("stringParameter", &AnimationEvent::stringParameter)
      .Field("objectReferenceParameter", &AnimationEvent::objectReferenceParameter);

  // ---- assets ----
  m.Class<AnimationClip>("Platform.AnimationClip").Base<Object>();
  // Marked abstract and given no constructor; AnimatorController below is the concrete type that
  // names it as base.
  m.Class<RuntimeAnimatorController>("Platform.RuntimeAnimatorController")
      .Base<Object>()
      .Abstract();
  m.Class<AnimatorController>("Platform.AnimatorController").Base<RuntimeAnimatorController>();
  m.Class<SkeletonDataAsset>("Platform.SkeletonDataAsset").Base<Object>();
  m.Class<StateMachineBehaviour>("Platform.StateMachineBehaviour").Abstract();

  // ---- components ----
  m.Class<ClipAnimation>("Platform.ClipAnimation")
      .Base<MonoBehaviour>()
      .DefaultConstructor()
      .Field("clips", &ClipAnimation::clips_)
      .Private()
      .Field("clip", &ClipAnimation::clip_)
      .Private()
      .Field("playAutomatically", &ClipAnimation::playAutomatically_)
      .Private();
  // Private applies to the field declared just before it. The registered name can differ from the
  // member, as with keepAnimatorStateOnDisable and keepStateOnDisable_. Speed is a property rather
  // than a field, so writes pass through SetSpeed and its finite check. The lambdas pick the
  // overload that takes a name, since each of these methods also has one taking a hash.
  m.Class<Animator>("Platform.Animator")
      .Base<Behaviour>()
      .DefaultConstructor()
      .Field("controller", &Animator::controller_)
      .Private()
      .Field("updateMode", &Animator::updateMode_)
      .Private()
      .Field("keepAnimatorStateOnDisable", &Animator::keepStateOnDisable_)
      .Private()
      .Property("speed", &Animator::Speed, &Animator::SetSpeed)
      // Inspector events call these with one argument.
      .Method("SetTrigger", [](Animator& a, std::string name) { a.SetTrigger(name); }, {"name"})
      .Method("ResetTrigger", [](Animator& a, std::string name) { a.ResetTrigger(name); }, {"name"})
      .Method("Play", [](Animator& a, std::string state) { a.Play(state); }, {"stateName"})
      .Method("Rebind", &Animator::Rebind);
  // Holds the setup fields shared by SkeletonAnimation and SkeletonAnimator, which name it as base
  // and list only what they add.
  m.Class<SkeletonRenderer>("Platform.SkeletonRenderer")
      .Base<MonoBehaviour>()
      .DefaultConstructor()
      .Field("skeletonDataAsset", &SkeletonRenderer::dataAsset_)
      .Private()
      .Field("initialSkinName", &SkeletonRenderer::initialSkinName_)
      .Private()
      .Field("initialFlipX", &SkeletonRenderer::initialFlipX_)
      .Private()
      .Field("initialFlipY", &SkeletonRenderer::initialFlipY_)
      .Private();
  m.Class<SkeletonAnimation>("Platform.SkeletonAnimation")
      .Base<SkeletonRenderer>()
      .DefaultConstructor()
      .Field("animationName", &SkeletonAnimation::animationName_)
      .Private()
      .Field("loop", &SkeletonAnimation::loop_)
      .Private()
      .Field("timeScale", &SkeletonAnimation::timeScale_)
      .Private();
  m.Class<SkeletonAnimator>("Platform.SkeletonAnimator")
      .Base<SkeletonRenderer>()
      .DefaultConstructor();
  // Descends from the UI's MaskableGraphic, not from SkeletonRenderer, so the asset, skin and flip
  // fields are listed again here under the same names.
  m.Class<SkeletonGraphic>("Platform.SkeletonGraphic")
      .Base<MaskableGraphic>()
      .DefaultConstructor()
      .Field("skeletonDataAsset", &SkeletonGraphic::dataAsset_)
      .Private()
      .Field("initialSkinName", &SkeletonGraphic::initialSkinName_)
      .Private()
      .Field("initialFlipX", &SkeletonGraphic::initialFlipX_)
      .Private()
      .Field("initialFlipY", &SkeletonGraphic::initialFlipY_)
      .Private()
      .Field("startingAnimation", &SkeletonGraphic::startingAnimation_)
      .Private()
      .Field("startingLoop", &SkeletonGraphic::startingLoop_)
      .Private()
      .Field("timeScale", &SkeletonGraphic::timeScale_)
      .Private()
      .Field("freeze", &SkeletonGraphic::freeze_)
      .Private();
  m.Class<BoneFollower>("Platform.BoneFollower")
      .Base<MonoBehaviour>()
      .DefaultConstructor()
      .Field("skeletonRenderer", &BoneFollower::renderer_)
      .Private()
      .Field("boneName", &BoneFollower::boneName_)
      .Private()
      .Field("followXYPosition", &BoneFollower::followXYPosition_)
      .Private()
      .Field("followZPosition", &BoneFollower::followZPosition_)
      .Private()
      .Field("followBoneRotation", &BoneFollower::followBoneRotation_)
      .Private()
      .Field("followSkeletonFlip", &BoneFollower::followSkeletonFlip_)
      .Private()
      .Field("followLocalScale", &BoneFollower::followLocalScale_)
      .Private();

  // Sits behind the guard above, so repeated calls do not register the loaders again.
  RegisterLoaders();
}

}  // namespace Platform

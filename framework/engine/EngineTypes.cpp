/*
 * Describes the engine's utility types to the reflection registry: their full names, bases,
 * construction and the members that can be reached by name. One function does the work in blocks
 * by subject, each entry a chain of calls on the same module builder. The name strings are written
 * by hand beside the member pointers, so renaming a C++ member leaves its registered name as it
 * was until the string is changed too. Interfaces and kinds marked abstract get no constructor
 * entry.
 */
#include "framework/engine/EngineTypes.h"

#include "base/reflection/Builder.h"
#include "framework/core/services/IService.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "framework/engine/assets/AutoCreateSingletonAssetAttribute.h"
#include "framework/engine/assets/EventChildAssetProperty.h"
#include "framework/engine/assets/IAssetProviderService.h"
#include "framework/engine/assets/ParentAsset.h"
#include "framework/engine/assets/SceneReference.h"
#include "framework/engine/assets/ScriptableObjectLocationAware.h"
#include "framework/engine/assets/TypeReference.h"
#include "framework/engine/scene/Bezier.h"
#include "framework/engine/scene/DelayedEventExecution.h"
#include "framework/engine/scene/DrawingPencil.h"
#include "framework/engine/scene/EdgeHelper.h"
#include "framework/engine/scene/EngineTimeHelper.h"
#include "framework/engine/scene/Reporter.h"
#include "framework/engine/sound/AudioClipSound.h"
#include "framework/engine/sound/ILocaleAudioClipProviderService.h"
#include "framework/engine/sound/LocalizedAudioClipSound.h"
#include "framework/engine/sound/PingObjectOnEnable.h"
#include "framework/engine/sound/RandomSound.h"
#include "framework/engine/sound/SoundCycle.h"
#include "framework/engine/sound/SoundPlayBase.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "framework/engine/sound/SoundStarter.h"
#include "platform/animation/Animator.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/Texture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/controls/Selectable.h"

namespace Quarn {

// The using-directives and aliases sit inside blocks, so the short names of one group do not reach
// the next. Keep a new entry in the block whose namespace it belongs to, or qualify it.
void RegisterEngineTypes(Base::Reflection::ModuleBuilder& m) {
  using Platform::MonoBehaviour;
  using Platform::ScriptableObject;

  // ---- asset references, providers and configuration assets ----
  {
    using namespace Engine;
    // The base is AssetReference with its default template argument. The class registers no field
    // of its own.
    m.Class<SceneReference>("Quarn.Engine.SceneReference")
        .Base<AssetReference<>>()
        .DefaultConstructor();
    // An interface entry names the interface it extends in place of a base class.
    m.Interface<IAssetProviderService>("Quarn.Engine.IAssetProviderService")
        .Interface<Service::IService>();
    // With inherited set to false the mark does not pass to derived kinds, so a derived
    // configuration kind has to carry its own.
    m.AttributeClass<AutoCreateSingletonAssetAttribute>(
         "Quarn.Engine.AutoCreateSingletonAssetAttribute", {.inherited = false})
        .Field("FileName", &AutoCreateSingletonAssetAttribute::FileName)
        .Field("IsEditorResource", &AutoCreateSingletonAssetAttribute::IsEditorResource);
    m.Class<TypeReference>("Quarn.Engine.TypeReference")
        .DefaultConstructor()
        .Field("_typeName", &TypeReference::_typeName);
    // Also the base of the collector kinds below, which leave _assetPath to this entry and do not
    // list it again.
    m.Class<ScriptableObjectLocationAware>("Quarn.Engine.ScriptableObjectLocationAware")
        .Base<ScriptableObject>()
        .DefaultConstructor()
        .Field("_assetPath", &ScriptableObjectLocationAware::_assetPath);
    // These strings are the text form of the values. A new enumerator needs its own line here to
    // be known by name.
    m.Enum<SearchOption>("Quarn.Engine.SearchOption")
        .Value(SearchOption::TopDirectoryOnly, "TopDirectoryOnly")
        .Value(SearchOption::AllDirectories, "AllDirectories");
    // The open generic form. The number after the backtick is the count of type parameters, two,
    // and matches the names T and C; the constructed forms are entered by the lambda that follows.
    m.GenericClass<AssetsFolderCollector>("Quarn.Engine.AssetsFolderCollector`2", {"T", "C"});
    // A collector kind, with the fields of its constructed base.
    const auto collector = [&m]<class Kind>(std::string fullName) {
      using Collected = typename Kind::Collected;
      // Each collector kind exposes its constructed base as Collected. That base is entered
      // without a name of its own, and its three fields are registered here once, so adding a
      // collector kind takes just one more call of the lambda.
      m.Class<Collected>()
          .template Base<ScriptableObjectLocationAware>()
          .Field("_subFolder", &Collected::_subFolder)
          .Field("_searchOption", &Collected::_searchOption)
          .Field("_assets", &Collected::_assets);
      // The template keyword is needed because the builder's type depends on the lambda's type
      // parameter; without it the angle bracket after Base would be read as a comparison.
      m.Class<Kind>(std::move(fullName)).template Base<Collected>().DefaultConstructor();
    };
    // The kind cannot be deduced from the text argument, so operator() is called by name with the
    // kind spelled out.
    collector.operator()<GameObjectAssetCollector>("Quarn.Engine.GameObjectAssetCollector");
    collector.operator()<ScriptableObjectAssetCollector>(
        "Quarn.Engine.ScriptableObjectAssetCollector");
    collector.operator()<TextAssetsCollector>("Quarn.Engine.TextAssetsCollector");
    m.Class<ScriptableObjectWithChildren>("Quarn.Engine.ScriptableObjectWithChildren")
        .Base<ScriptableObject>()
        .DefaultConstructor();
    // This kind and the next share the base ChildAssetProperty<> and register no fields, so in the
    // registry they differ by type and name alone.
    m.Class<AnimatorEventCallback>("Quarn.Engine.AnimatorEventCallback")
        .Base<ChildAssetProperty<>>()
        .DefaultConstructor();
    m.Class<AnimatorEventProperty>("Quarn.Engine.AnimatorEventProperty")
        .Base<ChildAssetProperty<>>()
        .DefaultConstructor();
  }
  {
    using namespace Velmoor::Lib::ScriptableObjects;
    m.Class<ChildAsset>("Velmoor.Lib.ScriptableObjects.ChildAsset")
        .Base<ScriptableObject>()
        .DefaultConstructor();
    // ParentAsset<> is the form with the default template argument. It is abstract, so it can
    // serve as a base and hold the Children field but is not created by itself.
    m.Class<ParentAsset<>>("Velmoor.Lib.ScriptableObjects.ParentAsset")
        .Base<ScriptableObject>()
        .Abstract()
        .Field("Children", &ParentAsset<>::Children);
    using Velmoor::Core::Lib::Util::BundleReference;
    m.Class<BundleReference>("Velmoor.Core.Lib.Util.BundleReference")
        .Base<ScriptableObject>()
        .DefaultConstructor()
        .Field("Filename", &BundleReference::Filename)
        .Field("Menuname", &BundleReference::Menuname)
        .Field("LinkedObjects", &BundleReference::LinkedObjects);
  }

  // ---- sound ----
  {
    namespace S = Quarn::Sound;
    using S::AudioClipSound, S::OnClickSoundPlay, S::OnPointerDownSoundPlay, S::PingObjectOnEnable,
        S::RandomSound, S::SoundCycle, S::SoundPlayBase, S::SoundPlayer, S::SoundStarter;
    // The audio clip form of the asset reference goes through the registration helper, so its
    // entry is defined there and not in this block.
    Engine::RegisterAssetReference<Platform::AudioClip>(m);
    m.Interface<S::ILocaleAudioClipProviderService>("Quarn.Sound.ILocaleAudioClipProviderService")
        .Interface<Service::IService>();
    // Inside namespace Quarn the plain word Sound means the namespace, so the alias is needed to
    // reach the class: S::Sound is the class and S::Sound::SoundData a struct nested in it. The
    // plus sign in the registered name marks that nesting.
    m.Struct<S::Sound::SoundData>("Quarn.Sound.Sound+SoundData")
        .DefaultConstructor()
        .Field("Clip", &S::Sound::SoundData::Clip)
        .Field("Volume", &S::Sound::SoundData::Volume)
        .Field("Delay", &S::Sound::SoundData::Delay)
        .Field("IsLooping", &S::Sound::SoundData::IsLooping);
    // Registers the same fields as SoundData except Clip, so a setting carries playback values
    // without choosing a clip.
    m.Struct<S::Sound::SoundSetting>("Quarn.Sound.Sound+SoundSetting")
        .DefaultConstructor()
        .Field("Volume", &S::Sound::SoundSetting::Volume)
        .Field("Delay", &S::Sound::SoundSetting::Delay)
        .Field("IsLooping", &S::Sound::SoundSetting::IsLooping);
    // The abstract base of the three sound assets that follow. It registers no field, so each of
    // them brings its own data.
    m.Class<S::Sound>("Quarn.Sound.Sound").Base<ScriptableObject>().Abstract();
    m.Class<AudioClipSound>("Quarn.Sound.AudioClipSound")
        .Base<S::Sound>()
        .DefaultConstructor()
        .Field("Data", &AudioClipSound::Data);
    m.Class<RandomSound>("Quarn.Sound.RandomSound")
        .Base<S::Sound>()
        .DefaultConstructor()
        .Field("Sounds", &RandomSound::Sounds);
    using LocalizedData = S::LocalizedAudioClipSound::LocalizedSoundData;
    // Nested in LocalizedAudioClipSound, hence the plus sign, and entered as a class, unlike the
    // two structs nested in Sound.
    m.Class<LocalizedData>("Quarn.Sound.LocalizedAudioClipSound+LocalizedSoundData")
        .DefaultConstructor()
        .Field("_language", &LocalizedData::_language)
        .Field("_clipReference", &LocalizedData::_clipReference);
    m.Class<S::LocalizedAudioClipSound>("Quarn.Sound.LocalizedAudioClipSound")
        .Base<S::Sound>()
        .DefaultConstructor()
        .Field("_data", &S::LocalizedAudioClipSound::_data)
        .Field("_localizedSounds", &S::LocalizedAudioClipSound::_localizedSounds);
    // The member pointers are formed in this function, so the members must stay accessible from
    // it; making one private without a friend declaration would stop the build.
    m.Class<SoundPlayer>("Quarn.Sound.SoundPlayer")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_fxVolumeParameterName", &SoundPlayer::_fxVolumeParameterName)
        .Field("_musicVolumeParameterName", &SoundPlayer::_musicVolumeParameterName)
        .Field("_masterVolume", &SoundPlayer::_masterVolume)
        .Field("_mixer", &SoundPlayer::_mixer)
        .Field("_defaultAudioSource", &SoundPlayer::_defaultAudioSource)
        .Field("_defaultAudioInstancePrefab", &SoundPlayer::_defaultAudioInstancePrefab)
        .Field("_defaultMusicAudioSourcePrefab", &SoundPlayer::_defaultMusicAudioSourcePrefab)
        .Field("_isLogging", &SoundPlayer::_isLogging)
        .Field("_overallSoundVolume", &SoundPlayer::_overallSoundVolume);
    // Holds the fields and the TryPlay method for the click and pointer-down kinds below, which
    // add nothing of their own to the registry. TryPlay's address is taken without a cast, so
    // giving it an overload would make this line ambiguous.
    m.Class<SoundPlayBase>("Quarn.Sound.SoundPlayBase")
        .Base<MonoBehaviour>()
        .Abstract()
        .Field("_audioClip", &SoundPlayBase::_audioClip)
        .Field("_onlyOnInteractable", &SoundPlayBase::_onlyOnInteractable)
        .Field("_selectable", &SoundPlayBase::_selectable)
        .Method("TryPlay", &SoundPlayBase::TryPlay);
    m.Class<OnClickSoundPlay>("Quarn.Sound.OnClickSoundPlay")
        .Base<SoundPlayBase>()
        .DefaultConstructor();
    m.Class<OnPointerDownSoundPlay>("Quarn.Sound.OnPointerDownSoundPlay")
        .Base<SoundPlayBase>()
        .DefaultConstructor();
    m.Class<SoundCycle>("Quarn.Sound.SoundCycle")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_startSound", &SoundCycle::_startSound)
        .Field("_cycleSound", &SoundCycle::_cycleSound)
        .Field("_endSound", &SoundCycle::_endSound);
    // Begin is overloaded, so its bare address would be ambiguous. The casts pick the form without
    // arguments and the one that takes a clip; both are registered under one name and differ by
    // their parameters alone.
    m.Class<SoundStarter>("Quarn.Sound.SoundStarter")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_audioSource", &SoundStarter::_audioSource)
        .Field("_sound", &SoundStarter::_sound)
        .Field("_stopOnDisable", &SoundStarter::_stopOnDisable)
        .Field("_setPosition", &SoundStarter::_setPosition)
        .Method("Begin", static_cast<void (SoundStarter::*)()>(&SoundStarter::Begin))
        .Method("Begin",
                static_cast<void (SoundStarter::*)(const Platform::Ref<Platform::AudioClip>&)>(
                    &SoundStarter::Begin))
        .Method("End", &SoundStarter::End);
    m.Class<PingObjectOnEnable>("Quarn.Sound.PingObjectOnEnable")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_scale", &PingObjectOnEnable::_scale);
  }

  // ---- timers, tick reporters and small utilities ----
  {
    using namespace Velmoor::Lib::Util;
    m.Class<EngineTimeHelper>("Velmoor.Lib.Util.EngineTimeHelper")
        .Base<MonoBehaviour>()
        .DefaultConstructor();
    // Registers both the field Action and the method Execute, so the action can be set and the
    // execution called by name.
    m.Class<DelayedEventExecution>("Velmoor.Lib.Util.DelayedEventExecution")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("Action", &DelayedEventExecution::Action)
        .Method("Execute", &DelayedEventExecution::Execute);
    m.Class<EndOfFrameWait>("Velmoor.Lib.Util.EndOfFrameWait")
        .Base<MonoBehaviour>()
        .DefaultConstructor()
        .Field("_endOfFrameCallback", &EndOfFrameWait::_endOfFrameCallback);
    // Only the nested Edge record is entered here, not EdgeHelper itself, though the registered
    // name still carries the outer one.
    m.Struct<EdgeHelper::Edge>("Velmoor.Lib.Util.EdgeHelper+Edge")
        .DefaultConstructor()
        .Field("VertexIndex1", &EdgeHelper::Edge::VertexIndex1)
        .Field("VertexIndex2", &EdgeHelper::Edge::VertexIndex2)
        .Field("TriangleIndex", &EdgeHelper::Edge::TriangleIndex);
  }
  {
    using namespace Velmoor::Lib::MonoEventReporters;
    // The string repeats the spelling of the C++ type exactly, so a search by text has to use this
    // spelling as well.
    m.Class<UpdateRepoter>("Velmoor.Lib.MonoEventReporters.UpdateRepoter")
        .Base<MonoBehaviour>()
        .DefaultConstructor();
    m.Class<FixedUpdateReporter>("Velmoor.Lib.MonoEventReporters.FixedUpdateReporter")
        .Base<MonoBehaviour>()
        .DefaultConstructor();
  }
  {
    using namespace Velmoor::Wordvale::Drawing;
    // A plain record with a default constructor. Its fields are entered one by one, so a field
    // added to the struct stays unknown to reflection until it is listed here.
    m.Struct<DrawingPencil>("Velmoor.Wordvale.Drawing.DrawingPencil")
        .DefaultConstructor()
        .Field("Sprite", &DrawingPencil::Sprite)
        .Field("Color", &DrawingPencil::Color)
        .Field("Pattern", &DrawingPencil::Pattern)
        .Field("SelectPencilClip", &DrawingPencil::SelectPencilClip)
        .Field("HasSparkles", &DrawingPencil::HasSparkles);
    m.Class<DrawingPencilSetDescription>("Velmoor.Wordvale.Drawing.DrawingPencilSetDescription")
        .Base<ScriptableObject>()
        .DefaultConstructor()
        .Field("Pencils", &DrawingPencilSetDescription::Pencils);
  }
  // Registered under a bare name with no namespace in front, unlike the entries above, so a search
  // by full name must use the single word.
  m.Class<Bezier>("Bezier")
      .DefaultConstructor()
      .Field("p0", &Bezier::p0)
      .Field("p1", &Bezier::p1)
      .Field("p2", &Bezier::p2)
      .Field("p3", &Bezier::p3)
      .Field("ti", &Bezier::ti);
}

}  // namespace Quarn

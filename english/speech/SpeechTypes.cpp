/*
 * Describes the recording indicator's classes to the reflection builder, each under its full
 * dotted name and with its base class. RegisterSpeechTypes is the entry point and passes the
 * caller's builder on to the file-local helper.
 */
#include "english/speech/SpeechTypes.h"

#include "base/reflection/Builder.h"
#include "english/speech/RecordingView.h"
#include "english/speech/ThemePlaybackController.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/storage/localization/LocalizedTextBase.h"
#include "framework/widgets/ui/LayoutElementPreferedSizeFitter.h"
#include "platform/ui/canvas/CanvasGroup.h"

namespace Velmoor::App::Wordvale {

namespace {

void RegisterIndicatorTypes(Base::Reflection::ModuleBuilder& m) {
  // Each quoted name is paired with a member pointer. Renaming a member without changing this list
  // stops the build, but a change to the quoted text alone goes unnoticed by the compiler.
  m.Class<RecordingViewHierarchy>("Velmoor.App.Wordvale.RecordingViewHierarchy")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Panel", &RecordingViewHierarchy::Panel)
      .Field("LocalizedMessage", &RecordingViewHierarchy::LocalizedMessage)
      .Field("CanvasGroup", &RecordingViewHierarchy::CanvasGroup)
      .Field("StandardIcon", &RecordingViewHierarchy::StandardIcon)
      .Field("SpeakLouderIcon", &RecordingViewHierarchy::SpeakLouderIcon)
      .Field("PreferedSizeAnimator", &RecordingViewHierarchy::PreferedSizeAnimator)
      .Field("Message", &RecordingViewHierarchy::Message);
  // The two services are given only their base here, with no constructor or fields, unlike the
  // scene component above.
  m.Class<RecordingView>("Velmoor.App.Wordvale.RecordingView").Base<Quarn::Service::ServiceBase>();
  m.Class<ThemePlaybackController>("Velmoor.App.Wordvale.ThemePlaybackController")
      .Base<Quarn::Service::ServiceBase>();
}

}  // namespace

void RegisterSpeechTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterIndicatorTypes(module);
}

}  // namespace Velmoor::App::Wordvale

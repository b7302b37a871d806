/*
 * Prepares and clears the engine state around each widget test and supplies the helpers the tests
 * share. SetUp puts the screen, the resource root and the language into a known state, and
 * TearDown undoes the static services before the engine itself goes down. Field reading walks the
 * reflection registry, and clips are written byte by byte as WAV files and then decoded.
 */
#include "tests/shell/app/widgets/SharedWidgetsTest.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "app/Modules.h"
#include "base/reflection/Builder.h"
#include "base/reflection/ObjectRef.h"
#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Screen.h"

namespace Velmoor::App::Testing {

using Platform::Object;

namespace {

const Base::Reflection::FieldInfo* FindField(const Object& object, std::string_view name) {
  using namespace Base::Reflection;
  // Looks at one class at a time, from the object's own type up to its bases, so private base
  // fields are found and a derived field wins over a base field of the same name. An unregistered
  // type gives null and ends the search.
  for (const Type* t = Registry::Global().TypeOf(typeid(object)); t != nullptr; t = t->BaseType()) {
    if (const FieldInfo* field =
            t->GetField(name, MemberFilter::Instance | MemberFilter::Public |
                                  MemberFilter::NonPublic | MemberFilter::DeclaredOnly))
      return field;
  }
  return nullptr;
}

// Low byte first, as WAV requires: 8000 is 0x1F40 and is written as 40 1F.
void Put16(std::vector<std::byte>& out, std::uint16_t v) {
  out.push_back(static_cast<std::byte>(v & 0xff));
  out.push_back(static_cast<std::byte>(v >> 8));
}

void Put32(std::vector<std::byte>& out, std::uint32_t v) {
  Put16(out, static_cast<std::uint16_t>(v & 0xffff));
  Put16(out, static_cast<std::uint16_t>(v >> 16));
}

// The array size of 5 admits just four-letter literals; their terminating zero is not written.
void PutTag(std::vector<std::byte>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::byte>(tag[i]));
}

}  // namespace

// Runs once per test suite, so several suites in one process repeat both registrations.
void SharedWidgetsTest::SetUpTestSuite() {
  ::App::RegisterModules();
  Velmoor::Testing::RegisterMapAssetProvider();
}

void SharedWidgetsTest::SetUp() {
  EngineTest::SetUp();
  Platform::Screen::SetResolution(1920, 1080, false);
  Platform::Resources::SetRoot(std::filesystem::path(FUNVALE_CONTENT_DIR) / "Resources");
  using Quarn::Engine::Localization::LanguageInfo;
  using Quarn::Engine::Localization::Localizator;
  Localizator::SetCurrentLanguage(std::make_shared<LanguageInfo>("English", false, "en"));
}

void SharedWidgetsTest::TearDown() {
  using Quarn::Service::ServiceContainer;
  Quarn::Engine::Localization::Localizator::Reset();
  // A test that never asked for a provider may have no permanent layer, so its existence is
  // checked before disposal.
  if (ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId))
    ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  provider_.reset();
  EngineTest::TearDown();
}

std::shared_ptr<ClipProviderService> SharedWidgetsTest::Provider() {
  // Registered on first use and shared for the rest of the test. TearDown disposes the layer and
  // drops this pointer together, so a stale provider is not handed out.
  if (!provider_) {
    using Quarn::Service::ServiceContainer;
    provider_ = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                      std::make_shared<ClipProviderService>());
  }
  return provider_;
}

Base::Any SharedWidgetsTest::GetField(const Object& object, std::string_view name) {
  const Base::Reflection::FieldInfo* field = FindField(object, name);
  if (field == nullptr) {
    // Marks the test as failed but lets it run on, with an empty value going back to the caller.
    ADD_FAILURE() << "no field " << name;
    return {};
  }
  return field->GetValue(Base::Reflection::ObjectRef::Of(const_cast<Object*>(&object)));
}

Ref<Platform::AudioClip> SharedWidgetsTest::Clip(float seconds, std::string name) {
  constexpr std::uint32_t kRate = 8000;
  // Half a second gives 4000 frames and 8000 data bytes. A negative length would turn into a huge
  // count in the unsigned cast.
  const auto frames = static_cast<std::uint32_t>(std::lround(seconds * kRate));
  std::vector<std::byte> wav;
  PutTag(wav, "RIFF");
  // The 36 bytes are what follows this field before the samples: 4 for WAVE, 24 for the format
  // chunk and 8 for the data chunk's header.
  Put32(wav, 36 + frames * 2);
  PutTag(wav, "WAVE");
  PutTag(wav, "fmt ");
  Put32(wav, 16);
  Put16(wav, 1);  // PCM
  Put16(wav, 1);  // mono
  Put32(wav, kRate);
  Put32(wav, kRate * 2);
  Put16(wav, 2);
  Put16(wav, 16);
  PutTag(wav, "data");
  Put32(wav, frames * 2);
  // A 440 Hz sine with a peak of 1000 out of 32767. Samples pass through int16_t first because
  // converting a negative double straight to an unsigned type is undefined.
  for (std::uint32_t i = 0; i < frames; ++i)
    Put16(wav, static_cast<std::uint16_t>(static_cast<std::int16_t>(
                   1000.0 * std::sin(i * 2.0 * 3.14159265 * 440 / kRate))));
  return Platform::AudioClip::DecodeOrThrow(std::move(name), wav);
}

int SharedWidgetsTest::SourcesPlaying(const Ref<Platform::AudioClip>& clip) {
  int count = 0;
  for (const auto& source : Object::FindObjectsOfType<Platform::AudioSource>(true))
    if (source->Clip() == clip && source->IsPlaying()) ++count;
  return count;
}

Ref<Platform::RectTransform> SharedWidgetsTest::MakeRect(std::string name,
                                                         const Ref<Platform::Transform>& parent,
                                                         Platform::Vector2 size,
                                                         Platform::Vector2 position) {
  Ref<Platform::RectTransform> rect =
      CreateObject(std::move(name), parent, true)->Transform().As<Platform::RectTransform>();
  // This equals the rect's size while its anchors coincide; once a caller stretches them, it is
  // the difference from the anchored area.
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

}  // namespace Velmoor::App::Testing

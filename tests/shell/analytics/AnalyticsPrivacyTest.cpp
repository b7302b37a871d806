// What of an event may reach a log line: private keys, masked packets, links and outside JSON.
#include "shell/analytics/AnalyticsPrivacy.h"

#include <gtest/gtest.h>

namespace Brisola::Analytics {
namespace {

// Checks that private values give way to the Hidden mark while their neighbours stay readable. A
// table asks about one key together with the event it belongs to. The later tests hand whole
// packets, links, JSON texts and property bags to the functions that prepare them for a log line.
// No fixture or running service is needed, as each call gets its input as an argument.
struct KeyCase {
  const char* key;
  const char* eventName;
  bool hidden;
};

class PrivateKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(PrivateKeys, AreKnownByTheirKeyInAnyCase) {
  EXPECT_EQ(AnalyticsPrivacy::IsPrivateKey(GetParam().key, GetParam().eventName),
            GetParam().hidden);
}

// The event name decides for "name": hidden for the shared child name, shown for a downloaded
// bundle. "texture" stays visible although it begins with "text".
INSTANTIATE_TEST_SUITE_P(
    Keys, PrivateKeys,
    ::testing::Values(KeyCase{"email", "", true}, KeyCase{"Email", "", true},
                      KeyCase{"parent_email", "", true}, KeyCase{"token", "", true},
                      KeyCase{"FCMToken", "", true}, KeyCase{"text", "rate_us", true},
                      KeyCase{"name", "client_user_shared_child_name_ob_telvane", true},
                      KeyCase{"name", "bundle_downloaded", false}, KeyCase{"child_name", "", true},
                      KeyCase{"texture", "", false}, KeyCase{"source", "", false},
                      KeyCase{"user_id", "", false}));

TEST(AnalyticsPrivacyTest, APacketIsMaskedRecordByRecordNullsStayNull) {
  nlohmann::ordered_json packet = nlohmann::ordered_json::parse(R"({"events":[
    {"name":"client_user_shared_child_name_ob_telvane","event_properties":{"name":"Mila"},
     "event_attributes":{"email":null,"sub":"7"}},
    {"name":"bundle_downloaded","event_properties":{"name":"main"},
     "event_attributes":{"email":"parent@example.com"}}]})");
  AnalyticsPrivacy::Mask(packet);
  const auto& events = packet["events"];
  // The event's own name stays, even though the key "name" inside this event's properties is
  // hidden.
  EXPECT_EQ(events[0]["name"], "client_user_shared_child_name_ob_telvane");
  EXPECT_EQ(events[0]["event_properties"]["name"], AnalyticsPrivacy::Hidden);
  EXPECT_TRUE(events[0]["event_attributes"]["email"].is_null());
  EXPECT_EQ(events[0]["event_attributes"]["sub"], "7");
  // The second record is judged by its own event name, so the first record's rule for "name"
  // doesn't carry over.
  EXPECT_EQ(events[1]["event_properties"]["name"], "main");
  EXPECT_EQ(events[1]["event_attributes"]["email"], AnalyticsPrivacy::Hidden);
}

TEST(AnalyticsPrivacyTest, LinksAndOutsideJsonHideTheirPrivateValues) {
  EXPECT_EQ(AnalyticsPrivacy::MaskLink("https://l.example/?source=web&email=a%40b.cd&sub=7"),
            "https://l.example/?source=web&email=***&sub=7");
  EXPECT_EQ(AnalyticsPrivacy::MaskLink("brisola-fv://params"), "brisola-fv://params");
  EXPECT_EQ(AnalyticsPrivacy::MaskJsonText(R"({"interactionId":"i-1","token":"t"})"),
            R"({"interactionId":"i-1","token":"***"})");
  EXPECT_EQ(AnalyticsPrivacy::MaskJsonText("email=a@b.cd"), "(no JSON object, 12 characters)");
  EXPECT_EQ(AnalyticsPrivacy::LogText(nullptr), "");
  const auto properties = MakeProperties({{"stars", 2}, {"text", std::string("slow")}});
  EXPECT_EQ(AnalyticsPrivacy::LogText(properties.get()), "stars=2, text=***");
}

}  // namespace
}  // namespace Brisola::Analytics

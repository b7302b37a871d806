// The own upload queue: packets, their exact form, retries and refusals, restarts, the stored
// file, and what its log lines may show.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "base/DateTime.h"
#include "framework/storage/FileStorageService.h"
#include "platform/engine/Application.h"
#include "shell/analytics/TelvaneAnalyticTracker.h"
#include "tests/shell/analytics/AnalyticsFixture.h"
#include "tests/shell/backend/ClientServices.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"

namespace Brisola::Analytics::Testing {
namespace {

using nlohmann::ordered_json;
using Platform::Testing::RecordedRequest;
using Platform::Testing::ScriptedReply;
using Fault = ScriptedReply::Fault;

// Runs the own logger against a scripted server on the loopback interface and follows records from
// the waiting list, through the packet in sending, to the request body or back into the queue
// file. Most tests build the logger with MakeQueue, log events and then move the clock until the
// server and the logger agree that a step is done. Others write the queue file first and start the
// services on it, or restart them, to check what survives. The order matters: replies, accounts
// and files have to be in place before the step that uses them.
constexpr const char* kPath = "/analytics/v1/events";

class UploadQueueTest : public AnalyticsTest {
 protected:
  std::string Endpoint() const { return server.BaseUrl() + kPath; }
  // An own logger posting every second, alone on the hub.
  void MakeQueue(std::vector<ScriptedReply> replies, int logging = 0) {
    // An empty list leaves the server unscripted, so a backend attached to it can answer instead.
    if (!replies.empty()) server.Script("POST", kPath, std::move(replies));
    auto logger = OwnLogger(Endpoint(), 1.0f);
    logger->_isLogging = logging != 0;
    MakeServices({logger}, {});
  }
  // Names count up from 0, which lets a test tell the order of records by name.
  void LogEvents(int count, const std::string& prefix = "event") {
    for (int i = 0; i < count; ++i) own->LogEventDirectly(prefix + std::to_string(i), nullptr);
  }
  // Requests are numbered from 0 in order of arrival. A missing request or a body that isn't JSON
  // throws and so fails the test.
  ordered_json Body(std::size_t request) const {
    return ordered_json::parse(server.Requests().at(request).body);
  }
  // Until `count` requests arrived and the last reply was handled.
  bool UntilAnswered(std::size_t count, std::int32_t tries) {
    return AdvanceUntil(
        [&] { return server.RequestCount() >= count && own->SendTries() == tries; });
  }
  std::filesystem::path QueueFile() const {
    return Platform::Application::PersistentDataPath() / "queue.json";
  }
  // The waiting list as stored in the queue file.
  std::vector<std::string> StoredWaitingNames() const {
    std::ifstream in(QueueFile());
    // Parsing without exceptions turns a missing or half-written file into a value that is no
    // object. The result is then empty, and a caller that polls can look again.
    const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> names;
    if (!file.is_object() || !file.contains(NewBrisolaAnalyticLogger::LoggedEventsKey))
      return names;
    // The list is stored as a string that holds JSON itself, hence the second parse.
    for (const auto& record : nlohmann::json::parse(
             file.at(std::string(NewBrisolaAnalyticLogger::LoggedEventsKey)).get<std::string>()))
      names.push_back(record.at("name"));
    return names;
  }
  static std::string Names(std::size_t from, std::size_t to, const std::string& prefix) {
    std::string names;
    for (std::size_t i = from; i < to; ++i) names += prefix + std::to_string(i) + " ";
    return names;
  }
  // Puts a space after each name, the last included, so the expected texts end in a space.
  static std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += name + " ";
    return text;
  }

  Platform::Testing::LoopbackServer server;
};

// The expected packet sizes stand in the order of sending: 40 events make 15, 15 and 10.
struct PacketCase {
  const char* name;
  int events;
  std::vector<std::size_t> packets;
};

// The fixture already is a gtest test, so the parameter comes in through the interface class
// rather than a second test base.
class PacketSizes : public UploadQueueTest, public ::testing::WithParamInterface<PacketCase> {};

TEST_P(PacketSizes, HoldAtMostFifteenRecordsOldestFirst) {
  // One scripted reply is enough for several packets, as the last one of a script is used again.
  MakeQueue({ScriptedReply::Answer(200, "{}")});
  LogEvents(GetParam().events);
  const std::size_t packets = GetParam().packets.size();
  // Both lists have to be empty as well, since the last request can arrive before its reply has
  // taken the packet out of sending.
  ASSERT_TRUE(AdvanceUntil([&] {
    return server.RequestCount() >= packets && own->LoggedEvents().empty() &&
           own->EventsInSending().empty();
  }));
  std::size_t sent = 0;
  for (std::size_t i = 0; i < packets; ++i) {
    const ordered_json events = Body(i).at("events");
    ASSERT_EQ(events.size(), GetParam().packets[i]);
    // With 40 events the packets begin at event0, event15 and event30, so none is skipped or sent
    // twice.
    EXPECT_EQ(events.front().at("name"), "event" + std::to_string(sent));
    sent += events.size();
  }
  // Three more seconds of upload ticks must not send an empty packet.
  Advance(3);
  EXPECT_EQ(server.RequestCount(), packets);
}

INSTANTIATE_TEST_SUITE_P(Queue, PacketSizes,
                         ::testing::Values(PacketCase{"Fourteen", 14, {14}},
                                           PacketCase{"Forty", 40, {15, 15, 10}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UploadQueueTest, APacketHasTheHeadersAndTheRecordsInTheirExactForm) {
  MakeQueue({ScriptedReply::Answer(200, "{}")});
  auth->SetAccessTokens(Velmoor::Rarerar::Account::AccessTokensCollection{"access-1", "id-1", 60});
  own->LogEventDirectly(
      "with_props",
      MakeProperties({{"flag", true}, {"count", 3}, {"gone", AnalyticValue()}, {"ratio", 2.5f}}));
  own->LogEventDirectly("bare", "telvane", nullptr);
  // The account becomes known after two records were logged. They keep their null values although
  // they leave in the same packet as the third, so the attributes are taken when an event is
  // logged, not when it is sent.
  account->userId = 7;
  account->accountId = "account-7";
  account->email = "parent@example.com";
  own->LogEventDirectly("known", nullptr);
  ASSERT_TRUE(UntilAnswered(1, 0));

  const RecordedRequest request = server.Requests().at(0);
  EXPECT_EQ(request.method, "POST");
  std::vector<std::string> ours;
  // Leaves out the headers that the HTTP client adds by itself. The remaining ones are compared in
  // order.
  for (const auto& [name, value] : request.headers)
    if (name == "Content-Type" || name.starts_with("x-brisola-"))
      ours.push_back(name + ": " + value);
  EXPECT_EQ(ours,
            (std::vector<std::string>{
                "Content-Type: application/json", "x-brisola-analytics-key: test-analytics-key",
                "x-brisola-access-token: access-1", "x-brisola-id-token: id-1"}));
  EXPECT_NE(request.body.find("\n  "), std::string::npos);  // indented

  const ordered_json events = Body(0).at("events");
  ASSERT_EQ(events.size(), 3u);
  const auto keys = [](const ordered_json& object) {
    std::vector<std::string> names;
    for (const auto& [key, value] : object.items()) names.push_back(key);
    return names;
  };
  // There is no "uid" key while the account is unknown, whereas "sub" and "email" are present as
  // null.
  EXPECT_EQ(keys(events[0]), (std::vector<std::string>{"type", "source", "name", "time",
                                                       "event_attributes", "event_properties"}));
  EXPECT_EQ(events[0].at("type"), "client");
  EXPECT_EQ(events[0].at("source"), "funvale");
  // The clock hasn't moved before this event was logged, so its time is the start time in whole
  // Unix seconds.
  EXPECT_EQ(events[0].at("time"),
            Base::DateTime(2026, 3, 14, 9, 0, 0, Base::DateTimeKind::Utc).ToUnixTimeSeconds());
  // Each value becomes text: a bool is written with a capital letter and a null becomes an empty
  // string.
  EXPECT_EQ(events[0].at("event_properties"),
            (ordered_json{{"flag", "True"}, {"count", "3"}, {"gone", ""}, {"ratio", "2.5"}}));
  const ordered_json attributes = events[0].at("event_attributes");
  EXPECT_EQ(keys(attributes),
            (std::vector<std::string>{"device_id", "session_id", "session_duration_ms",
                                      "session_start_time_ms", "app_version", "os", "platform",
                                      "device_name", "language", "time_zone",
                                      "client_session_number", "sub", "email"}));
  EXPECT_TRUE(attributes.at("sub").is_null());
  EXPECT_TRUE(attributes.at("email").is_null());
  EXPECT_EQ(attributes.at("device_id"), auth->InstallId());
  EXPECT_EQ(attributes.at("session_id"), hub->SessionId());
  EXPECT_EQ(attributes.at("platform"), "GooglePlay");
  EXPECT_EQ(attributes.at("time_zone").get<std::string>().size(), 6u);  // "+00:00"
  EXPECT_EQ(attributes.at("client_session_number"), 1);

  // Without properties the key "event_properties" is left out, not sent empty.
  EXPECT_EQ(keys(events[1]),
            (std::vector<std::string>{"type", "source", "name", "time", "event_attributes"}));
  EXPECT_EQ(events[1].at("type"), "telvane");
  // "uid" and "sub" carry the account id, "user_id" the numeric user id as text.
  EXPECT_EQ(events[2].at("uid"), "account-7");
  EXPECT_EQ(events[2].at("event_attributes").at("sub"), "account-7");
  EXPECT_EQ(events[2].at("event_attributes").at("user_id"), "7");
  EXPECT_EQ(events[2].at("event_attributes").at("email"), "parent@example.com");
}

TEST_F(UploadQueueTest, FailuresAreRetriedAfter15_30And45SecondsAndTicksWaitMeanwhile) {
  MakeQueue({ScriptedReply::Answer(500), ScriptedReply::Answer(500), ScriptedReply::Answer(500),
             ScriptedReply::Answer(200)});
  LogEvents(2);
  ASSERT_TRUE(UntilAnswered(1, 1));
  // Logged while the first packet waits for its retry; it must not join that packet.
  own->LogEventDirectly("later", nullptr);
  for (const int delay : {15, 30, 45}) {
    const std::size_t before = server.RequestCount();
    // Stops half a second short of the retry, where a delay that is too short would show as an
    // extra request.
    Advance(delay - 0.5);
    // Nothing was started meanwhile, though the upload timer ticked every second.
    EXPECT_EQ(server.RequestCount(), before) << "retry after " << delay << " s";
    // Still the two first events; "later" stays in the waiting list.
    EXPECT_EQ(own->EventsInSending().size(), 2u);
    const std::int32_t tries = delay == 45 ? 3 : own->SendTries() + 1;
    // The delivered packet leaves "in sending"; the upload timer may form the next one at once.
    ASSERT_TRUE(AdvanceUntil([&] {
      // After the fourth reply, a 200, the packet is gone. The list may then be empty or already
      // hold "later" alone, so any size but 2 will do.
      return delay == 45 ? server.RequestCount() >= before + 1 && own->EventsInSending().size() != 2
                         : server.RequestCount() == before + 1 && own->SendTries() == tries;
    })) << "retry after "
        << delay << " s: " << server.RequestCount() << " requests, " << own->SendTries()
        << " tries, " << own->EventsInSending().size() << " in sending";
  }
  // The fourth request repeats the same packet, without "later" in it.
  EXPECT_EQ(Body(3).at("events").size(), 2u);
  // The next tick forms the next packet, its tries counted from 0 again.
  ASSERT_TRUE(
      AdvanceUntil([&] { return server.RequestCount() == 5 && own->EventsInSending().empty(); }));
  EXPECT_EQ(Body(4).at("events").at(0).at("name"), "later");
  EXPECT_EQ(own->SendTries(), 0);
}

// Pairs one reply, repeated for every request, with the fate of the packet.
struct ReplyCase {
  const char* name;
  ScriptedReply reply;
  bool dropped;  // after five answers
};

class Replies : public UploadQueueTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(Replies, DeliverRetryOrDropAsTheStatusSays) {
  Platform::Testing::LogCapture log(true);
  MakeQueue({GetParam().reply});
  LogEvents(3);
  // Five answers: 15 + 30 + 45 + 60 s of retries.
  ASSERT_TRUE(AdvanceUntil([&] { return server.RequestCount() >= 5; }));
  // The fifth request is counted before its reply is handled. A dropped packet then empties the
  // list, and a kept one brings the tries to 5.
  ASSERT_TRUE(
      AdvanceUntil([&] { return own->EventsInSending().empty() || own->SendTries() == 5; }));
  int dropLines = 0;
  for (const auto& line : log.Lines())
    dropLines += line.message.find("they are dropped") != std::string::npos;
  if (GetParam().dropped) {
    EXPECT_TRUE(own->EventsInSending().empty());
    // One line for the whole packet, not one for each of its three records.
    EXPECT_EQ(dropLines, 1);
    // The queue goes on with the next records.
    own->LogEventDirectly("next", nullptr);
    ASSERT_TRUE(AdvanceUntil([&] { return server.RequestCount() >= 6; }));
    EXPECT_EQ(Body(5).at("events").at(0).at("name"), "next");
  } else {
    EXPECT_EQ(own->EventsInSending().size(), 3u);
    EXPECT_EQ(dropLines, 0);
    // Still retried, at the capped delay of 60 s.
    Advance(59.5);
    EXPECT_EQ(server.RequestCount(), 5u);
    ASSERT_TRUE(AdvanceUntil([&] { return server.RequestCount() == 6; }));
  }
}

// Not every 4xx status is a final refusal: 401, 403 and 429 are retried like a server error or a
// broken connection, while 400 and 404 lead to a drop after five answers.
INSTANTIATE_TEST_SUITE_P(
    Queue, Replies,
    ::testing::Values(ReplyCase{"ServerError", ScriptedReply::Answer(500, "oops"), false},
                      ReplyCase{"DroppedConnection", ScriptedReply::Broken(Fault::Drop), false},
                      ReplyCase{"Unauthorized", ScriptedReply::Answer(401), false},
                      ReplyCase{"Forbidden", ScriptedReply::Answer(403), false},
                      ReplyCase{"TooManyRequests", ScriptedReply::Answer(429), false},
                      ReplyCase{"BadRequest", ScriptedReply::Answer(400, "{}"), true},
                      ReplyCase{"NotFound", ScriptedReply::Answer(404), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UploadQueueTest, AnOkAnswerDeliversWhateverItsBodySays) {
  MakeQueue({ScriptedReply::Answer(200, "<html>not json"), ScriptedReply::Answer(204)});
  LogEvents(1);
  // One request is enough. If the body had to be JSON, the record would stay in sending and be
  // posted again.
  ASSERT_TRUE(
      AdvanceUntil([&] { return server.RequestCount() == 1 && own->EventsInSending().empty(); }));
  EXPECT_TRUE(own->LoggedEvents().empty());
}

TEST_F(UploadQueueTest, ARefusalRunCountsOnlyTheSameStatusInARow) {
  // The 500 ends the first run of two. If all the 400s were added up, the packet would be dropped
  // at the sixth request; counted in a row, the fifth 400 is the eighth request.
  MakeQueue({ScriptedReply::Answer(400), ScriptedReply::Answer(400), ScriptedReply::Answer(500),
             ScriptedReply::Answer(400), ScriptedReply::Answer(400), ScriptedReply::Answer(400),
             ScriptedReply::Answer(400), ScriptedReply::Answer(400)});
  LogEvents(1);
  ASSERT_TRUE(AdvanceUntil([&] { return server.RequestCount() >= 7; }));
  EXPECT_EQ(own->EventsInSending().size(), 1u);  // 400, 400, 500, then four 400s: not yet five
  ASSERT_TRUE(
      AdvanceUntil([&] { return server.RequestCount() >= 8 && own->EventsInSending().empty(); }));
}

// Writes a queue file as a run that ended with `inSending` in flight would have left it.
void WriteQueue(const std::vector<std::string>& waiting,
                const std::vector<std::string>& inSending) {
  // Builds a list with SendData, the form used for packets, and returns it as text, because the
  // file keeps each list as a string. Apart from the name, the fields keep their defaults.
  const auto list = [](const std::vector<std::string>& names) {
    AnalyticEvents events;
    for (const std::string& name : names) {
      AnalyticEventData data;
      data.Name = name;
      events.emplace_back(std::move(data));
    }
    return SendData(events).at("events").dump();
  };
  Code::Lib::Quarn::Storage::FileStorageService file("queue.json");
  file.Set(NewBrisolaAnalyticLogger::LoggedEventsKey, list(waiting));
  file.Set(NewBrisolaAnalyticLogger::EventsInSendingKey, list(inSending));
  // The logger reads the file when the services start, so it has to be on disk before that.
  file.Save();
}

TEST_F(UploadQueueTest, APacketLeftInFlightGoesBehindTheWaitingRecordsAfterARestart) {
  WriteQueue({"w0", "w1", "w2", "w3", "w4"}, {"s0", "s1", "s2"});
  MakeServices({OwnLogger()}, {});
  // The three records of the interrupted packet follow the five waiting ones, so they are sent
  // again later instead of being lost.
  EXPECT_EQ(Joined(QueuedNames()), "w0 w1 w2 w3 w4 s0 s1 s2 ");
  EXPECT_TRUE(own->EventsInSending().empty());
  // The merged list of 5 + 3 records has to reach the file too, so another restart would find it.
  ASSERT_TRUE(StepUntil([&] { return StoredWaitingNames().size() == 8; }));
}

TEST_F(UploadQueueTest, TheWaitingListIsCutToItsNewest1000AtStartUp) {
  std::vector<std::string> waiting;
  for (int i = 0; i < 1500; ++i) waiting.push_back("e" + std::to_string(i));
  WriteQueue(waiting, {});
  MakeServices({OwnLogger()}, {});
  ASSERT_EQ(own->LoggedEvents().size(), 1000u);
  // The oldest 500 of the 1500 go, which leaves e500 to e1499.
  EXPECT_EQ(own->LoggedEvents().front()->Name, "e500");
  EXPECT_EQ(own->LoggedEvents().back()->Name, "e1499");
  // The shortened list is also written back to the file.
  ASSERT_TRUE(StepUntil([&] { return StoredWaitingNames().size() == 1000; }));
}

TEST_F(UploadQueueTest, WithoutAServerEventsWaitInTheQueueFile) {
  auto logger = OwnLogger("http://127.0.0.1:9/analytics/v1/events", 1.0f);
  MakeServices({logger}, {});
  LogEvents(2, "offline");
  // The failed connection counts as the first try, and the two events are now in sending.
  ASSERT_TRUE(AdvanceUntil([&] { return own->SendTries() == 1; }));
  own->LogEventDirectly("meanwhile", nullptr);
  EndServices();  // the pending save is written before the app ends
  MakeServices({OwnLogger()}, {});
  // "meanwhile" was still waiting when the run ended, so it comes before the two records that were
  // in flight.
  EXPECT_EQ(Joined(QueuedNames()), "meanwhile offline0 offline1 ");
}

TEST_F(UploadQueueTest, AnUnreadableQueueIsKeptAsideAndTheQueueStartsAfresh) {
  {
    // Opening a stream doesn't create folders, and no service has started yet that could have done
    // so.
    std::filesystem::create_directories(Platform::Application::PersistentDataPath());
    // The first list isn't valid JSON. The second one is, but holds a record whose type is a
    // number, a bare 3 and a record with a text as its time; that last one is still accepted.
    std::ofstream(QueueFile())
        << "{\"NewBrisolaAnalytics.LoggedEvents\": \"{not a list\", "
           "\"NewBrisolaAnalytics.EventsInSending\": \"[{\\\"type\\\": 5}, 3, "
           "{\\\"name\\\": \\\"kept\\\", \\\"time\\\": \\\"x\\\"}]\"}";
  }
  Platform::Testing::LogCapture log(true);
  MakeServices({OwnLogger()}, {});
  EXPECT_EQ(Joined(QueuedNames()), "kept ");
  int errors = 0;
  for (const auto& line : log.Lines())
    errors += line.type == Platform::LogType::Error &&
              line.message.find("unreadable") != std::string::npos;
  EXPECT_EQ(errors, 2);  // the unreadable list, the two unreadable records
  // The save is finished first, as the check below opens the file anew.
  own->FinishPendingSave();
  Code::Lib::Quarn::Storage::FileStorageService file("queue.json");
  // The raw text is kept under its own key, so the new list can't overwrite it.
  EXPECT_EQ(file.Get("NewBrisolaAnalytics.LoggedEvents.unreadable"), "{not a list");
}

TEST_F(UploadQueueTest, AFileThatIsNoJsonIsKeptBesideTheNewQueue) {
  std::filesystem::create_directories(Platform::Application::PersistentDataPath());
  std::ofstream(QueueFile()) << "garbage";
  MakeServices({OwnLogger()}, {});
  EXPECT_TRUE(own->LoggedEvents().empty());
  own->LogEventDirectly("fresh", nullptr);
  own->FinishPendingSave();
  // The old file lies under a second name, so saving the fresh queue doesn't destroy it.
  EXPECT_TRUE(std::filesystem::exists(QueueFile().string() + ".corrupt"));
  EXPECT_EQ(StoredWaitingNames(), (std::vector<std::string>{"fresh"}));
}

TEST_F(UploadQueueTest, AUserPropertyValueIsSentOncePerRun) {
  MakeServices({OwnLogger()}, {});
  own->UpdateUserProperty("country", "DE");
  // The value equals the one just sent, so no second record is made.
  own->UpdateUserProperty("country", "DE");
  own->SetUserPropertyDirectly("age", 5);
  // The addition passes on its number as the value. As 5 was already sent for "age", it adds no
  // record.
  own->AddUserPropertyDirectly("age", 5);
  own->UpdateUserProperty("country", "FR");
  // Three records from five calls: country DE, age 5 and country FR.
  EXPECT_EQ(Joined(QueuedNames()),
            "update_user_properties update_user_properties update_user_properties ");
  EXPECT_EQ(own->LoggedEvents()[1]->Properties,
            (std::vector<std::pair<std::string, std::string>>{{"age", "5"}}));
  Restart();
  own->UpdateUserProperty("country", "FR");
  // The three stored records plus one more: which values were sent is forgotten with the run, so
  // FR goes out again.
  EXPECT_EQ(QueuedNames().size(), 4u);
}

// The number of records is what the three hub calls of the test may add to the own queue.
struct SwitchCase {
  const char* name;
  bool standardFunctions;
  std::size_t records;
};

class HubPath : public UploadQueueTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(HubPath, IsOpenOnlyWithTheSwitch) {
  auto logger = OwnLogger();
  // Set before the services start, so the switch holds from the first event on.
  logger->_useStandardFunctions = GetParam().standardFunctions;
  MakeServices({logger}, {});
  const std::size_t atStart = own->LoggedEvents().size();  // "Install", "SessionStart", …
  hub->TrackEvent("Fanned", nullptr);
  hub->SetUserProperty("Fanned", std::string("x"));
  hub->AddUserProperty("Count", 3);
  EXPECT_EQ(own->LoggedEvents().size() - atStart, GetParam().records);
  // A direct call doesn't depend on the switch and is queued in both cases.
  own->LogEventDirectly("direct", nullptr);
  EXPECT_EQ(QueuedNames().back(), "direct");
}

INSTANTIATE_TEST_SUITE_P(Queue, HubPath,
                         ::testing::Values(SwitchCase{"Closed", false, 0},
                                           SwitchCase{"Open", true, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UploadQueueTest, TheEndpointIsTheBackendsAddressWithTheEntrysPath) {
  // The configured address ends in a path of its own. As the entry's path begins with a slash, it
  // replaces that path instead of being appended to it.
  Velmoor::Rarerar::Testing::WriteConfiguration(TempFolder() / "Resources",
                                                {server.BaseUrl() + "/api/v2/"}, {}, false);
  MakeServices({OwnLogger(std::string(kPath))}, {});
  EXPECT_EQ(own->SendEventUrl(), server.BaseUrl() + kPath);
}

TEST_F(UploadQueueTest, LogLinesHideTheKeyTokensAndEmailsThatTheRecordsCarry) {
  Platform::Testing::LogCapture log(true);
  // Logging is switched on here; without it the search through the log lines would have nothing to
  // find.
  MakeQueue({ScriptedReply::Answer(200)}, 1);
  auth->SetAccessTokens(Velmoor::Rarerar::Account::AccessTokensCollection{"access-9", "id-9", 60});
  account->email = "parent@example.com";
  own->LogEventDirectly("client_user_delete_account_request_telvane", "telvane",
                        MakeProperties({{"email", std::string("parent@example.com")},
                                        {"user_id", std::string("7")}}));
  own->LogEventDirectly("client_user_shared_child_name_ob_telvane", "telvane",
                        MakeProperties({{"name", std::string("Mila")}}));
  ASSERT_TRUE(
      AdvanceUntil([&] { return server.RequestCount() == 1 && own->EventsInSending().empty(); }));
  // The backend receives them.
  const std::string body = server.Requests()[0].body;
  // The mask applies to log lines alone, so the request has to carry the real values.
  EXPECT_NE(body.find("parent@example.com"), std::string::npos);
  EXPECT_NE(body.find("Mila"), std::string::npos);
  bool packetLogged = false;
  for (const auto& line : log.Lines()) {
    packetLogged |= line.message.find("sending events count:2") != std::string::npos;
    for (const char* secret :
         {"parent@example.com", "Mila", "test-analytics-key", "access-9", "id-9"})
      EXPECT_EQ(line.message.find(secret), std::string::npos) << line.message;
  }
  // Proves that the packet was written to the log at all, which gives the missing secrets above
  // their meaning.
  EXPECT_TRUE(packetLogged);
}

TEST_F(UploadQueueTest, TheAccountDeletionRequestStaysQueuedUntilDelivered) {
  auto trackers = AllTrackers();
  // The server refuses for now, so the request can't leave the queue before the restart.
  server.Script("POST", kPath, {ScriptedReply::Answer(503)});
  MakeServices({OwnLogger(Endpoint(), 1.0f)}, trackers);
  account->userId = 7;
  TelvaneAnalyticTracker::TrackDeleteAccountRequest("parent@example.com");
  ASSERT_TRUE(AdvanceUntil([&] { return own->SendTries() >= 1; }));
  // Restarts while the packet is in flight, which moves its record back into the waiting list
  // where Queued looks.
  Restart();
  const auto request = Queued("client_user_delete_account_request_telvane");
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ((*request)->Type, "telvane");
  EXPECT_EQ((*request)->Properties->at(0),
            (std::pair<std::string, std::string>{"email", "parent@example.com"}));
  // The new script takes the place of the 503, and the stored request can now be delivered.
  server.Script("POST", kPath, {ScriptedReply::Answer(200)});
  // Both lists are checked, as a record in sending has left the waiting list but isn't delivered
  // yet.
  ASSERT_TRUE(
      AdvanceUntil([&] { return own->LoggedEvents().empty() && own->EventsInSending().empty(); }));
}

TEST_F(UploadQueueTest, TheDevelopmentBackendKeepsThePacketsOfItsKey) {
  server.AttachBackend();
  auto logger = OwnLogger(Endpoint(), 1.0f);
  // The backend accepts this key; it is set on the logger's entry before the services start.
  logger->_connectionDatas[0].Secret = "funvale-dev-analytics-key";
  // No event is logged by hand: what the trackers report at start-up fills the packet.
  MakeServices({logger}, AllTrackers());
  ASSERT_TRUE(
      AdvanceUntil([&] { return server.RequestCount() >= 1 && own->EventsInSending().empty(); }));
  const auto lines = server.BackendLog();
  // An emptied list shows that the reply was accepted; the backend's own log shows that the
  // records were stored.
  EXPECT_NE(
      std::find_if(lines.begin(), lines.end(),
                   [](const std::string& line) { return line.starts_with("analytics: stored "); }),
      lines.end());
}

TEST_F(UploadQueueTest, AWrongKeyKeepsThePacketForTheNextTry) {
  server.AttachBackend();
  // With no scripted replies the attached backend answers, and it doesn't accept the fixture's
  // key.
  MakeQueue({});
  LogEvents(1);
  ASSERT_TRUE(AdvanceUntil([&] { return own->SendTries() == 1; }));
  // The record stays in sending after the refusal and isn't dropped at the first try.
  EXPECT_EQ(own->EventsInSending().size(), 1u);
}

}  // namespace
}  // namespace Brisola::Analytics::Testing

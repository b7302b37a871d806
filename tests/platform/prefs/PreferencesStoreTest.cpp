/*
 * Checks the SQLite-backed PreferencesStore on real files: kinds and keys, durability, threads,
 * and recovery from damaged or unusable paths. Tests typically write through one store, open
 * another on the same path as a restarted app would, and compare what it reads. Sql() and the file
 * helpers prepare or inspect the file without the store. Tests that need a process to die or to
 * run under a resource limit fork, let the child do the writing, and leave the checks on the file
 * to the parent.
 */
#include "platform/prefs/PreferencesStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <regex>
#include <sstream>
#include <thread>

#include "tests/platform/prefs/PrefsTestSupport.h"

namespace Platform {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Testing::LogCapture;
using Testing::TempFolder;
namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Creates the missing parent folders first, and replaces whatever the file held.
void WriteFile(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The seed fixes the bytes, so a failure with damaged data happens the same way on the next run.
std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
  return bytes;
}

// The form in which the store's messages show a path.
std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

// Local time as 14 digits, the form used in the names of files moved aside.
std::string Stamp(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
  return text;
}

// SQL straight on the file, for set-ups and checks that must not go through the store. Gives the
// first column of the first row, or the error text.
std::string Sql(const fs::path& file, const std::string& sql) {
  // An empty result means that the statements ran without giving a row or an error, so set-up code
  // compares with "". The loop stops at the first row or error and leaves later statements unrun.
  sqlite3* db = nullptr;
  std::string result;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    result = "open failed";
  } else {
    const char* rest = sql.c_str();
    while (*rest != '\0' && result.empty()) {
      sqlite3_stmt* stmt = nullptr;
      // Compiles one statement and moves rest past it, which is how a string of several statements
      // is worked through.
      if (sqlite3_prepare_v2(db, rest, -1, &stmt, &rest) != SQLITE_OK) {
        result = sqlite3_errmsg(db);
        break;
      }
      // Blank text or a comment compiles to no statement; rest has still moved on, so the loop
      // ends.
      if (stmt == nullptr) continue;
      const int rc = sqlite3_step(stmt);
      if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // The text belongs to the statement and has to be copied before it is finalized.
        result = text != nullptr ? text : "NULL";
      } else if (rc != SQLITE_DONE) {
        result = sqlite3_errmsg(db);
      }
      sqlite3_finalize(stmt);
    }
  }
  // SQLite can hand out a connection even when opening fails, so it is closed on both paths.
  sqlite3_close_v2(db);
  return result;
}

class PreferencesStoreTest : public ::testing::Test {
 protected:
  // In a folder that does not exist yet: opening creates it.
  fs::path File() const { return folder_.Path() / "data" / "prefs.sqlite"; }
  // Gives a new store on the same path, standing in for the next start of the app.
  std::unique_ptr<PreferencesStore> Open() const {
    return std::make_unique<PreferencesStore>(File());
  }

  TempFolder folder_;
  LogCapture log_;
};

TEST_F(PreferencesStoreTest, EachKindReadsBackOnlyAsItsOwnKind) {
  struct Case {
    const char* key;
    std::int32_t asInt;
    float asFloat;
    const char* asString;
    bool present;
  };
  // The values -1, -1.0f and "none" are the defaults passed to the getters, so they mark a getter
  // that should find nothing of its kind.
  const Case cases[] = {
      {"int", 42, -1.0f, "none", true},
      {"float", -1, 2.5f, "none", true},
      {"string", -1, -1.0f, "text", true},
      {"absent", -1, -1.0f, "none", false},
  };
  // Run first on the store that took the writes and then on a reopened one, so memory and file
  // have to give the same answers.
  auto check = [&](const PreferencesStore& store) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.key);
      EXPECT_EQ(store.GetInt(c.key, -1), c.asInt);
      EXPECT_EQ(store.GetFloat(c.key, -1.0f), c.asFloat);
      EXPECT_EQ(store.GetString(c.key, "none"), c.asString);
      EXPECT_EQ(store.HasKey(c.key), c.present);
    }
    EXPECT_EQ(store.GetInt("absent"), 0);
    EXPECT_EQ(store.GetFloat("absent"), 0.0f);
    EXPECT_EQ(store.GetString("absent"), "");
  };

  auto store = Open();
  store->SetInt("int", 42);
  store->SetFloat("float", 2.5f);
  store->SetString("string", "text");
  check(*store);
  // Closes the first store before the second opens.
  store.reset();
  check(*Open());
  EXPECT_THAT(log_.Errors(), IsEmpty());
}

TEST_F(PreferencesStoreTest, SetReplacesValueAndKind) {
  auto store = Open();
  store->SetInt("k", 1);
  store->SetString("k", "one");
  // Setting a string removes the int, so the int getter falls back to its default of 7.
  EXPECT_EQ(store->GetInt("k", 7), 7);
  EXPECT_EQ(store->GetString("k"), "one");
  store->SetFloat("k", 0.5f);
  EXPECT_EQ(store->GetString("k", "d"), "d");
  EXPECT_EQ(store->GetFloat("k"), 0.5f);
  store->SetInt("k", 3);
  EXPECT_EQ(store->GetFloat("k", 9.0f), 9.0f);  // no conversion from int, as in the engine

  // The right side runs first, so the new store opens the file while the old one is still open;
  // the assignment then destroys the old one.
  store = Open();
  EXPECT_EQ(store->GetInt("k"), 3);
  EXPECT_EQ(store->GetFloat("k", 9.0f), 9.0f);
  EXPECT_THAT(store->Keys(), ElementsAre("k"));
}

TEST_F(PreferencesStoreTest, KeysAndValuesAreArbitraryTextNeverSql) {
  // The last short keys differ only after a zero byte. Treated as C strings, "a", "a\0b" and
  // "a\0c" would become one key and overwrite each other.
  const std::vector<std::string> keys = {
      "",
      " ",
      "plain",
      "ключ",
      "键🙂",
      "e\xcc\x81",  // e and a combining accent
      "it's",
      "\"quoted\"",
      "'; DROP TABLE prefs; --",
      "x' OR '1'='1",
      "%_[]*?",
      "?1",
      "back\\slash",
      "line\nbreak",
      "a",
      "a\0b"s,
      "a\0c"s,
      std::string(10000, 'k'),
  };
  // Pasted into a DELETE statement, this key would turn its condition true for every row. Here it
  // must remove just its own entry.
  const std::string removed = "x' OR '1'='1";
  {
    auto store = Open();
    for (const auto& key : keys) {
      // An empty view may carry a null pointer; it is still an empty key.
      store->SetString(key.empty() ? std::string_view() : std::string_view(key), "value:" + key);
    }
    store->SetString("empty value", std::string_view());
    store->DeleteKey(removed);
  }

  std::vector<std::string> expected;
  std::copy_if(keys.begin(), keys.end(), std::back_inserter(expected),
               [&](const std::string& key) { return key != removed; });
  expected.push_back("empty value");
  // std::string compares byte by byte as unsigned values, embedded zeros included, and Keys() is
  // expected in that same order.
  std::sort(expected.begin(), expected.end());

  auto store = Open();
  EXPECT_EQ(store->Keys(), expected);
  for (const auto& key : keys) {
    if (key != removed) {
      EXPECT_EQ(store->GetString(key), "value:" + key) << key;
    }
  }
  EXPECT_TRUE(store->HasKey("empty value"));
  EXPECT_EQ(store->GetString("empty value", "d"), "");
  // Counted in the file itself: 18 keys, less the deleted one, plus "empty value" make 18 rows.
  EXPECT_EQ(Sql(File(), "SELECT count(*) FROM prefs"), std::to_string(expected.size()));
  EXPECT_THAT(log_.Errors(), IsEmpty());
}

TEST_F(PreferencesStoreTest, FloatsRoundTripExactly) {
  // These are the values that a conversion through text or a wider type would most easily change:
  // signed zero, fractions without an exact binary form, the neighbour of 1, the smallest and
  // largest floats, and the infinities.
  const float values[] = {0.0f,
                          -0.0f,
                          0.1f,
                          1.0f / 3.0f,
                          -2.5f,
                          16777216.0f,
                          std::nextafter(1.0f, 2.0f),
                          FLT_MIN,
                          std::numeric_limits<float>::denorm_min(),
                          FLT_MAX,
                          -FLT_MAX,
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()};
  {
    auto store = Open();
    for (std::size_t i = 0; i < std::size(values); ++i) {
      store->SetFloat("f" + std::to_string(i), values[i]);
    }
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  }
  auto store = Open();
  for (std::size_t i = 0; i < std::size(values); ++i) {
    // Compared as bits because 0.0f == -0.0f, so a lost sign would pass an ordinary comparison.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store->GetFloat("f" + std::to_string(i))),
              std::bit_cast<std::uint32_t>(values[i]))
        << values[i];
  }
  // NaN equals nothing, itself included, so it is kept out of the table. SQLite turns a NaN bound
  // as a real into NULL, which makes it easy to lose; the default of 1 would show that.
  EXPECT_TRUE(std::isnan(store->GetFloat("nan", 1.0f)));
  EXPECT_EQ(store->GetString("nan", "d"), "d");
}

TEST_F(PreferencesStoreTest, DeleteKeyAndDeleteAllLast) {
  auto store = Open();
  store->SetInt("a", 1);
  store->SetFloat("b", 2.0f);
  store->SetString("c", "3");
  store->DeleteKey("b");
  // Deleting a key that does not exist is allowed and logs no error.
  store->DeleteKey("absent");
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_THAT(store->Keys(), ElementsAre("a", "c"));

  store = Open();
  EXPECT_THAT(store->Keys(), ElementsAre("a", "c"));
  store->DeleteAll();
  EXPECT_THAT(store->Keys(), IsEmpty());
  EXPECT_EQ(store->GetInt("a", -1), -1);
  // The store has to stay usable after DeleteAll(), and the reopened one must see this key without
  // the earlier ones.
  store->SetInt("d", 4);

  store = Open();
  EXPECT_THAT(store->Keys(), ElementsAre("d"));
  EXPECT_THAT(log_.Errors(), IsEmpty());
}

TEST_F(PreferencesStoreTest, SaveWritesTheValuesIntoTheDatabaseFile) {
  auto store = Open();
  store->SetInt("saved", 5);
  store->Save();
  // The database file alone, without its journal, already holds the value.
  const fs::path copy = folder_.Path() / "copy.sqlite";
  // Copied while the store is still open, so closing it cannot be what moved the value out of the
  // journal.
  fs::copy_file(File(), copy);
  EXPECT_EQ(PreferencesStore(copy).GetInt("saved"), 5);
}

TEST_F(PreferencesStoreTest, ValuesSurviveTheProcessEndingWithoutClosingTheStore) {
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    auto* store = new PreferencesStore(File());  // never closed
    store->SetInt("written", 7);
    store->SetString("name", "Ada");
    store->SetFloat("volume", 0.8f);
    // _exit skips destructors and exit handlers, so nothing gets a chance to flush or close the
    // store. It also keeps the child from running the rest of the test program.
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  auto store = Open();
  EXPECT_EQ(store->GetInt("written"), 7);
  EXPECT_EQ(store->GetString("name"), "Ada");
  EXPECT_EQ(store->GetFloat("volume"), 0.8f);
  EXPECT_THAT(log_.Errors(), IsEmpty());
}

TEST_F(PreferencesStoreTest, KilledWriterLosesAtMostTheWriteInProgress) {
  // The lengths run from 0 to 499 and can be worked out again from i, so the parent can check the
  // strings without receiving them.
  auto text = [](std::int32_t i) { return std::string(static_cast<std::size_t>(i % 500), 'x'); };
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    close(pipeEnds[0]);
    PreferencesStore store(File());
    for (std::int32_t i = 0; i < 1000000; ++i) {
      store.SetInt("n" + std::to_string(i), i);
      store.SetString("s" + std::to_string(i), text(i));
      store.SetInt("last", i);
      // Sent after the three writes of this round have returned, so a number in the pipe means
      // that its values must be in the file.
      if (write(pipeEnds[1], &i, sizeof i) != sizeof i) _exit(1);
    }
    _exit(2);
  }
  // The parent has to give up its own writing end; while it stayed open, the read loop would never
  // see the end of the pipe.
  close(pipeEnds[1]);
  std::int32_t acknowledged = -1;
  std::int32_t received = 0;
  int count = 0;
  // Reading goes on after the kill, because the child may have acknowledged more rounds before it
  // died. Those count as well.
  while (read(pipeEnds[0], &received, sizeof received) == sizeof received) {
    acknowledged = received;
    if (++count == 100) kill(child, SIGKILL);
  }
  close(pipeEnds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Ending by the signal shows that the child was stopped among its writes, not after a failed
  // pipe write or after finishing the loop.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  // The hundredth number received is 99, as counting starts at 0.
  ASSERT_GE(acknowledged, 99);

  EXPECT_EQ(Sql(File(), "PRAGMA integrity_check"), "ok");
  auto store = Open();
  for (std::int32_t i = 0; i <= acknowledged; ++i) {
    ASSERT_EQ(store->GetInt("n" + std::to_string(i), -1), i);
    ASSERT_EQ(store->GetString("s" + std::to_string(i), "absent"), text(i));
  }
  const std::int32_t last = store->GetInt("last", -1);
  // The child may die after storing "last" and before reporting it. With 120 as the last number
  // received, both 120 and 121 are right.
  EXPECT_TRUE(last == acknowledged || last == acknowledged + 1) << last;
  EXPECT_THAT(log_.Errors(), IsEmpty());
}

TEST_F(PreferencesStoreTest, WriteFailureKeepsTheValuesInMemoryAndTheFileIntact) {
  // The limit set below holds for a whole process, and an ordinary process cannot raise its hard
  // limit again, so it is kept to a child.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // The file-size limit makes every later write of a large value fail as on a full disk.
    signal(SIGXFSZ, SIG_IGN);
    PreferencesStore store(File());
    store.SetInt("before", 1);
    // With SIGXFSZ ignored, a write past 64 KiB returns an error instead of ending the process.
    // The value of 1 MiB below is far beyond that.
    const rlimit limit{64 * 1024, 64 * 1024};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(100);
    const std::string big(1 << 20, 'b');
    store.SetString("big", big);
    // Small enough to fit in the file, yet it has to stay in memory too: after the failed write
    // the store no longer uses the file. The parent checks that "after" is missing there.
    store.SetInt("after", 3);
    store.Save();
    const auto errors = log_.Errors();
    // Test failures recorded in the child would not reach the parent, so each check sets one bit
    // of the exit status. A status of 10, for example, means that checks 2 and 8 failed; 100 means
    // that the limit could not be set.
    int failures = 0;
    if (store.GetInt("before") != 1) failures |= 1;
    if (store.GetString("big") != big) failures |= 2;
    if (store.GetInt("after") != 3) failures |= 4;
    // The failed write, the later set and Save() share one error.
    if (errors.size() != 1) failures |= 8;
    if (!errors.empty() &&
        (errors[0].find("cannot write " + Quoted(File())) == std::string::npos ||
         errors[0].find("keeping preferences in memory until the app restarts") ==
             std::string::npos)) {
      failures |= 16;
    }
    _exit(failures);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  EXPECT_EQ(Sql(File(), "PRAGMA integrity_check"), "ok");
  auto store = Open();
  // The value written before the failure survives, and nothing of the large one is left behind.
  EXPECT_EQ(store->GetInt("before"), 1);
  EXPECT_FALSE(store->HasKey("big"));
  EXPECT_FALSE(store->HasKey("after"));
}

TEST_F(PreferencesStoreTest, CallsFromSeveralThreadsAllLand) {
  auto store = Open();
  {
    std::vector<std::jthread> threads;
    for (int t = 0; t < 4; ++t) {
      // t is captured by value because the loop changes it while the threads run.
      threads.emplace_back([&store, t] {
        for (int i = 0; i < 25; ++i) {
          const std::string key = std::to_string(t) + "." + std::to_string(i);
          store->SetInt(key, i);
          EXPECT_EQ(store->GetInt(key), i);
        }
      });
    }
  }
  // The scope above has joined the threads, so the store is replaced with no calls in progress.
  store = Open();
  EXPECT_EQ(store->Keys().size(), 100u);
  EXPECT_EQ(store->GetInt("3.24"), 24);
}

TEST_F(PreferencesStoreTest, EntriesThatDoNotFitTheirKindReadAsAbsent) {
  // The temporary store creates the file and its table, and is closed at the end of this
  // statement, before SQL touches the file.
  Open()->SetInt("good", 1);
  ASSERT_EQ(Sql(File(),
                "INSERT INTO prefs VALUES ('text as int', 1, 'x'), ('huge int', 1, 5000000000), "
                "('huge float', 2, 1e300), ('unknown kind', 9, 1), ('blob', 3, x'00ff')"),
            "");
  // Each inserted row breaks its kind in a different way: text where an int belongs, 5000000000
  // beyond 32 bits, 1e300 beyond a float, a kind that does not exist, and a blob. They are left
  // out of Keys() and reported together in one error.
  auto store = Open();
  EXPECT_THAT(store->Keys(), ElementsAre("good"));
  EXPECT_THAT(log_.Errors(), ElementsAre(HasSubstr("ignored 5 unreadable entries")));
  // An unreadable entry still occupies its key in the table, so setting the key has to replace
  // that row.
  store->SetString("huge int", "now text");

  store = Open();
  EXPECT_EQ(store->GetString("huge int"), "now text");
  EXPECT_EQ(store->GetInt("good"), 1);
}

TEST_F(PreferencesStoreTest, CorruptFileNeverReplacesEarlierCopies) {
  const std::string garbage = RandomBytes(4096, 7);
  WriteFile(File(), garbage);
  // Copies named for every second the open may fall in.
  const std::time_t now = std::time(nullptr);
  // Four names, from one second before now to two after, so the plain time-stamped name is taken
  // whichever second the open falls in.
  std::vector<fs::path> earlier;
  for (std::time_t t = now - 1; t <= now + 2; ++t) {
    earlier.push_back(File().string() + ".corrupt-" + Stamp(t));
    WriteFile(earlier.back(), "earlier " + earlier.back().string());
  }

  PreferencesStore store(File());
  for (const auto& copy : earlier) EXPECT_EQ(ReadFile(copy), "earlier " + copy.string());
  int moved = 0;
  for (const auto& entry : fs::directory_iterator(File().parent_path())) {
    // Found by its contents, because the name picked to avoid the earlier copies is not known
    // here.
    if (ReadFile(entry.path()) == garbage) {
      ++moved;
      EXPECT_THAT(entry.path().string(), HasSubstr(File().string() + ".corrupt-"));
    }
  }
  EXPECT_EQ(moved, 1);
}

// Each case puts an unusable file at the store's path. The store has to start empty, keep the old
// bytes under another name, log one error naming both paths, and work normally from then on.
TEST(PreferencesStoreCorruptFile, IsMovedAsideAndAFreshStoreTakesItsPlace) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  const Case cases[] = {
      {"random bytes", [](const fs::path& file) { WriteFile(file, RandomBytes(8192, 1)); }},
      {"random bytes with a journal",
       [](const fs::path& file) {
         WriteFile(file, RandomBytes(8192, 2));
         WriteFile(file.string() + "-wal", RandomBytes(4096, 3));
       }},
      {"a text file", [](const fs::path& file) { WriteFile(file, "name=Ada\n"); }},
      {"a database header over garbage",
       [](const fs::path& file) {
         // The s suffix keeps the zero byte that ends SQLite's 16-byte header, so the file looks
         // like a database until more of it is read.
         WriteFile(file, "SQLite format 3\0"s + RandomBytes(8192 - 16, 4));
       }},
      {"damaged pages",
       [](const fs::path& file) {
         {
           PreferencesStore store(file);
           for (int i = 0; i < 300; ++i) store.SetString("key" + std::to_string(i), "v");
         }
         // The store above is closed by now, so its entries are in the main file and not in a
         // journal.
         std::string bytes = ReadFile(file);
         // The damage covers bytes 4096 to 12287, so a longer file is needed. The header at the
         // front stays intact, which lets the file pass a check of its first bytes.
         ASSERT_GT(bytes.size(), 12288u);
         bytes.replace(4096, 8192, RandomBytes(8192, 5));
         WriteFile(file, bytes);
       }},
      {"another program's database",
       [](const fs::path& file) {
         // A healthy database can be unusable too: these two hold no table of the expected shape
         // and are moved aside with their data.
         ASSERT_EQ(Sql(file, "CREATE TABLE scores (x); INSERT INTO scores VALUES (1)"), "");
       }},
      {"a database with another prefs table",
       [](const fs::path& file) {
         ASSERT_EQ(Sql(file, "CREATE TABLE prefs (x); INSERT INTO prefs VALUES (1)"), "");
       }},
  };
  // The whole name has to match, so a journal moved along with the file, ending in "-wal", is not
  // counted as a second copy.
  const std::regex asideName(R"(prefs\.sqlite\.corrupt-[0-9]{14})");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    LogCapture log;
    const fs::path file = folder.Path() / "prefs.sqlite";
    c.make(file);
    // Read before the store opens, since afterwards the path holds the fresh database.
    const std::string original = ReadFile(file);
    const fs::path wal = file.string() + "-wal";
    const std::string originalWal = fs::exists(wal) ? ReadFile(wal) : "";

    {
      PreferencesStore store(file);
      EXPECT_THAT(store.Keys(), IsEmpty());
      store.SetInt("fresh", 1);
    }
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
      if (std::regex_match(entry.path().filename().string(), asideName)) {
        aside.push_back(entry.path());
      }
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(ReadFile(aside[0]) == original);  // not EXPECT_EQ: no bytes in the output
    if (!originalWal.empty()) {
      // The journal has to move with its database under the matching name. Left behind, it would
      // sit beside the fresh file as if it belonged to it.
      EXPECT_TRUE(ReadFile(aside[0].string() + "-wal") == originalWal);
    }
    const auto errors = log.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr(Quoted(file)));
    EXPECT_THAT(errors[0], HasSubstr(Quoted(aside[0])));

    EXPECT_EQ(PreferencesStore(file).GetInt("fresh"), 1);
    // The replacement opens without a complaint, so the count stays at the one error from the
    // first open.
    EXPECT_EQ(log.Errors().size(), 1u);
  }
}

// Here the path itself cannot hold a database, so nothing is moved aside. The store reports this
// once when it is constructed and then works from memory.
TEST(PreferencesStoreUnavailableFile, KeepsValuesInMemoryAndLeavesThePathAlone) {
  struct Case {
    const char* name;
    std::function<fs::path(const fs::path&)> make;  // gives the store's path
  };
  const Case cases[] = {
      {"the path is a folder",
       [](const fs::path& folder) {
         // The file inside makes the folder non-empty, and its listing below shows whether the
         // folder was replaced or cleared.
         WriteFile(folder / "prefs.sqlite" / "inside", "kept");
         return folder / "prefs.sqlite";
       }},
      {"the parent is a file",
       [](const fs::path& folder) {
         WriteFile(folder / "blocker", "kept");
         return folder / "blocker" / "prefs.sqlite";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    LogCapture log;
    const fs::path file = c.make(folder.Path());

    PreferencesStore store(file);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_THAT(log.Errors()[0], HasSubstr(Quoted(file)));
    EXPECT_THAT(log.Errors()[0], HasSubstr("keeping preferences in memory until the app restarts"));
    store.SetInt("k", 5);
    store.SetString("s", "text");
    store.DeleteKey("s");
    store.Save();
    EXPECT_EQ(store.GetInt("k"), 5);
    EXPECT_FALSE(store.HasKey("s"));
    // The writes and Save() add no errors to the one from opening.
    EXPECT_EQ(log.Errors().size(), 1u);

    std::vector<std::string> names;
    // Lists everything below the folder, so a stray database, journal or moved copy would show up
    // as an extra name.
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
      names.push_back(entry.path().lexically_relative(folder.Path()).string());
    }
    std::sort(names.begin(), names.end());
    // The two cases share this check, so either listing is accepted.
    EXPECT_THAT(names, ::testing::AnyOf(ElementsAre("prefs.sqlite", "prefs.sqlite/inside"),
                                        ElementsAre("blocker")));
  }
}

}  // namespace
}  // namespace Platform

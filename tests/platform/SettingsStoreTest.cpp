// The settings store on a real SQLite file: typed values and defaults, the file as outside tools
// see it, restarts, hostile keys, damaged files, and a writer killed at random moments.
#include "framework/platform/SettingsStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "support/FrameworkTest.h"
#include "support/LogCapture.h"

namespace {

using fw::SettingsStore;

// The tests work one store file from two sides: through the store singleton, and through a second
// SQLite connection opened by query(). Values set on the store reach the file at flush() and are
// proved either by reading them after restart() or by query(). Because an open store locks its
// file, destroyInstance() has to come before query().
class SettingsStoreTest : public fwtest::FrameworkTest {
protected:
    std::string storePath() const { return dataDirectory().file("settings.db"); }

    // Destroying the instance drops whatever was not flushed, so the new one can only know what
    // the file holds. Pointers taken earlier are dead afterwards, which is why callers assign the
    // result back to `store`.
    static SettingsStore* restart() {
        SettingsStore::destroyInstance();
        return SettingsStore::getInstance();
    }

    // Runs one SQL statement on the file directly, as an outside tool would once the game has
    // closed it; answers the first column of the first row as text.
    std::string query(const std::string& sql) const {
        // An SQL error, a result without rows and a NULL all answer "", so an empty answer alone
        // does not tell them apart. An INSERT also answers "", although the single step has
        // carried it out.
        sqlite3* db = nullptr;
        sqlite3_open(storePath().c_str(), &db);
        sqlite3_stmt* stmt = nullptr;
        std::string answer;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0) != nullptr) {
            // The text belongs to the statement, so it is copied before the statement is
            // finalized.
            answer = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        }
        // The statement goes first: sqlite3_close refuses with SQLITE_BUSY while one is still
        // alive, and the connection would stay open.
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return answer;
    }

    // The key is pasted into the SQL unescaped, so this works only for keys without a single
    // quote. A missing key answers "", not "null".
    std::string typeOf(const std::string& key) const {
        return query("SELECT typeof(value) FROM settings WHERE key = '" + key + "'");
    }
};

TEST_F(SettingsStoreTest, EveryKindOfValueSurvivesARestart) {
    SettingsStore* store = SettingsStore::getInstance();
    // The smallest int is spelled as a subtraction because 2147483648 on its own does not fit an
    // int literal.
    store->setIntegerForKey("gems", -2147483647 - 1);
    store->setBoolForKey("gameMusice", false);
    store->setBoolForKey("firstRun", true);
    // This needs more digits than a float holds but is exact in a double, so a detour through
    // float would show.
    store->setDoubleForKey("specialBonusTime", 1767225600.25);
    store->setStringForKey("props", "2:0,2:3,9:1");
    store->setStringForKey("name", "");
    ASSERT_TRUE(store->flush());

    store = restart();
    EXPECT_EQ(store->getIntegerForKey("gems", 100), -2147483647 - 1);
    // Each default here differs from the stored value; a lost key would answer the default and
    // fail.
    EXPECT_FALSE(store->getBoolForKey("gameMusice", true));
    EXPECT_TRUE(store->getBoolForKey("firstRun", false));
    EXPECT_DOUBLE_EQ(store->getDoubleForKey("specialBonusTime", -1), 1767225600.25);
    EXPECT_EQ(store->getStringForKey("props", "x"), "2:0,2:3,9:1");
    // An empty text is a value, not an absence: the key exists and the default is not used.
    EXPECT_TRUE(store->hasKey("name"));
    EXPECT_EQ(store->getStringForKey("name", "default"), "");
}

TEST_F(SettingsStoreTest, MissingKeysAndOtherKindsAnswerTheDefault) {
    SettingsStore* store = SettingsStore::getInstance();
    store->setIntegerForKey("level", 7);
    store->setDoubleForKey("ratio", 0.5);
    store->setStringForKey("style", "headIcon_3.png");

    EXPECT_FALSE(store->hasKey("coins"));
    EXPECT_EQ(store->getIntegerForKey("coins", 10000), 10000);
    EXPECT_TRUE(store->getBoolForKey("coins", true));
    EXPECT_EQ(store->getStringForKey("coins", "none"), "none");
    // An integer reads as a double; nothing else crosses kinds.
    EXPECT_DOUBLE_EQ(store->getDoubleForKey("level", -1), 7.0);
    EXPECT_EQ(store->getStringForKey("level", "d"), "d");
    // 0.5 is not truncated to 0; a stored double asked for as an integer gives the default, 3.
    EXPECT_EQ(store->getIntegerForKey("ratio", 3), 3);
    EXPECT_TRUE(store->getBoolForKey("ratio", true));
    EXPECT_EQ(store->getIntegerForKey("style", 4), 4);
    EXPECT_DOUBLE_EQ(store->getDoubleForKey("style", 2.5), 2.5);
}

TEST_F(SettingsStoreTest, OnlyFlushedChangesAndDeletionsReachTheFile) {
    SettingsStore* store = SettingsStore::getInstance();
    store->setIntegerForKey("kept", 1);
    store->setIntegerForKey("deleted", 2);
    ASSERT_TRUE(store->flush());
    store->deleteValueForKey("deleted");
    EXPECT_FALSE(store->hasKey("deleted"));
    ASSERT_TRUE(store->flush());
    // These two changes live only in memory, so after the restart "kept" is 1 again, not 99, and
    // "notFlushed" is unknown.
    store->setIntegerForKey("kept", 99);
    store->setIntegerForKey("notFlushed", 3);

    store = restart();
    EXPECT_EQ(store->getIntegerForKey("kept"), 1);
    EXPECT_FALSE(store->hasKey("deleted"));
    EXPECT_FALSE(store->hasKey("notFlushed"));
    EXPECT_TRUE(store->flush());  // nothing changed: nothing to write, and that is success
}

TEST_F(SettingsStoreTest, TheFileHasTheFixedSchemaStorageKindsAndJournal) {
    SettingsStore* store = SettingsStore::getInstance();
    store->setIntegerForKey("level", 3);
    store->setBoolForKey("on", true);
    // The value column has no declared type, so SQLite converts nothing: 2.0 stays real and the
    // text "12" stays text. A numeric column type would turn both into integers.
    store->setDoubleForKey("time", 2.0);
    store->setStringForKey("text", "12");
    ASSERT_TRUE(store->flush());
    SettingsStore::destroyInstance();

    // SQLite keeps the statement's text, so even a change of spacing in the column list fails this
    // comparison.
    EXPECT_EQ(query("SELECT sql FROM sqlite_master WHERE name = 'settings'"),
              "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value)");
    // WAL mode is recorded in the file itself, so a new connection reports it after the store has
    // closed.
    EXPECT_EQ(query("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(typeOf("level"), "integer");
    EXPECT_EQ(typeOf("on"), "integer");
    EXPECT_EQ(query("SELECT value FROM settings WHERE key = 'on'"), "1");
    EXPECT_EQ(typeOf("time"), "real");
    EXPECT_EQ(typeOf("text"), "text");
}

// While the game has the store open the file is its alone: another connection can neither read
// nor write it, and what the game writes next still lands.
TEST_F(SettingsStoreTest, AnOpenStoreIsTheGamesAlone) {
    SettingsStore* store = SettingsStore::getInstance();
    store->setIntegerForKey("level", 3);
    ASSERT_TRUE(store->flush());
    sqlite3* outsider = nullptr;
    // Opening succeeds even on a locked file, since SQLite takes no lock until the first statement
    // runs.
    ASSERT_EQ(sqlite3_open(storePath().c_str(), &outsider), SQLITE_OK);
    for (const char* sql :
         {"SELECT count(*) FROM settings", "INSERT OR REPLACE INTO settings VALUES('level', 9)"}) {
        // WAL normally lets readers in beside a writer, so a refused SELECT shows that the store
        // holds an exclusive lock.
        EXPECT_EQ(sqlite3_exec(outsider, sql, nullptr, nullptr, nullptr), SQLITE_BUSY) << sql;
    }
    sqlite3_close(outsider);
    store->setIntegerForKey("level", 4);
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(restart()->getIntegerForKey("level"), 4);
}

TEST_F(SettingsStoreTest, ValuesWrittenByAnOutsideToolAreReadSafely) {
    // Opening and closing once leaves a file that has the settings table and no lock, both of
    // which the INSERT below needs.
    SettingsStore::getInstance();
    SettingsStore::destroyInstance();
    query(
        "INSERT INTO settings VALUES ('huge', 9000000000), ('nothing', NULL), "
        "('blob', x'0102'), ('real', 2.75)");

    SettingsStore* store = SettingsStore::getInstance();
    // Cut to 32 bits, 9000000000 would read as 410065408.
    EXPECT_EQ(store->getIntegerForKey("huge"), 2147483647);  // clamped, not wrapped
    // A NULL row still counts as a key, but it has no kind to read, so the getter answers the
    // default.
    EXPECT_TRUE(store->hasKey("nothing"));
    EXPECT_EQ(store->getIntegerForKey("nothing", 5), 5);
    EXPECT_EQ(store->getStringForKey("blob", "b"), "b");
    EXPECT_EQ(store->getIntegerForKey("real", 1), 1);
    EXPECT_DOUBLE_EQ(store->getDoubleForKey("real"), 2.75);
}

TEST_F(SettingsStoreTest, KeysAndTextsThatLookLikeSqlAreStoredVerbatim) {
    // The length 10 keeps the text after the NUL; without it the string would end at "nul".
    const std::vector<std::string> hostile = {
        "it's",       "\"quoted\"",  "x'); DROP TABLE settings; --", "' OR '1'='1",
        "semi;colon", "line\nbreak", std::string("nul\0inside", 10), "ünïcødé ключ",
    };
    SettingsStore* store = SettingsStore::getInstance();
    for (size_t i = 0; i < hostile.size(); ++i) {
        // Key i gets text 7 - i, so every string serves once as key and once as value, and never
        // as its own value.
        store->setStringForKey(hostile[i], hostile[hostile.size() - 1 - i]);
    }
    ASSERT_TRUE(store->flush());
    SettingsStore::destroyInstance();
    // Eight rows mean that the table survived and that no two keys fell together, for instance by
    // being cut at the NUL.
    EXPECT_EQ(query("SELECT count(*) FROM settings"), std::to_string(hostile.size()));

    store = SettingsStore::getInstance();
    for (size_t i = 0; i < hostile.size(); ++i) {
        EXPECT_EQ(store->getStringForKey(hostile[i]), hostile[hostile.size() - 1 - i]) << i;
    }
}

// Ways a store file turns out damaged; each is applied to a store holding real data.
struct Damage {
    // Also becomes the test's name suffix, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    void (*apply)(const std::string& path);
};

// GoogleTest finds this by argument type and prints the name instead of the struct's raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

void overwrite(const std::string& path, std::streamoff offset, const std::string& bytes) {
    // Opening for reading as well keeps the old content; output mode alone would empty the file.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(offset);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The offsets assume 4096-byte pages. PagesOverwritten covers bytes 4196 to 10195, sparing the
// first page; TornHeader keeps the 16-byte magic text and clears what follows; Truncated leaves
// 9192 bytes, two pages and part of a third.
const Damage kDamages[] = {
    {"NotADatabase",
     [](const std::string& path) { std::ofstream(path) << std::string(5000, 'x'); }},
    {"PagesOverwritten",
     [](const std::string& path) { overwrite(path, 4096 + 100, std::string(6000, '\xab')); }},
    {"TornHeader", [](const std::string& path) { overwrite(path, 16, std::string(8, '\0')); }},
    {"Truncated",
     [](const std::string& path) { std::filesystem::resize_file(path, 4096 * 2 + 1000); }},
    // Rows that its primary-key index does not know: it passes SQLite's quick check.
    {"IndexOutOfStep",
     [](const std::string& path) {
         std::filesystem::copy_file(
             std::string(TIDEWICK_SOURCE_DIR) + "/tests/platform/fixtures/index-out-of-step.db",
             path, std::filesystem::copy_options::overwrite_existing);
     }},
    {"OtherSchema",
     [](const std::string& path) {
         // Removed first so that CREATE TABLE builds a new database: a sound one, but with columns
         // the store cannot use.
         std::filesystem::remove(path);
         sqlite3* db = nullptr;
         sqlite3_open(path.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE settings(a, b, c)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
     }},
};

class DamagedStoreTest : public SettingsStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, IsMovedAsideWithOneLogLineAndPlayGoesOn) {
    SettingsStore* store = SettingsStore::getInstance();
    // 300 texts of 200 bytes make over 60000 bytes, so each overwrite lands inside the file and
    // the truncation really shortens it.
    for (int i = 0; i < 300; ++i) {
        store->setStringForKey("key" + std::to_string(i), std::string(200, 'a' + i % 26));
    }
    ASSERT_TRUE(store->flush());
    SettingsStore::destroyInstance();
    GetParam().apply(storePath());
    std::ifstream damagedFile(storePath(), std::ios::binary);
    // Taken before the store reopens, as the reference that the file moved aside must match byte
    // for byte.
    const std::string damaged((std::istreambuf_iterator<char>(damagedFile)), {});

    fwtest::LogCapture log;
    store = SettingsStore::getInstance();
    ASSERT_EQ(log.warnings().size(), 1u);
    const std::string aside = storePath() + ".corrupt-1767225600";
    EXPECT_NE(log.warnings()[0].message.find(aside), std::string::npos);
    std::ifstream asideFile(aside, std::ios::binary);
    EXPECT_TRUE(std::string((std::istreambuf_iterator<char>(asideFile)), {}) == damaged);

    EXPECT_FALSE(store->hasKey("key1"));
    store->setIntegerForKey("level", 2);
    ASSERT_TRUE(store->flush());
    store = restart();
    EXPECT_EQ(store->getIntegerForKey("level"), 2);
    // The replacement store opens without complaint, so the restart adds no second warning.
    EXPECT_EQ(log.warnings().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedStoreTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, AStoreThatCannotBeOpenedIsLeftAloneAndPlayGoesOnInMemory) {
    std::filesystem::create_directory(storePath());  // in the way, but not a damaged store
    fwtest::LogCapture log;
    SettingsStore* store = SettingsStore::getInstance();
    ASSERT_EQ(log.warnings().size(), 1u);
    EXPECT_NE(log.warnings()[0].message.find("in memory"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(storePath()));
    EXPECT_FALSE(std::filesystem::exists(storePath() + ".corrupt-1767225600"));

    store->setIntegerForKey("level", 4);
    EXPECT_EQ(store->getIntegerForKey("level"), 4);
    // Setting and reading still work, but flush() must report failure because nothing reached a
    // file.
    EXPECT_FALSE(store->flush());
}

// The child: opens the store and sets and flushes forever, telling the parent each counter value
// whose flush returned. Every transaction writes the counter and values derived from it.
[[noreturn]] void runWriter(int reportFd) {
    SettingsStore* store = SettingsStore::getInstance();
    int counter = store->getIntegerForKey("counter");
    // Ends the child by itself should the parent fail before killing it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        ++counter;
        store->setIntegerForKey("counter", counter);
        store->setIntegerForKey("slot" + std::to_string(counter % 8), counter);
        store->setStringForKey("text", "value " + std::to_string(counter));
        // For counter 9 one commit holds slot1 = 9, "value 9" and 4.5, so a half-applied commit
        // would show as a mismatch.
        store->setDoubleForKey("half", counter / 2.0);
        // The report follows the flush, so a number in the pipe is always one already committed.
        if (store->flush() && write(reportFd, &counter, sizeof counter) != sizeof counter) break;
    }
    // Leaves without running the exit handlers and static destructors inherited from the test
    // process.
    _exit(0);
}

// The last counter value the child reported before it died.
int lastReported(int readFd, int previous) {
    int value = 0;
    // Reads until the pipe ends, which needs every write end closed. A child killed before its
    // first report leaves `previous` as it was.
    while (read(readFd, &value, sizeof value) == sizeof value)
        previous = value;
    return previous;
}

TEST_F(SettingsStoreTest, AWriterKilledAtRandomMomentsNeverDamagesOrLosesFlushedValues) {
    // The fixed seed repeats the same lifetimes, though where each kill lands still depends on
    // scheduling.
    std::mt19937 random(20260101);
    std::uniform_int_distribution<int> lifetimeMicros(0, 25000);
    fwtest::LogCapture log;
    int acknowledged = 0;
    for (int round = 0; round < 300; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            runWriter(fds[1]);
        }
        // With the parent's own write end open, lastReported() would never see the end of the pipe
        // and would hang.
        close(fds[1]);
        usleep(static_cast<useconds_t>(lifetimeMicros(random)));
        kill(child, SIGKILL);
        // SIGKILL takes effect asynchronously; waiting makes sure the child and its file locks are
        // gone before the store is reopened.
        waitpid(child, nullptr, 0);
        acknowledged = lastReported(fds[0], acknowledged);
        close(fds[0]);

        SettingsStore* store = restart();
        const int counter = store->getIntegerForKey("counter");
        // The store may be ahead: a child killed between commit 42 and its report leaves 41
        // acknowledged and 42 stored.
        ASSERT_GE(counter, acknowledged) << "round " << round;
        ASSERT_EQ(store->getIntegerForKey("slot" + std::to_string(counter % 8)), counter);
        ASSERT_EQ(store->getStringForKey("text"),
                  counter ? "value " + std::to_string(counter) : "");
        ASSERT_DOUBLE_EQ(store->getDoubleForKey("half"), counter / 2.0);
        // Closed before the next fork, because an SQLite connection must not be carried into a
        // child process.
        SettingsStore::destroyInstance();
        ASSERT_TRUE(log.warnings().empty()) << log.warnings()[0].message;
    }
    // Guards against a run in which every child died before its first flush, where the checks
    // above would pass on empty stores.
    EXPECT_GT(acknowledged, 0);
}

}  // namespace

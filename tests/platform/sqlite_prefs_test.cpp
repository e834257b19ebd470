/*
 * Puts the SQLite preference store through commits, damage, foreign edits, locks and sudden death
 * on real files, then checks what a later open reads back. Values go in through Prefs or straight
 * through save(), and come back through loadAll() or a second Prefs. An open store keeps its
 * folder to itself, so a test lets go of one store, by scope or reset(), before it opens the same
 * folder again. Two tests fork, because dropping root and being killed must not happen to the test
 * process. The last test needs no store: it checks how the default folder follows from the
 * environment.
 */
#include "platform/sqlite/sqlite_prefs.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spdlog/sinks/null_sink.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <sstream>

#include "platform/data_dir.h"
#include "platform/prefs.h"
#include "platform/sqlite_prefs_fixture.h"

namespace tarvenia {
namespace {

namespace fs = std::filesystem;
using namespace prefs_test;

TEST_F(SqlitePrefs, ValuesSurviveReopenWithTypeReplacementAndDeletes) {
    // The quotes and the semicolon would break or alter any statement that had the key pasted into
    // its text.
    const std::string awkwardKey = "it's\"; DROP TABLE prefs; --";
    // The length is given because construction from a plain char pointer would stop at the NUL,
    // after 7 of the 13 bytes.
    const std::string awkwardValue = std::string("caf\xc3\xa9 '\0' end", 13);  // UTF-8, quotes, a NUL
    {
        Prefs prefs(open());
        prefs.setInt("PlayerMoney", 5000);
        prefs.setInt("TurnsToString", 3);
        prefs.setString("StringToInt", "text");
        prefs.setString("Deleted", "soon gone");
        prefs.commit();
        // The first commit has already put these three keys in the file, so the second one must
        // change rows that exist: a number becomes text, text becomes a number, and one row goes
        // away.
        prefs.setString("TurnsToString", "now text");
        prefs.setInt("StringToInt", -7);
        prefs.remove("Deleted");
        prefs.setInt("Min", std::numeric_limits<std::int32_t>::min());
        prefs.setInt("Max", std::numeric_limits<std::int32_t>::max());
        prefs.setString(awkwardKey, awkwardValue);
        prefs.setString("", "empty key");
        prefs.commit();
        EXPECT_FALSE(prefs.hasPending());
    }
    Prefs reopened(open());
    const std::map<std::string, PrefValue> expected = {
        {"PlayerMoney", 5000},
        {"TurnsToString", std::string("now text")},
        {"StringToInt", -7},
        {"Min", std::numeric_limits<std::int32_t>::min()},
        {"Max", std::numeric_limits<std::int32_t>::max()},
        {awkwardKey, awkwardValue},
        {"", std::string("empty key")},
    };
    EXPECT_EQ(reopened.values(), expected);
    EXPECT_FALSE(reopened.has("Deleted"));
    // The key exists but holds text, so a numeric read yields the caller's default instead of a
    // converted value.
    EXPECT_EQ(reopened.getInt("TurnsToString", 42), 42);
    EXPECT_EQ(logText(), "");
}

TEST_F(SqlitePrefs, CreatesTheDataDirAndKeepsItsFilesPrivate) {
    // With the umask at 0 nothing is masked off, so a private mode can only come from the store
    // itself. The old mask is put back before the first assertion, since a failing ASSERT returns
    // at once and would leave the whole process at 0.
    const mode_t previousUmask = ::umask(0);
    auto store = open();
    ::umask(previousUmask);
    ASSERT_TRUE(store);
    EXPECT_TRUE(fs::is_directory(dataDir()));
    // SQLite keeps -wal and -shm beside the file while a WAL database is in use, so their modes
    // are read after a commit and before the store closes.
    ASSERT_TRUE(save(*store, {{"GameTime", PrefValue{1}}}));
    for (const char* suffix : {"", "-wal", "-shm"}) EXPECT_EQ(modeOf(storeFile().string() + suffix), 0600u) << suffix;

    // A file left readable by others (an older build, a copy) is made private again.
    store.reset();
    // Adding the two read bits turns 0600 into 0644, which the next open has to undo.
    fs::permissions(storeFile(), fs::perms::others_read | fs::perms::group_read, fs::perm_options::add);
    store = open();
    EXPECT_EQ(modeOf(storeFile()), 0600u);
}

TEST_F(SqlitePrefs, UnusableDataDirIsAnError) {
    const fs::path regularFile = root_ / "a-file";
    writeBytes(regularFile, "x");
    // The first path would need a folder inside a regular file, and the second is a regular file
    // itself; neither can become a folder, not even for root.
    std::vector<fs::path> unusable = {regularFile / "sub", regularFile};
    const fs::path readOnly = root_ / "read-only";
    fs::create_directory(readOnly);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    if (::geteuid() != 0) unusable.push_back(readOnly);  // root writes there anyway

    for (const fs::path& dir : unusable) {
        std::string error;
        EXPECT_EQ(SqlitePrefsBackend::open(dir, *log_, error), nullptr) << dir;
        EXPECT_NE(error.find(dir.string()), std::string::npos) << error;
    }
    // Write permission comes back so that TearDown can empty the folder if an open did leave
    // something in it.
    fs::permissions(readOnly, fs::perms::owner_all, fs::perm_options::replace);
}

// Somebody else's store (say, left by a run under sudo) is refused, and stays as it was.
TEST_F(SqlitePrefs, AStoreWeMayNotOpenIsRefusedNotMovedAside) {
    {
        auto store = open();
        ASSERT_TRUE(store);
        ASSERT_TRUE(save(*store, {{"PlayerMoney", PrefValue{777}}}));
    }
    bool asRoot = ::geteuid() == 0;
    // mkdtemp makes the root folder 0700, which would stop the unprivileged child before it
    // reached the store. With the folders open, only the file's own mode can cause the refusal.
    for (const fs::path& dir : {root_, root_ / "share", dataDir()})
        fs::permissions(dir, fs::perms::all, fs::perm_options::replace);  // the folders are open to all
    if (!asRoot) fs::permissions(storeFile(), fs::perms::none, fs::perm_options::replace);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit on each path; returning would run TearDown in it and delete
    // the folder the parent still checks. The group is dropped before the user, because a process
    // that has given up root may no longer change its group.
    if (child == 0) {
        // Root reads every file; the check runs as an ordinary user instead.
        if (asRoot && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        std::string error;
        auto store = SqlitePrefsBackend::open(dataDir(), *log_, error);
        _exit(store ? 1 : (error.find("permission") != std::string::npos ? 0 : 2));
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The mode is restored ahead of the assertions, as the reopen below must be able to read the
    // file.
    if (!asRoot) fs::permissions(storeFile(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: opened, 2: refused for another reason, 3: could not drop root";
    auto values = reopenAndLoad(dataDir());
    EXPECT_EQ(std::get<std::int32_t>(values.at("PlayerMoney")), 777);
    for (const auto& entry : fs::directory_iterator(dataDir()))
        EXPECT_EQ(entry.path().string().find("damaged"), std::string::npos) << entry.path();
}

// Fills a real store with enough rows to span many pages, then closes it.
void writeManyKeys(SqlitePrefsBackend& store) {
    // 400 values of 100 bytes make at least 40,000 bytes, well over the 20,000 that
    // overwritePages() insists on.
    std::vector<PrefChange> changes;
    for (int i = 0; i < 400; ++i) changes.push_back({"Key" + std::to_string(i), PrefValue{std::string(100, 'v')}});
    ASSERT_TRUE(save(store, changes));
}

// Scribbles over the pages after the first, where the table's rows live.
void overwritePages(const fs::path& file) {
    std::string bytes = readBytes(file);
    ASSERT_GT(bytes.size(), 20000u);
    // Bytes 4096 to 16383 are replaced, three pages at SQLite's default size of 4096. The header
    // at the start stays valid, so the file still passes for a database until the later pages are
    // read. The size check above keeps the range inside the string.
    std::fill(bytes.begin() + 4096, bytes.begin() + 16384, '\xa5');
    writeBytes(file, bytes);
}

TEST_F(SqlitePrefs, DamagedFileIsMovedAsideAndAFreshStoreBegins) {
    struct Damage {
        const char* name;
        std::function<void(const fs::path& file)> apply;
    };
    // The store is destroyed when this returns, and closing the last connection moves the WAL's
    // rows into the main file, where the damage is then done. A failed ASSERT here leaves only the
    // lambda, not the test.
    auto realStore = [this](const fs::path& file) {
        auto store = open(file.parent_path());
        ASSERT_TRUE(store);
        writeManyKeys(*store);
    };
    const Damage damages[] = {
        {"garbage", [](const fs::path& file) { writeBytes(file, std::string(5000, '\x7f') + "not a database"); }},
        {"overwritten pages",
         [&](const fs::path& file) {
             realStore(file);
             overwritePages(file);
         }},
        {"truncated",
         [&](const fs::path& file) {
             realStore(file);
             fs::resize_file(file, fs::file_size(file) / 2);
         }},
        {"overwritten pages beside a leftover WAL",
         [&](const fs::path& file) {
             realStore(file);
             const fs::path wal = file.string() + "-wal", kept = file.string() + ".kept-wal";
             {
                 auto store = open(file.parent_path());
                 ASSERT_TRUE(store && save(*store, {{"Key7", PrefValue{7}}}));
                 // The WAL is copied while the store is open, since a clean close removes it. It
                 // goes back under its own name only after the pages are overwritten, as if the
                 // game had died with commits still in the WAL.
                 fs::copy_file(wal, kept);
             }
             overwritePages(file);
             fs::rename(kept, wal);
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        logLines_.str("");
        const fs::path dir = root_ / damage.name;
        const fs::path file = dir / SqlitePrefsBackend::kFileName;
        fs::create_directories(dir);
        damage.apply(file);
        const bool wasRegular = fs::is_regular_file(file);
        // The bytes and the presence of a WAL are noted before the open, which moves the files
        // away.
        const std::string damagedBytes = wasRegular ? readBytes(file) : "";
        const bool hadWal = fs::exists(file.string() + "-wal");

        auto store = open(dir);
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->loadAll().empty());
        ASSERT_TRUE(save(*store, {{"PlayerMoney", PrefValue{10}}}));
        store.reset();

        std::vector<fs::path> asides;
        for (const auto& entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            // A -wal or -shm moved along with the store carries the same prefix, so it is left out
            // of the count of one copy per damaged store.
            if (name.starts_with("prefs.sqlite3.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
                asides.push_back(entry.path());
        }
        ASSERT_EQ(asides.size(), 1u);
        if (hadWal) {
            EXPECT_TRUE(fs::exists(asides[0].string() + "-wal")) << "the -wal stayed behind";
        }
        if (wasRegular) {
            EXPECT_TRUE(readBytes(asides[0]) == damagedBytes) << "the copy moved aside was changed";
        }
        EXPECT_NE(logText().find(file.string()), std::string::npos) << logText();
        EXPECT_NE(logText().find(asides[0].string()), std::string::npos) << logText();
        // A second open must find the new store healthy and keep its row, not set it aside as
        // well.
        EXPECT_EQ(reopenAndLoad(dir), (std::map<std::string, PrefValue>{{"PlayerMoney", 10}}));
    }
}

TEST_F(SqlitePrefs, SkipsStoredValuesOfUnexpectedType) {
    auto store = open();
    ASSERT_TRUE(store && save(*store, {{"Good", PrefValue{1}}, {"GoodText", PrefValue{std::string("yes")}}}));
    store.reset();
    // Each row breaks one expectation: a fraction as an int, a blob as a string, no value at all,
    // an unknown type, and a blob for a key. The last has no readable name to look for, so the log
    // is searched for "not text" instead.
    editStore(storeFile(),
              "INSERT INTO prefs (key, type, int_value, text_value) VALUES "
              "('Fraction', 'int', 1.5, NULL), ('BlobText', 'string', NULL, x'00ff'), "
              "('NoValue', 'int', NULL, NULL), ('OddType', 'float', 1, '1'), (x'6b6579', 'int', 1, NULL)");

    EXPECT_EQ(reopenAndLoad(dataDir()),
              (std::map<std::string, PrefValue>{{"Good", 1}, {"GoodText", std::string("yes")}}));
    for (const char* skipped : {"Fraction", "BlobText", "NoValue", "OddType", "not text"})
        EXPECT_NE(logText().find(skipped), std::string::npos) << skipped;
}

// A number beyond 32 bits (a timestamp after January 2038) survives a reopen as it was; one
// within 32 bits is stored as a 32-bit one, so what older runs wrote reads the same either way.
TEST_F(SqlitePrefs, KeepsNumbersBeyond32BitsAndReads32BitOnesAsBefore) {
    // This is 2147483648, one more than the largest 32-bit value, so it is the smallest positive
    // number that needs the wider type.
    constexpr std::int64_t kPast2038 = std::int64_t{1} << 31;
    constexpr std::int64_t kFarBelow = -(std::int64_t{1} << 40);
    constexpr std::int32_t kBefore2038 = 2147462147;
    {
        Prefs prefs(open(), log_.get());
        prefs.setInt("Old", kBefore2038);
        prefs.setInt64("Small", kBefore2038);
        prefs.setInt64("Past2038", kPast2038);
        prefs.setInt64("FarBelow", kFarBelow);
        prefs.commit();
    }
    // Variants are equal only if they hold the same alternative. "Small" was set through setInt64
    // but is expected as a 32-bit value, so a store that kept it as 64-bit would fail here
    // although the number is the same.
    const std::map<std::string, PrefValue> expected = {
        {"Old", kBefore2038}, {"Small", kBefore2038}, {"Past2038", kPast2038}, {"FarBelow", kFarBelow}};
    EXPECT_EQ(reopenAndLoad(dataDir()), expected);

    Prefs reopened(open(), log_.get());
    EXPECT_EQ(reopened.getInt64("Old"), kBefore2038);
    EXPECT_EQ(reopened.getInt64("Past2038"), kPast2038);
    EXPECT_EQ(reopened.getInt("Small"), kBefore2038);
    EXPECT_EQ(reopened.getInt("Past2038", -1), -1) << "a 32-bit read does not wrap it";
    EXPECT_NE(logText().find("\"Past2038\" holds 2147483648, which does not fit 32 bits; using -1"), std::string::npos)
        << logText();
}

TEST_F(SqlitePrefs, ARefusedValueFailsAloneAndALockFailsTheWholeBatch) {
    auto store = open();
    ASSERT_TRUE(save(*store, {{"A", PrefValue{0}}}));
    // RAISE(ABORT) undoes only the statement that fired it and leaves the transaction open, so the
    // rest of the batch can still be committed.
    editStore(storeFile(),
              "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'Refused' "
              "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The refused key stands between two good ones, so "B" shows that the batch goes on after the
    // failure.
    CommitOutcome outcome =
        save(*store, {{"A", PrefValue{1}}, {"Refused", PrefValue{1}}, {"B", PrefValue{std::string("b")}}});
    EXPECT_TRUE(outcome.written);
    EXPECT_EQ(outcome.refused, std::vector<std::string>{"Refused"});
    EXPECT_NE(outcome.why.find("refused"), std::string::npos) << outcome.why;
    EXPECT_EQ(store->loadAll(), (std::map<std::string, PrefValue>{{"A", 1}, {"B", std::string("b")}}));

    // Another process holding the write lock makes the commit fail, not hang; it works once released.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(storeFile().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once without writing anything. A second connection
    // in this process conflicts just as one in another process would.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    outcome = save(*store, {{"A", PrefValue{2}}, {"C", PrefValue{3}}});
    EXPECT_FALSE(outcome.written);
    EXPECT_NE(outcome.why.find("locked"), std::string::npos) << outcome.why;
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Neither the new "A" nor "C" may show: a batch that cannot get the lock leaves no part
    // behind.
    EXPECT_EQ(store->loadAll(), (std::map<std::string, PrefValue>{{"A", 1}, {"B", std::string("b")}}));
    EXPECT_TRUE(save(*store, {{"A", PrefValue{2}}}));
    EXPECT_EQ(std::get<std::int32_t>(store->loadAll().at("A")), 2);
}

constexpr int kFrameKeys = 20;
constexpr auto kWriterLifetime = std::chrono::seconds(10);  // a child whose parent is gone stops by itself

std::string frameKey(int i) { return "Frame" + std::to_string(i); }

// The child: commits frames of kFrameKeys keys, each holding the frame number, and reports
// every committed frame through the pipe until it is killed.
[[noreturn]] void runFrameWriter(const fs::path& dir, int reportFd) {
    spdlog::logger quiet("writer", std::make_shared<spdlog::sinks::null_sink_st>());
    std::string error;
    auto store = SqlitePrefsBackend::open(dir, quiet, error);
    if (!store) _exit(2);
    const auto stored = store->loadAll();
    auto first = stored.find(frameKey(0));
    // Rounds share one folder, so numbering goes on from the stored frame: after 37 the next
    // writer commits 38.
    std::int32_t frame = first == stored.end() ? 0 : std::get<std::int32_t>(first->second);
    for (const auto stop = std::chrono::steady_clock::now() + kWriterLifetime;
         std::chrono::steady_clock::now() < stop;) {
        ++frame;
        std::vector<PrefChange> changes;
        for (int i = 0; i < kFrameKeys; ++i) changes.push_back({frameKey(i), PrefValue{frame}});
        // A frame is reported only after its commit succeeded, so a reported number must be found
        // in the store later. A failed commit is skipped without a report.
        if (save(*store, changes) && ::write(reportFd, &frame, sizeof frame) != sizeof frame) _exit(3);
    }
    _exit(0);
}

// Kills and reaps the writer however the round ends, so no writer outlives a failed assertion.
struct WriterProcess {
    pid_t pid;
    // The check for a positive pid matters: kill() with 0 signals the whole process group, and
    // with -1 every process it may reach. The forked child holds 0 here and a failed fork gives
    // -1.
    ~WriterProcess() {
        if (pid > 0) killAndWait();
    }
    int killAndWait() {
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Once reaped, the pid may be given to another process, so it is cleared to keep the
        // destructor from signalling it again.
        pid = -1;
        return status;
    }
};

// Reads reports until `until`, or until the writer's end of the pipe closes.
void readReports(int fd, std::string& bytes, std::chrono::steady_clock::time_point until, std::size_t enough) {
    char buffer[4096];
    while (bytes.size() < enough) {
        // The time left is worked out anew on each pass, so many small reports cannot stretch the
        // wait. It must be positive, because poll() takes a negative timeout as no limit.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd waitFor{fd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&waitFor, 1, static_cast<int>(left.count())) <= 0) return;
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0) return;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

// Division drops an incomplete tail: 10 bytes hold two whole numbers, so the copy starts at offset
// (2 - 1) * 4 = 4. With fewer than 4 bytes the result is 0.
std::int32_t lastReported(const std::string& bytes) {
    std::int32_t frame = 0;
    if (bytes.size() >= sizeof frame)
        std::memcpy(&frame, bytes.data() + (bytes.size() / sizeof frame - 1) * sizeof frame, sizeof frame);
    return frame;
}

TEST_F(SqlitePrefs, AKilledWriterLeavesOnlyWholeFrames) {
    constexpr int kRounds = 8;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killAfterMs(1, 40);
    const auto kUnlimited = std::numeric_limits<std::size_t>::max();

    for (int round = 0; round < kRounds; ++round) {
        // Each process closes the end it does not use. If the parent kept its write end, the last
        // readReports() would never see the pipe close and would sit out its five seconds.
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        WriterProcess writer{::fork()};
        ASSERT_GE(writer.pid, 0);
        if (writer.pid == 0) {
            ::close(pipeFds[0]);
            runFrameWriter(dataDir(), pipeFds[1]);
        }
        ::close(pipeFds[1]);
        std::string reports;
        const auto now = std::chrono::steady_clock::now;
        // Waiting for the first report guarantees a committed frame before the kill, so the size
        // check on the reopened store holds even for a delay of 1 ms.
        readReports(pipeFds[0], reports, now() + std::chrono::seconds(5), sizeof(std::int32_t));
        ASSERT_FALSE(reports.empty()) << "the writer never committed a frame";
        // Reading doubles as the delay before the kill, and it drains the pipe so that the writer
        // cannot block on a full one.
        readReports(pipeFds[0], reports, now() + std::chrono::milliseconds(killAfterMs(random)), kUnlimited);
        const int status = writer.killAndWait();
        // Reports still in the pipe outlive the writer; they are read to the end so that the last
        // one is known.
        readReports(pipeFds[0], reports, now() + std::chrono::seconds(5), kUnlimited);
        ::close(pipeFds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended before it was killed, status " << status;

        const auto stored = reopenAndLoad(dataDir());
        ASSERT_EQ(stored.size(), static_cast<std::size_t>(kFrameKeys));
        const std::int32_t frame = std::get<std::int32_t>(stored.at(frameKey(0)));
        for (const auto& [key, value] : stored) EXPECT_EQ(std::get<std::int32_t>(value), frame) << key;
        // The store may be ahead, since the kill can fall between a commit and its report. A
        // smaller number would mean a reported frame was lost.
        EXPECT_GE(frame, lastReported(reports));
    }
}

TEST(SqlitePrefsLocation, DefaultDataDirFollowsXdgThenHome) {
    struct Case {
        std::optional<std::string> xdgDataHome, home;
        fs::path expected;
    };
    // An absolute XDG_DATA_HOME wins; empty, relative or unset, it gives way to HOME. With HOME
    // empty or unset too, the result is a dot folder relative to the working directory.
    const Case cases[] = {
        {"/xdg/data", "/home/ana", "/xdg/data/tarvenia-soccer"},
        {"", "/home/ana", "/home/ana/.local/share/tarvenia-soccer"},
        {"relative/data", "/home/ana", "/home/ana/.local/share/tarvenia-soccer"},
        {std::nullopt, "/home/ana", "/home/ana/.local/share/tarvenia-soccer"},
        {std::nullopt, "", ".tarvenia-soccer"},
        {std::nullopt, std::nullopt, ".tarvenia-soccer"},
    };
    // The value is copied into a string because a later setenv() may invalidate the pointer
    // getenv() returned.
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    auto set = [](const char* name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    };
    // The environment belongs to the whole process, so both variables are put back at the end. The
    // loop uses EXPECT, which lets a failing case go on to that point.
    const auto savedXdg = saved("XDG_DATA_HOME"), savedHome = saved("HOME");
    for (const Case& c : cases) {
        set("XDG_DATA_HOME", c.xdgDataHome);
        set("HOME", c.home);
        EXPECT_EQ(defaultDataDir(), c.expected)
            << c.xdgDataHome.value_or("(unset)") << " " << c.home.value_or("(unset)");
    }
    set("XDG_DATA_HOME", savedXdg);
    set("HOME", savedHome);
}

}  // namespace
}  // namespace tarvenia

// Transaction scopes on the settings store: nested scopes commit once at the outer end, a save
// of unchanged values commits nothing, and a synced scope's commit reaches the disk before it
// returns while plain commits do not sync.
#include "framework/platform/SettingsScope.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>

#include "framework/platform/SettingsStore.h"
#include "support/FrameworkTest.h"

namespace {

using fw::SettingsScope;
using fw::SettingsStore;

// A VFS over the default one that counts the syncs of every file it opens, so a test sees what
// reaches the disk. Registered as the default for the test's lifetime.
class SyncCountingVfs {
public:
    SyncCountingVfs() {
        _real = sqlite3_vfs_find(nullptr);
        // Starting from a copy keeps every other file system function of the default; only the
        // fields set below differ.
        _vfs = *_real;
        _vfs.zName = "sync-counting";
        // SQLite allocates this many bytes for each open file, so the size has to cover the
        // wrapper and the real file's own data right behind it.
        _vfs.szOsFile = static_cast<int>(sizeof(File)) + _real->szOsFile;
        _vfs.pAppData = this;
        _vfs.xOpen = &SyncCountingVfs::open;
        // The 1 makes this the default, so a database opened from now on without naming a file
        // system goes through it.
        sqlite3_vfs_register(&_vfs, 1);
    }
    // Databases opened through this object must be closed first, because they hold pointers to its
    // `_vfs` and `_methods`.
    ~SyncCountingVfs() {
        sqlite3_vfs_unregister(&_vfs);
        sqlite3_vfs_register(_real, 1);
    }
    // One total for all files, so syncs of the database and of its journal add up here.
    int syncs = 0;

private:
    // `base` has to stay the first member: SQLite knows the file only as an sqlite3_file pointer,
    // and of() casts that pointer back to the whole struct.
    struct File {
        sqlite3_file base;
        SyncCountingVfs* owner;
        // The real file starts directly after this struct, in the extra room asked for through
        // szOsFile.
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static File* of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }

    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                    int* outFlags) {
        auto* self = static_cast<SyncCountingVfs*>(vfs->pAppData);
        File* wrapped = of(file);
        wrapped->owner = self;
        // SQLite calls xClose only when this pointer is set, so it stays null until the real open
        // has filled in its own.
        wrapped->base.pMethods = nullptr;
        // The real open gets `_real` and not the copy, because pAppData in the copy points to this
        // object instead of the default's own data.
        const int code = self->_real->xOpen(self->_real, name, wrapped->real(), flags, outFlags);
        if (wrapped->real()->pMethods == nullptr) return code;
        // Version 0 means that the table is still empty; the first file that opens fills it, and
        // later files share it.
        if (self->_methods.iVersion == 0) self->copyMethods(*wrapped->real()->pMethods);
        // Set even when `code` is an error, since the real file then still has methods and must be
        // closed through them.
        wrapped->base.pMethods = &self->_methods;
        return code;
    }

    // Every method goes to the real file's own methods (the database and its journal may have
    // different ones); the sync is counted on the way.
    void copyMethods(const sqlite3_io_methods& real) {
        _methods = real;
        // These lambdas capture nothing, as they must convert to plain C function pointers; what
        // they need is found through the file argument.
        _methods.xClose = [](sqlite3_file* f) { return forward(f)->xClose(of(f)->real()); };
        _methods.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
            return forward(f)->xRead(of(f)->real(), b, n, o);
        };
        _methods.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
            return forward(f)->xWrite(of(f)->real(), b, n, o);
        };
        _methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            return forward(f)->xTruncate(of(f)->real(), size);
        };
        _methods.xSync = [](sqlite3_file* f, int flags) {
            // Counted before the call, so a sync that fails is counted as well.
            ++of(f)->owner->syncs;
            return forward(f)->xSync(of(f)->real(), flags);
        };
        _methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return forward(f)->xFileSize(of(f)->real(), size);
        };
        _methods.xLock = [](sqlite3_file* f, int l) { return forward(f)->xLock(of(f)->real(), l); };
        _methods.xUnlock = [](sqlite3_file* f, int l) {
            return forward(f)->xUnlock(of(f)->real(), l);
        };
        _methods.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return forward(f)->xCheckReservedLock(of(f)->real(), out);
        };
        _methods.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return forward(f)->xFileControl(of(f)->real(), op, arg);
        };
        _methods.xSectorSize = [](sqlite3_file* f) {
            return forward(f)->xSectorSize(of(f)->real());
        };
        _methods.xDeviceCharacteristics = [](sqlite3_file* f) {
            return forward(f)->xDeviceCharacteristics(of(f)->real());
        };
        _methods.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** p) {
            return forward(f)->xShmMap(of(f)->real(), page, size, extend, p);
        };
        _methods.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
            return forward(f)->xShmLock(of(f)->real(), offset, n, flags);
        };
        _methods.xShmBarrier = [](sqlite3_file* f) { forward(f)->xShmBarrier(of(f)->real()); };
        _methods.xShmUnmap = [](sqlite3_file* f, int drop) {
            return forward(f)->xShmUnmap(of(f)->real(), drop);
        };
        // Memory-mapped reads are not needed here; without them SQLite reads through xRead.
        _methods.iVersion = 2;
        // Version 2 covers the shared-memory functions above but not these two, which belong to
        // version 3.
        _methods.xFetch = nullptr;
        _methods.xUnfetch = nullptr;
    }
    static const sqlite3_io_methods* forward(sqlite3_file* f) { return of(f)->real()->pMethods; }

    sqlite3_vfs* _real = nullptr;
    sqlite3_vfs _vfs{};
    sqlite3_io_methods _methods{};
};

class SettingsScopeTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        store = SettingsStore::getInstance();
        // Counts the commits of this store instance; together with the values read back, it tells
        // a save that wrote from one that had nothing to write.
        store->setCommitHook([this] { ++commits; });
    }
    // Destroying the instance forces the next one to read from disk. It also leaves `store`
    // pointing at a dead object, so use the returned pointer afterwards.
    static SettingsStore* reopened() {
        SettingsStore::destroyInstance();
        return SettingsStore::getInstance();
    }

    SettingsStore* store = nullptr;
    int commits = 0;
};

TEST_F(SettingsScopeTest, NestedScopesCommitOnceAtTheOuterEnd) {
    {
        SettingsScope action;
        store->setIntegerForKey("gems", 170);
        // Inside a scope flush() still reports success, though the commit waits for the outer end,
        // as the count of 0 below shows.
        EXPECT_TRUE(store->flush());
        {
            SettingsScope inner;
            store->setIntegerForKey("coins", 19960);
            store->flush();
        }
        store->setIntegerForKey("levelProcess", 244);
        store->flush();
        EXPECT_EQ(commits, 0);
    }
    EXPECT_EQ(commits, 1);
    // Read through a new instance, so the values come from the database and not from memory.
    SettingsStore* again = reopened();
    EXPECT_EQ(again->getIntegerForKey("gems"), 170);
    EXPECT_EQ(again->getIntegerForKey("coins"), 19960);
    EXPECT_EQ(again->getIntegerForKey("levelProcess"), 244);
}

TEST_F(SettingsScopeTest, ASaveOfUnchangedValuesCommitsNothing) {
    store->setIntegerForKey("gems", 100);
    store->setStringForKey("props", "2:0,2:2");
    // The key was never set, so deleting it must not fail the save or need a commit of its own.
    store->deleteValueForKey("gone");
    ASSERT_TRUE(store->flush());
    ASSERT_EQ(commits, 1);
    store->setIntegerForKey("gems", 100);
    store->setStringForKey("props", "2:0,2:2");
    store->deleteValueForKey("gone");  // already absent
    EXPECT_TRUE(store->flush());
    { SettingsScope empty; }
    EXPECT_EQ(commits, 1);
    // A changed value commits again, which shows that the earlier saves were skipped for their
    // content and not because saving had stopped.
    store->setIntegerForKey("gems", 101);
    EXPECT_TRUE(store->flush());
    EXPECT_EQ(commits, 2);
}

TEST_F(SettingsScopeTest, OnlyASyncedScopeSyncsItsCommit) {
    // Declared before the store is reopened, since a database stays with the file system it was
    // opened through.
    SyncCountingVfs vfs;
    SettingsStore* counted = reopened();  // opened through the counting file system
    counted->setIntegerForKey("gems", 1);
    ASSERT_TRUE(counted->flush());
    // Opening the database and the first save may sync, so this is the baseline and the checks
    // below look only at growth.
    const int afterOpen = vfs.syncs;
    // Four scopes, writing 2 to 5, each with a new value so that each has something to commit.
    for (int i = 2; i < 6; ++i) {
        SettingsScope play;
        counted->setIntegerForKey("gems", i);
    }
    EXPECT_EQ(vfs.syncs, afterOpen) << "plain commits stay unsynced";
    {
        SettingsScope purchase(SettingsScope::Commit::Synced);
        {
            SettingsScope inner;  // joins the synced scope
            counted->setIntegerForKey("gems", 300);
        }
        // The inner scope has ended but the outer one has not, so nothing has been committed or
        // synced yet.
        EXPECT_EQ(vfs.syncs, afterOpen);
    }
    // Only growth is required, as a single commit may sync more than one file.
    EXPECT_GT(vfs.syncs, afterOpen);
    const int afterPurchase = vfs.syncs;
    {
        // A plain scope right after the synced one: the stronger setting must end with its own
        // scope and not stay on the connection.
        SettingsScope play;
        counted->setIntegerForKey("gems", 301);
    }
    EXPECT_EQ(vfs.syncs, afterPurchase) << "the next plain commit is unsynced again";
    EXPECT_EQ(reopened()->getIntegerForKey("gems"), 301);
    SettingsStore::destroyInstance();  // closed before its file system goes
}

}  // namespace

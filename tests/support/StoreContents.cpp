// Every key and value of a settings store, read from its file.
#include "support/StoreContents.h"

#include <sqlite3.h>

namespace fwtest {

std::map<std::string, std::string> storeContents(const std::string& path) {
    std::map<std::string, std::string> contents;
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, quote(value) FROM settings", -1, &rows, nullptr);
    while (sqlite3_step(rows) == SQLITE_ROW) {
        contents[reinterpret_cast<const char*>(sqlite3_column_text(rows, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
    }
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return contents;
}

}  // namespace fwtest

/*
 * Opens SQLite on demand and fills a table with its functions, all or nothing: Functions() hands
 * out the table only once every lookup has succeeded. A filled library_ therefore means a complete
 * table, which LetGo() and the destructor rely on when they tear it down. The pointer handed out
 * aims at a member, so after LetGo() its entries are null until the next loading.
 */
#include "platform/games/SqliteLibrary.h"

#include <utility>

namespace velmora {

SqliteLibrary::SqliteLibrary(std::string file, SharedLibrary::Opener open,
                             SharedLibrary::Closer close)
    : file_(std::move(file)), open_(open), close_(close) {}

SqliteLibrary::~SqliteLibrary() {
    LetGo();
}

const SqliteFunctions* SqliteLibrary::Functions() {
    if (library_) return &functions_;
    // Held in a local until the table is complete, so a failed attempt leaves library_ null and
    // the next call tries again.
    auto library = std::make_unique<SharedLibrary>(file_, open_, close_);
    SqliteFunctions& f = functions_;
    library->Find("sqlite3_open_v2", f.open_v2);
    library->Find("sqlite3_close_v2", f.close_v2);
    library->Find("sqlite3_busy_timeout", f.busy_timeout);
    library->Find("sqlite3_errmsg", f.errmsg);
    library->Find("sqlite3_errstr", f.errstr);
    library->Find("sqlite3_exec", f.exec);
    library->Find("sqlite3_get_autocommit", f.get_autocommit);
    library->Find("sqlite3_prepare_v2", f.prepare_v2);
    library->Find("sqlite3_finalize", f.finalize);
    library->Find("sqlite3_bind_text", f.bind_text);
    library->Find("sqlite3_bind_double", f.bind_double);
    library->Find("sqlite3_bind_int64", f.bind_int64);
    library->Find("sqlite3_step", f.step);
    library->Find("sqlite3_column_int64", f.column_int64);
    library->Find("sqlite3_column_double", f.column_double);
    library->Find("sqlite3_column_text", f.column_text);
    library->Find("sqlite3_column_bytes", f.column_bytes);
    library->Find("sqlite3_shutdown", f.shutdown);
    // One check covers a failed opening and a missing function alike, as a lookup without a handle
    // gives null and keeps the first reason.
    if (!library->failure().empty()) {
        failure_ = library->failure();
        library->Close();
        // Entries found before the missing one would point into unmapped code.
        functions_ = {};
        return nullptr;
    }
    failure_.clear();
    library_ = std::move(library);
    return &functions_;
}

void SqliteLibrary::LetGo() {
    if (!library_) return;
    // What SQLite set up for itself (its allocator, its file system layer) is given back first,
    // unless another part of the process uses the same library.
    if (!library_->WasResident()) functions_.shutdown();
    library_->Close();
    library_.reset();
    functions_ = {};
}

}  // namespace velmora

#include "runtime/data/dialect.h"

#include <QRegularExpression>
#include <QString>

namespace runtime {
namespace {

constexpr dialect sqlite = {
    .dbms = "SQLite",
    .driver = "QSQLITE",
    .database_is_file = true,
    .connect_options = "QSQLITE_BUSY_TIMEOUT=3000",
    .after_connect = "pragma foreign_keys = on",
    .begin = "begin immediate",
    .begin_snapshot = "begin",
    .lock_rows = "",
    .select_local_time = "select datetime('now', 'localtime')",
    .select_login = "",
    .select_table = "select name from sqlite_master where type = 'table' and lower(name) = ?",
};

constexpr dialect postgresql = {
    .dbms = "PostgreSQL",
    .driver = "QPSQL",
    .database_is_file = false,
    // A code list doubles quotes and nothing else, so a backslash must be an ordinary character.
    // That can't wait until after the connect, when the driver has already looked.
    .connect_options =
        "connect_timeout=5;tcp_user_timeout=15000;options='-c standard_conforming_strings=on'",
    .after_connect = "set lock_timeout = '3s'",
    .begin = "begin",
    .begin_snapshot = "begin isolation level repeatable read read only",
    .lock_rows = " for share",
    .select_local_time = "select to_char(localtimestamp, 'YYYY-MM-DD HH24:MI:SS')",
    .select_login = "select current_user",
    .select_table = "select 1 where to_regclass(?) is not null",
};

}  // namespace

const dialect& dialect_of(engine kind) { return kind == engine::sqlite ? sqlite : postgresql; }

std::string standard_select(std::string_view select) {
  // Anchored, so that it never reaches into a code list.
  static const QRegularExpression alias(R"(\A(\s*select\s+)(\w+)\s*=\s*('[^']*'))",
                                        QRegularExpression::CaseInsensitiveOption);
  return QString::fromUtf8(select).replace(alias, R"(\1\3 as \2)").toStdString();
}

}  // namespace runtime

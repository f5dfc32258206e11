/*
 * Connects to an SQLite or PostgreSQL database and fills it if it is new. open() connects first,
 * then looks for each known table; if it finds none, set_up() joins the embedded scripts into one
 * text and executes it statement by statement. The commit comes last, so a failing statement
 * returns before anything is committed.
 */
#include "host/formulation_database.h"

#include <QString>
#include <QStringList>

#include <span>
#include <utility>

#include "host/list_definitions.h"
#include "runtime/data/unit_of_work.h"

namespace host {
namespace {

using runtime::status;

constexpr unsigned char postgresql_prelude[] = {
#include "postgresql_prelude.sql.inc"
};
constexpr unsigned char schema[] = {
#include "schema.sql.inc"
};
constexpr unsigned char unit_ratios[] = {
#include "unit_ratios.sql.inc"
};
constexpr unsigned char sample_data[] = {
#include "sample_data.sql.inc"
};

constexpr std::string_view our_tables[] = {
    "yingyangsu",
    "biaozhun",
    "biaozhun_yingyangsu",
    "yuanliao",
    "yuanliao_yingyangsu",
    "lib_biaozhun",
    "lib_biaozhun_yingyangsu",
    "lib_yuanliao",
    "lib_yuanliao_yingyangsu",
    "danwei_huansuan",
    "sys_reg",
};

// The length comes from the span, so the embedded bytes need no closing zero.
QString script(std::span<const unsigned char> bytes) {
  return QString::fromUtf8(QByteArrayView(bytes.data(), std::ssize(bytes)));
}

}  // namespace

// The engine is kept beside the connection because set_up() chooses its scripts by it.
formulation_database::formulation_database(const runtime::connection_settings& settings,
                                           std::optional<std::string> user_name)
    : engine_(settings.kind), sqlca_(settings), user_name_(std::move(user_name)) {}

status formulation_database::open(first_content content) {
  if (auto connected = sqlca_.connect(); !connected.ok()) return connected;
  // The loop goes on only while a lookup succeeds and finds nothing. A failed lookup returns its
  // error, and a found table returns success, so one existing table is enough to leave the
  // database untouched.
  for (const auto name : our_tables) {
    const auto table = sqlca_.select_table(name);
    if (!table.outcome.ok() || table.exactly_one_row) return table.outcome;
  }
  return set_up(content);
}

const runtime::data_definition& formulation_database::list_definition(std::string_view name) const {
  return host::list_definition(name);
}

status formulation_database::set_up(first_content content) {
  QString statements = script(schema) + script(unit_ratios);
  // Prepended, because the PostgreSQL statements have to run before the schema.
  if (engine_ == runtime::engine::postgresql) statements.prepend(script(postgresql_prelude));
  if (content == first_content::sample_data) statements += script(sample_data);
  const runtime::unit_of_work work(sqlca_);
  // In these files a semicolon at a line's end closes a statement, and nothing else does.
  for (const QString& statement : statements.split(";\n", Qt::SkipEmptyParts)) {
    // The split has already removed the closing semicolon: "a;\nb;\n" arrives here as "a" and then
    // "b".
    if (auto done = sqlca_.execute_immediate(statement.toStdString()); !done.ok()) return done;
  }
  return sqlca_.commit();
}

}  // namespace host

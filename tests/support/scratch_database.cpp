/*
 * Creates a database for one test, opens the product on it and offers side doors for looking at it
 * and disturbing it. Changes made by run go through a second transaction and are committed at
 * once. Reads go through ask, which opens a fresh Qt connection for one statement. The helpers
 * that provoke errors build on add_trigger or on run, and a failure in them is thrown by require.
 */
#include "tests/support/scratch_database.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <algorithm>
#include <stdexcept>

#include "host/database_address.h"
#include "runtime/text/number.h"
#include "runtime/text/text.h"

namespace support {
namespace {

using runtime::concat;

runtime::connection_settings server() {
  const auto address = qEnvironmentVariable("QUORVANE_TEST_SERVER").toStdString();
  if (auto settings = host::parse_database_address(address)) return *settings;
  throw std::runtime_error("no PostgreSQL server: run this under scripts/with-postgresql");
}

// Straight through Qt: outside any transaction, and not by the code under test.
runtime::status ask(const runtime::connection_settings& settings, std::string_view statement,
                    lines& answer) {
  runtime::status outcome;
  {
    // The inner block destroys the query and the database handle before removeDatabase, which
    // needs the connection to be out of use. That frees the name "direct" for the next call.
    auto database = QSqlDatabase::addDatabase(
        settings.kind == runtime::engine::sqlite ? "QSQLITE" : "QPSQL", "direct");
    database.setDatabaseName(QString::fromStdString(settings.database));
    database.setHostName(QString::fromStdString(settings.host));
    // With -1 the driver takes its default port.
    database.setPort(settings.port.value_or(-1));
    database.setUserName(QString::fromStdString(settings.user));
    // A failed open is not tested here: exec then fails too, and the message below joins the
    // errors of connection and query.
    database.open();
    QSqlQuery query(database);
    if (!query.exec(QString::fromUtf8(statement))) {
      outcome = runtime::status::failure(concat(
          statement, ": ", (database.lastError().text() + query.lastError().text()).toStdString()));
    }
    while (query.isSelect() && query.next()) {
      std::string& row = answer.emplace_back();
      for (int column = 0; column < query.record().count(); ++column) {
        const QVariant field = query.value(column);
        if (column > 0) row += '|';
        if (field.isNull()) {
          row += "null";
        } else if (field.typeId() == QMetaType::Double) {
          // Doubles go through number_text, so that expected lines can be written as plain
          // decimals for both engines.
          row += runtime::number_text(field.toDouble());
        } else {
          row += field.toString().toStdString();
        }
      }
    }
  }
  QSqlDatabase::removeDatabase("direct");
  return outcome;
}

}  // namespace

void require(const runtime::status& outcome) {
  if (!outcome.ok()) throw std::runtime_error(outcome.message());
}

scratch_database::scratch_database(runtime::engine engine, first_content content) {
  if (engine == runtime::engine::sqlite) {
    settings_.database = path("mill.db");
  } else {
    settings_ = server();
    // The random name keeps databases of different tests apart on one server.
    settings_.database = "mill_" + QUuid::createUuid().toString(QUuid::Id128).toStdString();
    lines none;
    // The new database cannot be the one connected to yet, so both statements go through the
    // server's own. They must precede the product's connection, because a database setting counts
    // only for sessions that start later.
    require(ask(server(), "create database " + settings_.database, none));
    // As on some old servers, where a backslash in a literal is an escape.
    require(
        ask(server(),
            concat("alter database ", settings_.database, " set standard_conforming_strings = off"),
            none));
  }
  require(product_.emplace(settings_, "王工").open(content));
  other_user_.emplace(settings_);
}

scratch_database::~scratch_database() {
  // Both connections are closed first, since PostgreSQL does not drop a database in use; "force"
  // ends sessions that remain. The drop runs from the "postgres" database, as a session cannot
  // drop its own. Its outcome is ignored because a destructor must not throw. For SQLite the file
  // goes with the folder.
  product_.reset();
  other_user_.reset();
  if (is_sqlite()) return;
  lines none;
  auto maintenance = settings_;
  maintenance.database = "postgres";
  static_cast<void>(
      ask(maintenance, concat("drop database ", settings_.database, " (force)"), none));
}

std::string scratch_database::path(std::string_view file_name) const {
  return folder_.filePath(QString::fromUtf8(file_name)).toStdString();
}

void scratch_database::run(std::string_view statement) {
  require(other_user_->execute_immediate(statement));
  require(other_user_->commit());
}

lines scratch_database::rows(std::string_view select) {
  lines answer;
  require(ask(settings_, select, answer));
  // Without an "order by" the engines may return rows in any order. The sort compares text, so
  // "10|a" comes before "9|a".
  std::ranges::sort(answer);
  return answer;
}

lines scratch_database::everything() {
  lines all;
  for (const std::string_view table :
       {"yingyangsu", "biaozhun", "biaozhun_yingyangsu", "yuanliao", "yuanliao_yingyangsu",
        "lib_biaozhun", "lib_biaozhun_yingyangsu", "lib_yuanliao", "lib_yuanliao_yingyangsu"}) {
    for (const auto& row : rows(concat("select * from ", table))) {
      all.push_back(concat(table, ": ", row));
    }
  }
  return all;
}

// The linking tables are emptied first, so that at no point does a row refer to a deleted code.
void scratch_database::empty_data_tables() {
  for (const char* table :
       {"yuanliao_yingyangsu", "biaozhun_yingyangsu", "yuanliao", "biaozhun", "yingyangsu"}) {
    run(concat("delete from ", table));
  }
}

// `statement` comes without a closing semicolon. SQLite takes it inside the trigger, while
// PostgreSQL needs a function, which shares the trigger's name. The counter keeps those names
// apart within the database.
void scratch_database::add_trigger(std::string_view event, std::string_view table,
                                   std::string_view statement) {
  const auto name = "trigger_" + std::to_string(++triggers_);
  const auto head =
      concat("create trigger ", name, " after ", event, " on ", table, " for each row ");
  if (is_sqlite()) {
    run(concat(head, "begin ", statement, "; end"));
    return;
  }
  run(concat("create function ", name, "() returns trigger language plpgsql as $$ begin ",
             statement, "; return null; end $$"));
  run(concat(head, "execute function ", name, "()"));
}

// The null breaks the "not null" rule, so the statement that fired the trigger fails as well. "if
// not exists" allows several tripwires in one database.
void scratch_database::fail_at(std::string_view event, std::string_view table) {
  run("create table if not exists tripwire (never_null text not null)");
  add_trigger(event, table, "insert into tripwire values (null)");
}

// Row 1 names a parent 2 that does not exist. The check is deferred, so the statement itself
// succeeds and the commit fails. "on conflict do nothing" lets the trigger fire for further rows
// without an early error. The table is created unconditionally, so call this once per database.
void scratch_database::fail_commit_after(std::string_view event, std::string_view table) {
  run("create table late_tripwire (id integer primary key, "
      "parent integer references late_tripwire deferrable initially deferred)");
  add_trigger(event, table, "insert into late_tripwire values (1, 2) on conflict do nothing");
}

// The new name is fixed, so only one table per database can be hidden.
void scratch_database::hide_table(std::string_view table) {
  run(concat("alter table ", table, " rename to hidden"));
}

}  // namespace support

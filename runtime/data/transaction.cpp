/*
 * Runs SQL through Qt for one database connection and keeps track of whether a unit of work is
 * open. Reads connect on demand, while writes and locking reads go through begin, which connects
 * and opens the unit of work if there is none. The nested connection owns the Qt handle and a
 * cache of prepared statements, which is emptied when a unit of work ends or the connection is
 * reopened. `in_unit_of_work_` governs reconnecting: while it is set, connect does nothing, so a
 * broken connection needs a rollback before it can be opened again.
 */
#include "runtime/data/transaction.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringEncoder>
#include <QUuid>
#include <QVariant>

#include <cmath>
#include <filesystem>
#include <map>
#include <vector>

#include "runtime/text/text.h"

namespace runtime {
namespace {

// An invalid QSqlError means that there was no error, so it becomes success. Use failure_of where
// the call is already known to have failed.
status status_of(const QSqlError& error) {
  if (!error.isValid()) return {};
  QString text = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
  if (text.endsWith("()")) text.chop(2);  // where Qt puts the error code, even if there is none
  return status::failure(text.trimmed().replace('\n', "\r\n").toStdString());
}

// Some drivers fail without a word, which must not pass for success.
status failure_of(const QSqlError& error) {
  return error.isValid() ? status_of(error) : status::failure("数据库连接已断开");
}

QVariant to_variant(const value& item) {
  if (const auto* number = std::get_if<double>(&item)) return *number;
  if (const auto* text = std::get_if<std::string_view>(&item)) {
    // A null QString would be bound as NULL, so an empty text is made from a literal, which gives
    // an empty but non-null string.
    return text->empty() ? QString("") : QString::fromUtf8(*text);
  }
  return {};
}

// Turns the fields of one column into values, with one buffer for all of its texts.
class field_reader {
 public:
  explicit field_reader(column_type type) : type_(type) {}

  // Nothing when the field is not of the column's kind, which SQLite allows.
  std::optional<value> read(const QVariant& field) {
    if (field.isNull()) return null;
    if (type_ == column_type::text) return encode(field.toString());
    bool is_number = false;
    const double number = field.toDouble(&is_number);
    if (!is_number || !std::isfinite(number)) return std::nullopt;
    return number;
  }

 private:
  std::string_view encode(const QString& text) {
    // requiredSpace is an upper bound. The buffer only grows, and the view ends where the encoder
    // stopped, not at the buffer's end.
    const auto room = static_cast<std::size_t>(encoder_.requiredSpace(text.size()));
    if (buffer_.size() < room) buffer_.resize(room);
    return {buffer_.data(), encoder_.appendToBuffer(buffer_.data(), text)};
  }

  column_type type_;
  QStringEncoder encoder_{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
  std::string buffer_;
};

}  // namespace

class transaction::connection {
 public:
  connection(const connection_settings& settings, const dialect& engine)
      : name_(QUuid::createUuid().toString()),
        database_(QSqlDatabase::addDatabase(QString::fromUtf8(engine.driver), name_)),
        after_connect_(engine.after_connect) {
    database_.setDatabaseName(QString::fromStdString(settings.database));
    database_.setHostName(QString::fromStdString(settings.host));
    // -1 leaves the port to the driver's default.
    database_.setPort(settings.port.value_or(-1));
    database_.setUserName(QString::fromStdString(settings.user));
    database_.setPassword(QString::fromStdString(settings.password));
    database_.setConnectOptions(QString::fromUtf8(engine.connect_options));
  }

  ~connection() {
    // Qt requires that no query or handle still uses a connection when it is removed by name, so
    // the statements go first, then the handle.
    forget_statements();
    database_ = {};
    QSqlDatabase::removeDatabase(name_);
  }

  connection(const connection&) = delete;
  connection& operator=(const connection&) = delete;

  bool is_open() const { return database_.isOpen(); }

  status open_unless_open() {
    if (is_open()) return {};
    // The cached statements were prepared on the connection that was lost.
    forget_statements();
    if (!database_.open()) return failure_of(database_.lastError());
    auto prepared = run(after_connect_);
    // Left open, the connection would pass the is_open check next time and be used without its
    // setup.
    if (!prepared.ok()) database_.close();
    return prepared;
  }

  QSqlQuery new_query() const {
    QSqlQuery query(database_);
    // Rows are read once, front to back, so Qt needn't cache the result. This has to be set before
    // the query is executed.
    query.setForwardOnly(true);
    return query;
  }

  // Executes the text directly, without preparing or caching it.
  status run(std::string_view statement) const {
    QSqlQuery query = new_query();
    return query.exec(QString::fromUtf8(statement)) ? status() : failure_of(query.lastError());
  }

  // Prepares each text once, and lets `use` read the result.
  template <typename Use>
  status run(std::string_view statement, std::span<const value> parameters, Use use) {
    auto known = statements_.find(statement);
    if (known == statements_.end()) {
      QSqlQuery query = new_query();
      if (!query.prepare(QString::fromUtf8(statement))) return failure_of(query.lastError());
      // Only a successfully prepared query is cached, so a text that failed is prepared afresh
      // next time.
      known = statements_.emplace(statement, std::move(query)).first;
    }
    QSqlQuery& query = known->second;
    int position = 0;
    for (const value& item : parameters) query.bindValue(position++, to_variant(item));
    if (!query.exec()) return failure_of(query.lastError());
    // `use` runs while the query is still active: numRowsAffected and the rows are not available
    // after finish. Its calls to next() can also fail, which is why lastError is read after it.
    use(query);
    auto outcome = status_of(query.lastError());
    query.finish();  // or SQLite would keep its read lock
    return outcome;
  }

  void forget_statements() { statements_.clear(); }

 private:
  QString name_;
  QSqlDatabase database_;
  std::string_view after_connect_;
  std::map<std::string, QSqlQuery, std::less<>> statements_;
};

transaction::transaction(const connection_settings& settings)
    : dialect_(dialect_of(settings.kind)),
      connection_(std::make_unique<connection>(settings, dialect_)),
      database_(settings.database),
      logid_(settings.user) {}

// Defined here, where `connection` is a complete type, as the unique_ptr needs to delete it.
transaction::~transaction() = default;

status transaction::connect() {
  // A new connection would carry on with the second half of a unit of work.
  if (in_unit_of_work_) return {};
  if (auto opened = connection_->open_unless_open(); !opened.ok()) return opened;
  // The login is asked for only when the settings name no user and the engine has logins. Once
  // known, it is kept across reconnects.
  if (!logid_.empty() || dialect_.select_login.empty()) return {};
  return connection_->run(dialect_.select_login, {}, [this](QSqlQuery& result) {
    if (result.next()) logid_ = result.value(0).toString().toStdString();
  });
}

std::string_view transaction::dbms() const { return dialect_.dbms; }

// A path is cut to its last part, so "/data/shop.db" gives "shop.db"; a plain name stays whole.
std::string transaction::database() const { return std::filesystem::path(database_).filename(); }

bool transaction::is_stored_in(const std::string& path) const {
  std::error_code no_such_file;
  // Compares the files themselves, so a link or another spelling of the path also matches. If the
  // comparison fails, the answer is false.
  return dialect_.database_is_file && std::filesystem::equivalent(path, database_, no_such_file);
}

// Fields are matched to `columns` by position, not by name. A failure can come after `handle` has
// already received some rows, so the caller must be ready to drop them.
status transaction::query(std::string_view select, std::span<const column_definition> columns,
                          const row_handler& handle) {
  if (auto connected = connect(); !connected.ok()) return connected;
  QSqlQuery result = connection_->new_query();
  if (!result.exec(QString::fromStdString(standard_select(select)))) {
    return failure_of(result.lastError());
  }

  std::vector<field_reader> readers;
  for (const auto& column : columns) readers.emplace_back(column.type);
  std::vector<value> row(columns.size());
  while (result.next()) {
    for (std::size_t column = 0; column < row.size(); ++column) {
      const QVariant field = result.value(static_cast<int>(column));
      const auto item = readers[column].read(field);
      if (!item) {
        return status::failure(
            concat(columns[column].name, "的值'", field.toString().toStdString(), "'不是数字"));
      }
      row[column] = *item;
    }
    handle(row);
  }
  // next() also returns false at the ordinary end of the rows, so a missing error means success
  // here, and failure_of would be wrong.
  return status_of(result.lastError());
}

transaction::selection transaction::select_one(std::string_view select,
                                               std::initializer_list<value> parameters) {
  if (auto connected = connect(); !connected.ok()) return {.outcome = connected};
  int rows = 0;
  QVariant field;
  auto outcome = connection_->run(select, parameters, [&](QSqlQuery& result) {
    // Reads to the end to count the rows. `field` is then the last row's, and is used only if that
    // row was the only one. A single row with a null field gives exactly_one_row without a text.
    for (; result.next(); ++rows) field = result.value(0);
  });
  selection selected{.outcome = outcome, .exactly_one_row = outcome.ok() && rows == 1};
  if (selected.exactly_one_row && !field.isNull()) selected.text = field.toString().toStdString();
  return selected;
}

transaction::selection transaction::select_one_and_lock(std::string_view select,
                                                        std::initializer_list<value> parameters) {
  // The lock lasts as long as the unit of work, so that has to be open before the select runs.
  if (auto begun = begin(dialect_.begin); !begun.ok()) return {.outcome = begun};
  // The suffix is added at the very end, so `select` must be a statement that can be continued
  // there.
  return select_one(concat(select, dialect_.lock_rows), parameters);
}

transaction::selection transaction::select_table(std::string_view name) {
  return select_one(dialect_.select_table, {name});
}

std::optional<date_time> transaction::local_time() {
  // A failed query and a result other than one row both come back without a text.
  const auto text = select_one(dialect_.select_local_time).text;
  if (!text) return std::nullopt;
  // Read as UTC so that this machine's time zone can't shift the server's reading.
  const auto time = QDateTime::fromString(QString::fromStdString(*text + 'Z'), Qt::ISODate);
  if (!time.isValid()) return std::nullopt;
  return date_time(std::chrono::seconds(time.toSecsSinceEpoch()));
}

status transaction::execute_immediate(std::string_view statement) {
  if (auto begun = begin(dialect_.begin); !begun.ok()) return begun;
  return connection_->run(statement);
}

transaction::execution transaction::execute(std::string_view statement,
                                            std::span<const value> parameters) {
  // Opens a unit of work if none is open. If that fails, the statement isn't sent and
  // rows_affected stays 0.
  execution executed{.outcome = begin(dialect_.begin)};
  if (!executed.outcome.ok()) return executed;
  executed.outcome = connection_->run(statement, parameters, [&](const QSqlQuery& result) {
    executed.rows_affected = result.numRowsAffected();
  });
  return executed;
}

status transaction::begin_snapshot() { return begin(dialect_.begin_snapshot); }

// Without a unit of work there is nothing to commit, and that is a success. On failure the flag
// stays set, so that rollback still acts.
status transaction::commit() {
  if (!in_unit_of_work_) return {};
  if (auto committed = connection_->run("commit"); !committed.ok()) {
    if (connection_->is_open()) return committed;
    // The server may have committed before the connection broke, and we can't know.
    return status::failure(committed.message() +
                           "\r\n注意: 连接在提交时中断, 数据也可能已经存入, 请重做一次.\r\n");
  }
  in_unit_of_work_ = false;
  connection_->forget_statements();
  return {};
}

void transaction::rollback() {
  // Makes a rollback after a successful commit harmless, which unit_of_work relies on in its
  // destructor.
  if (!in_unit_of_work_) return;
  // It fails only where the engine has rolled back by itself or the connection is gone.
  static_cast<void>(connection_->run("rollback"));
  // Cleared even if the statement failed; otherwise connect would keep returning early and a lost
  // connection would never be reopened.
  in_unit_of_work_ = false;
  connection_->forget_statements();
}

status transaction::begin(std::string_view statement) {
  // The first caller decides the kind of unit of work: one begun as a snapshot stays a snapshot,
  // and a later `statement` is ignored.
  if (in_unit_of_work_) return {};
  if (auto connected = connect(); !connected.ok()) return connected;
  auto begun = connection_->run(statement);
  // After a failure the flag stays false, so the next call tries again.
  in_unit_of_work_ = begun.ok();
  return begun;
}

}  // namespace runtime

#include "host/database_address.h"

#include <pwd.h>
#include <unistd.h>

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace host {

std::optional<runtime::connection_settings> parse_database_address(const std::string& address) {
  const QString text = QString::fromStdString(address);
  if (text.isEmpty()) return std::nullopt;
  // A mistyped address must not become a file's name, which is shown: it may hold a password.
  static const QRegularExpression meant_for_a_server(R"(://|^postgres(ql)?(:|//)|password\s*=)");
  if (!text.contains(meant_for_a_server)) {
    return runtime::connection_settings{
        .database = QFileInfo(text).absoluteFilePath().toStdString(), .user = account_name()};
  }

  const QUrl url(text, QUrl::StrictMode);
  const QString name = url.path().mid(1);
  if (!url.isValid() || (url.scheme() != "postgresql" && url.scheme() != "postgres")) {
    return std::nullopt;
  }
  // Options must not be dropped in silence. And an "@" behind the host means that a password with
  // a "/" in it has been taken apart, and its pieces would be shown.
  if (url.hasQuery() || url.hasFragment() || name.isEmpty() || name.contains('@') ||
      name.contains('/')) {
    return std::nullopt;
  }
  return runtime::connection_settings{
      .kind = runtime::engine::postgresql,
      .database = name.toStdString(),
      .host = url.host().toStdString(),
      .port = url.port() >= 0 ? std::optional(url.port()) : std::nullopt,
      .user = url.userName().toStdString(),
      .password = url.password().toStdString(),
  };
}

std::string account_name() {
  const passwd* account = getpwuid(getuid());
  return account != nullptr ? account->pw_name : "";
}

}  // namespace host

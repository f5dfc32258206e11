#include "runtime/files/temporary_folder.h"

#include <QDir>
#include <QTemporaryDir>

namespace runtime {

std::optional<std::string> gettemppatha() {
  static std::optional<QTemporaryDir> folder;
  // The system may have swept the folder away since the last call.
  if (!folder || !folder->isValid() || !QDir(folder->path()).exists()) {
    folder.emplace(QDir::temp().filePath("quorvane-XXXXXX"));
  }
  if (!folder->isValid()) return std::nullopt;
  return folder->path().toStdString() + '/';
}

}  // namespace runtime

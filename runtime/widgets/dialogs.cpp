/*
 * Shows message boxes and file dialogs over an owner window and waits for the user's answer. The
 * error and question boxes share one function, and the open and save dialogs share another that
 * differs by mode. A file dialog is set up in full from the request, run, and its path then
 * completed with an extension when saving.
 */
#include "runtime/widgets/dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>

#include "runtime/widgets/toolkit/window_peer.h"

namespace runtime {
namespace {

int message_box(const window& owner, QMessageBox::Icon icon, std::string_view title,
                std::string_view text, QMessageBox::StandardButtons buttons,
                QMessageBox::StandardButton default_button) {
  QMessageBox box(icon, QString::fromUtf8(title), QString::fromUtf8(text), buttons,
                  dialog_parent(owner));
  // Otherwise Qt guesses the format, and text that looks like markup, such as a file name with
  // tags in it, would be shown altered.
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(default_button);
  return box.exec();
}

// Qt takes whatever follows a full stop for an extension, even the end of a date.
bool has_extension(const QString& path) {
  // Only letters up to the very end count: "a.txt" has an extension, "report 2024.3.5" has none.
  static const QRegularExpression extension(R"(\.[A-Za-z]+\z)");
  return path.contains(extension);
}

std::optional<chosen_file> file_dialog(const window& owner, const file_request& request,
                                       QFileDialog::AcceptMode mode) {
  QFileDialog dialog(dialog_parent(owner), QString::fromUtf8(request.title));
  // The desktops' own dialogs each treat the extension and the overwrite question their own way.
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite |
                    QFileDialog::HideNameFilterDetails);
  dialog.setAcceptMode(mode);
  // Saving must accept a name that doesn't exist yet.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QString::fromUtf8(request.default_extension));
  const QString filter = QString::fromUtf8(request.filter);
  // Turns "Text files,*.txt" into Qt's form "Text files (*.txt)". Only the first comma separates;
  // later ones stay in the pattern.
  dialog.setNameFilter(filter.section(',', 0, 0) + " (" + filter.section(',', 1) + ')');
  dialog.selectFile(QString::fromUtf8(request.initial_path));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;

  QString path = dialog.selectedFiles().value(0);
  // Qt adds the suffix only to names without a full stop. A name such as "report 2024.3.5" comes
  // back bare and gets it here, while one that Qt has completed with a suffix of letters is left
  // as it is.
  if (mode == QFileDialog::AcceptSave && !has_extension(path)) path += '.' + dialog.defaultSuffix();
  const QFileInfo file(path);
  return chosen_file{file.absoluteFilePath().toStdString(), file.fileName().toStdString()};
}

}  // namespace

void error_box(const window& owner, std::string_view title, std::string_view text) {
  message_box(owner, QMessageBox::Critical, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool question_box(const window& owner, std::string_view title, std::string_view text) {
  // Esc and closing the box choose No, the only button that rejects, so the result is true for a
  // deliberate Yes alone.
  return message_box(owner, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                     QMessageBox::No) == QMessageBox::Yes;
}

std::optional<chosen_file> open_file_dialog(const window& owner, const file_request& request) {
  return file_dialog(owner, request, QFileDialog::AcceptOpen);
}

std::optional<chosen_file> save_file_dialog(const window& owner, const file_request& request) {
  return file_dialog(owner, request, QFileDialog::AcceptSave);
}

}  // namespace runtime

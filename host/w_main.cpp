/*
 * Builds the main window and sets the look of the whole application. Menu items open the other
 * windows by class name through the runtime, so this code needs none of their headers. Closing,
 * whether by menu or by the frame, passes through closeEvent, which asks the other windows first
 * and stays open if one of them refuses.
 */
#include "host/w_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QStatusBar>
#include <QTranslator>

#include "runtime/text/text.h"
#include "runtime/widgets/application.h"

namespace host {
namespace {

// The slot may be any callable without arguments. The menu serves as the connection's context, so
// the connection ends with it.
template <typename Slot>
void add_item(QMenu& menu, const QString& text, const QKeySequence& key, const QString& help,
              Slot slot) {
  QAction* item = menu.addAction(text);
  item->setShortcut(key);
  item->setShortcutContext(Qt::ApplicationShortcut);  // also while the export window is in front
  // Holding the shortcut down must not trigger the item again and again.
  item->setAutoRepeat(false);
  item->setStatusTip(help);
  QObject::connect(item, &QAction::triggered, &menu, slot);
}

// The lambda keeps a view, not a copy, so the name must outlive the menu. String literals do.
auto opens(std::string_view classname) {
  return [classname] { runtime::open_window(classname); };
}

}  // namespace

w_main::w_main(const runtime::transaction& sqlca) {
  // The host looks this name up to find the status bar for micro-help; renaming it here alone
  // would silence those messages.
  setObjectName("w_main");
  setWindowTitle("Quorvane 2000");
  resize(560, 300);

  QMenu& data = *menuBar()->addMenu("数据(&D)");
  add_item(data, "产生更新文件(&E)...", Qt::CTRL | Qt::Key_E, "将饲养标准及原料导出到更新文件",
           opens("w_exchange_export"));
  add_item(data, "导入更新文件(&I)...", Qt::CTRL | Qt::Key_I, "以更新文件对当前数据库进行更新",
           opens("w_exchange_import"));
  data.addSeparator();
  add_item(data, "退出(&Q)", Qt::CTRL | Qt::Key_Q, "退出本程序", [this] { close(); });
  add_item(*menuBar()->addMenu("帮助(&H)"), "关于(&A)...", Qt::Key_F1, "显示版本及系统信息",
           opens("w_about"));

  auto* hint = new QLabel(QString::fromStdString(
      runtime::concat("当前数据库: ", sqlca.dbms(), "/", sqlca.database(),
                      "\n\nCtrl+E  产生更新文件        Ctrl+I  导入更新文件        F1  关于")));
  // A database name may contain characters such as "<", which must not be taken for markup.
  hint->setTextFormat(Qt::PlainText);
  hint->setAlignment(Qt::AlignCenter);
  hint->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  // The window takes ownership of the label.
  setCentralWidget(hint);
  statusBar()->showMessage("就绪");
}

// The other windows store their settings as they close.
void w_main::closeEvent(QCloseEvent* event) { event->setAccepted(runtime::close_all_windows()); }

// Needs an existing QApplication, and is best called before the windows are created, as in main.
void apply_look() {
  QApplication::setStyle("Windows");
  // Qt derives a full palette from this one colour. The calls below then replace single roles, so
  // they have to come after it.
  QPalette colors(QColor(212, 208, 200));
  colors.setColor(QPalette::Light, Qt::white);
  colors.setColor(QPalette::Dark, QColor(128, 128, 128));
  colors.setColor(QPalette::Shadow, QColor(64, 64, 64));
  colors.setColor(QPalette::Highlight, QColor(10, 36, 106));
  colors.setColor(QPalette::HighlightedText, Qt::white);
  QApplication::setPalette(colors);

  QFont font(QStringList{"Liberation Sans", "WenQuanYi Zen Hei"});  // Arial's stand-in, and Chinese
  // A size in pixels keeps the text the same height whatever resolution the screen reports.
  font.setPixelSize(13);
  QApplication::setFont(font);

  // The application is the parent and deletes the translator. If the file can't be loaded, the
  // standard dialogs keep their untranslated texts.
  auto* chinese = new QTranslator(QApplication::instance());
  if (chinese->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(chinese);
  }
}

}  // namespace host

/*
 * Keeps a registry of window classes, each with its factory and the one instance that may be open.
 * Classes must be registered before they are opened by name. Opening a response window runs a
 * nested event loop until it closes and then hands back its answer; other windows stay in the
 * registry until their closing callback takes them out. Finding and closing windows go through the
 * same registry.
 */
#include "runtime/widgets/application.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <map>
#include <stdexcept>
#include <utility>

#include "runtime/text/text.h"
#include "runtime/widgets/toolkit/window_peer.h"

namespace runtime {
namespace {

struct window_class {
  window_factory create;
  std::unique_ptr<window> instance;
};

// The map is made on first use, so registration may come at any time. Its entries don't move when
// others are added, which the reference kept by the closing callback in `open_window` relies on.
std::map<std::string, window_class, std::less<>>& window_classes() {
  static std::map<std::string, window_class, std::less<>> classes;
  return classes;
}

// Keeps a closed window alive until the event that closed it has returned.
class closed_window : public QObject {
 public:
  // The application is the parent, so it destroys the window if the deferred deletion never gets
  // its turn.
  explicit closed_window(std::unique_ptr<window> closed)
      : QObject(QCoreApplication::instance()), window_(std::move(closed)) {}

 private:
  std::unique_ptr<window> window_;
};

message run_response_window(std::unique_ptr<window>& instance) {
  window_peer& peer = instance->peer();
  QEventLoop loop;
  peer.open([&loop] { loop.quit(); });
  // A window may close while it is still opening. The quit would then come before the loop starts,
  // and the loop would wait forever.
  if (!peer.isHidden()) loop.exec(QEventLoop::DialogExec);
  // The answer belongs to the window and has to be taken before the window is destroyed.
  message answer{peer.answer()};
  instance.reset();
  return answer;
}

}  // namespace

void register_window(std::string_view classname, window_factory create) {
  window_classes()[std::string(classname)].create = std::move(create);
}

message open_window(std::string_view classname) {
  const auto found = window_classes().find(classname);
  if (found == window_classes().end()) {
    throw std::invalid_argument(concat("no window class ", classname));
  }
  auto& instance = found->second.instance;
  if (instance) {
    window_peer& peer = instance->peer();
    peer.setWindowState(peer.windowState() & ~Qt::WindowMinimized);
    peer.raise();
    peer.activateWindow();
    return {};
  }

  instance = found->second.create();
  if (instance->peer().is_response()) return run_response_window(instance);
  // The move empties the entry at once: the class counts as closed and can be opened again, while
  // the old window lives on until control is back in the event loop.
  instance->peer().open([&instance] { (new closed_window(std::move(instance)))->deleteLater(); });
  return {};
}

window* find_window(std::string_view classname) {
  const auto found = window_classes().find(classname);
  return found != window_classes().end() ? found->second.instance.get() : nullptr;
}

bool close_all_windows() {
  for (auto& [classname, entry] : window_classes()) {
    // Stops at the first refusal; windows closed before it stay closed.
    if (entry.instance && !entry.instance->peer().close()) return false;
  }
  return true;
}

void yield() { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); }

}  // namespace runtime

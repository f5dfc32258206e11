/*
 * Passes a window's calls on to its window_peer, turning whole numbers into layout units on the
 * way, so that window classes need no Qt types.
 */
#include "runtime/widgets/window.h"

#include <utility>

#include "runtime/widgets/toolkit/toolkit.h"
#include "runtime/widgets/toolkit/window_peer.h"

namespace runtime {

// classname_ is only a view, so the text in the design must outlive the window.
window::window(const design& design)
    : classname_(design.classname), peer_(std::make_unique<window_peer>(*this, design)) {}

// Defined here because unique_ptr needs the complete window_peer to delete it.
window::~window() = default;

rectangle window::area() const { return peer_->area(); }

void window::move(int x, int y) { peer_->move_to({to_units(x), to_units(y)}); }

void window::set_size(int width, int height) {
  peer_->resize_to(to_units(width), to_units(height));
}

units window::pointerx() const { return peer_->pointer_position().x; }

units window::pointery() const { return peer_->pointer_position().y; }

void window::request_close() { peer_->request_close({}); }

void window::closewithreturn(std::string answer) { peer_->request_close(std::move(answer)); }

void window::set_timer(std::chrono::milliseconds interval) { peer_->set_timer(interval); }

void window::postevent(std::function<void()> event) {
  // With the peer as context, Qt drops the queued event if the peer is destroyed first.
  QMetaObject::invokeMethod(
      peer_.get(), [event = std::move(event)] { run_event(event); }, Qt::QueuedConnection);
}

}  // namespace runtime

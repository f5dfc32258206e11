#pragma once

#include <string_view>

namespace exchange {

// Where an import reports its steps.
class console {
 public:
  virtual ~console() = default;

  // Queues the message for typing. With `ab_wait`, returns when the whole queue has been typed.
  virtual void wf_say(std::string_view as_message, bool ab_wait) = 0;

  // Writes the queue and then the message at once.
  virtual void wf_utter(std::string_view as_message) = 0;

  void say(std::string_view message) { wf_say(message, true); }
  void queue(std::string_view message) { wf_say(message, false); }
};

}  // namespace exchange

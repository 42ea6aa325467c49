#pragma once

#include <QtGlobal>
#include <chrono>
#include <string>
#include <unordered_map>

namespace velox {

// Holds back repeats of a message: each text passes once per interval, and when it passes
// again it says how many copies were held back. A program that cannot get its window's
// backing store hears the same few warnings at every paint, thousands a second.
class MessageLimiter {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kInterval = std::chrono::seconds(10);

    // The line to show for message at time now (with a note of the repeats held back since
    // it was last shown), or an empty string when this one is held back.
    std::string Filter(const std::string& message, Clock::time_point now);

  private:
    struct Seen {
        Clock::time_point shownAt;
        long long heldBack = 0;
    };
    std::unordered_map<std::string, Seen> seen_;
};

// Sends every Qt message of this process through one MessageLimiter to the handler that was
// installed before.
void LimitRepeatedMessages();

}  // namespace velox

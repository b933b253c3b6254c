/*
 * Reads the local time of day as seconds since midnight, with the fraction of the current second.
 */
#include "platform/platform.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace platform {

double Platform::secondsSinceMidnight() const {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    double seconds = std::chrono::duration<double>(now.time_since_epoch()).count();
    // Example: 01:02:03.25 gives 3600 + 120 + 3 + 0.25 = 3723.25.
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + (seconds - std::floor(seconds));
}

}  // namespace platform

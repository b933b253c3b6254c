#pragma once

namespace platform {

// Local time since midnight in seconds, with the fraction.
double secondsSinceMidnight();

}  // namespace platform

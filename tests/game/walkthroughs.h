#pragma once
// The walkthroughs of tests/walkthroughs and the seeds they are played under.
#include <cstdint>
#include <filesystem>

inline const std::filesystem::path kWalkthroughs = std::filesystem::path(TROVANKA_SOURCE_DIR) / "tests" / "walkthroughs";

// Different seeds give different telephone numbers.
inline constexpr std::uint32_t kSeeds[] = {1, 2, 2026};

// What the running program knows of itself: its two folders and its version.
#pragma once

#include <filesystem>
#include <optional>

namespace basWin32API {

struct Version {
    int Major;
    int Minor;
    int Revision;
};

// Nothing when it cannot be found out, as after the directory was removed.
[[nodiscard]] std::optional<std::filesystem::path> GetCurrentDirectoryA();

std::filesystem::path ProgramFolder();

Version ProgramVersion();

} // namespace basWin32API

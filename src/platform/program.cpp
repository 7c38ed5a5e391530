#include "platform/program.h"

namespace basWin32API {

std::optional<std::filesystem::path> GetCurrentDirectoryA()
{
    std::error_code error;
    const std::filesystem::path directory = std::filesystem::current_path(error);
    return error ? std::nullopt : std::optional(directory);
}

std::filesystem::path ProgramFolder()
{
    // Qt knows this only once there is an application object, and that needs a display.
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

Version ProgramVersion()
{
    return {DORVIKON_MAJOR, DORVIKON_MINOR, DORVIKON_REVISION};
}

} // namespace basWin32API

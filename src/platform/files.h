// Whole files: read in one piece, and changed in one step that no crash and no second writer can tear.
#pragma once

#include <QByteArray>

#include <filesystem>
#include <functional>
#include <optional>

namespace basWin32API {

// A missing file counts as empty. Nothing when the file is unreadable or not a regular file.
[[nodiscard]] std::optional<QByteArray> ReadFile(const std::filesystem::path& file);

// Makes a file's new content from its old one, or refuses to.
using Change = std::function<std::optional<QByteArray>(const QByteArray&)>;

// A missing file counts as empty. Writers take turns, and the file is the old one or the new one at every moment.
// True means that the new content is on disk.
[[nodiscard]] bool ChangeFile(const std::filesystem::path& file, const Change& change);

} // namespace basWin32API

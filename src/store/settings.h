// The settings file, which holds every option and every event.
#pragma once

#include "store/entry.h"

#include <QString>

#include <filesystem>
#include <optional>

namespace basDorvik {

struct EntryPlace {
    QString Section;
    QString Key;
};

// Keeps nothing of the file, so every read sees what other processes have written.
class Settings {
public:
    explicit Settings(const std::filesystem::path& folder);

    const std::filesystem::path& IniFile() const { return m_iniFile; }

    // Without the blanks around it and the tabs behind it; the empty text when there is no value.
    QString Read(const EntryPlace& place) const;
    std::optional<Entry> ReadEntry(const EntryPlace& place) const;

    // A read that fails gives no value either, so that the others can go on. This holds until it has been reported.
    bool ReadFailed() const { return m_readFailed; }
    void ForgetFailedReads() const { m_readFailed = false; }

    [[nodiscard]] bool Write(const EntryPlace& place, const QString& value) const;
    // The key stays in the file, with an empty value.
    [[nodiscard]] bool Clear(const EntryPlace& place) const { return Write(place, {}); }
    // Another entry that has taken its place is left alone, which is no failure.
    [[nodiscard]] bool ClearIfStill(const EntryPlace& place, const Entry& entry) const;

private:
    std::filesystem::path m_iniFile;
    mutable bool m_readFailed = false;
};

} // namespace basDorvik

// What is due on a day, as the texts of the reminder window's five boxes.
#pragma once

#include "store/language.h"
#include "store/settings.h"

#include <QDate>

#include <optional>

namespace basDorvik {

struct FoundEntry {
    EntryPlace Place;
    Entry Content;
};

struct Findings {
    QDate Today;

    QString Yearly; // today's yearly message, then the once-only one
    QString Monthly;
    QString Weekly;
    QString Passed;
    QString Upcoming;

    // Today's once-only entry, for the reminder's OK to clear.
    std::optional<FoundEntry> OnceOnlyPending;

    bool FoundAny() const;
    int TodayEventDay() const { return Yearly.isEmpty() ? 0 : Today.day(); }
};

// Only reads the settings file. Every message ends with a line break, so an empty message is a finding too.
Findings GatherEvents(const Settings& settings, QDate today, Language language);

} // namespace basDorvik

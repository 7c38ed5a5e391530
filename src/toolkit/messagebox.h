// Message boxes in plain text, the beep, and the ways in which a failure is reported.
#pragma once

#include "store/language.h"
#include "store/settings.h"

#include <QString>

#include <optional>

enum class MsgStyle { Plain, Exclamation, ExclamationOkCancel, ExclamationYesNo };
enum class MsgResult { Ok, Cancel, Yes, No };

// Escape and the close box answer Cancel, also where there is no such button. The language is that of the buttons.
MsgResult MsgBox(const QString& text, MsgStyle style = MsgStyle::Plain, const QString& title = "Dorvikon",
                 basDorvik::Language language = basDorvik::Language::English);

void Beep();

struct FailureBox {
    QStringView Title;
    QStringView Heading;
};

inline constexpr FailureBox clearFailure{u"Dorvik Error", u"There was an error clearing this entry:"};

inline constexpr char readFailure[] = "Error reading the settings file.";

// One beep and one plain box for all the reads that have failed since the last, if any did.
void ReportFailedReads(const basDorvik::Settings& settings);
// A beep, then a plain box.
void ReportFailure(const QString& text);
// A beep, then an exclamation box with the details below its heading.
void ReportFailure(const FailureBox& box, const QString& details);
// The same, naming the place in the settings file that was to be written.
void ReportFailure(const FailureBox& box, const basDorvik::Settings& settings, const basDorvik::EntryPlace& place,
                   const std::optional<QString>& value = std::nullopt);

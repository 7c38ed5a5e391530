// Text on paper: one job on the default CUPS printer.
#pragma once

#include <QString>

#include <optional>

namespace basWin32API {

struct PrintFailure {
    QString Reason;
};

// Nothing when the queue has taken the job.
[[nodiscard]] std::optional<PrintFailure> PrintText(const QString& title, const QString& text);

} // namespace basWin32API

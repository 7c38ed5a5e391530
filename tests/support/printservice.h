// A private cupsd on the socket that CUPS_SERVER names. It keeps the documents of its jobs.
#pragma once

#include "support/process.h"

#include <QSize>
#include <QTemporaryDir>

#include <optional>

class PrintService {
public:
    PrintService();

    // The default printer, with paper of this size in points, or with no driver to name one. A driver takes documents
    // of one format only.
    void AddPrinter(std::optional<QSize> paper, const QString& format = "application/pdf");
    void RejectJobs();

    // The spooled documents, oldest first.
    QStringList Documents() const;

private:
    QTemporaryDir m_folder;
    std::optional<Process> m_daemon;
};

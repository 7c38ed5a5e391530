#include "platform/printer.h"

#include "platform/cups.h"
#include "platform/pages.h"

#include <QLocale>
#include <QScopeGuard>
#include <QSizeF>

#include <algorithm>

// QPrinter is no use here: with no printer it quietly writes a file, and it does not tell when a job is refused.

namespace basWin32API {
namespace {

constexpr int patienceInSeconds = 10;

PrintFailure LastFailure(const Cups& cups)
{
    return {QString::fromUtf8(cups.cupsLastErrorString())};
}

// The paper that the user chose for this printer, or else the queue's. cupsGetDestMediaDefault is the last resort: it
// passes over the queue's choice, and says Letter wherever that is on offer.
std::optional<cups_size_t> DefaultMedia(const Cups& cups, http_t* service, cups_dest_t* printer)
{
    cups_dinfo_t* details = cups.cupsCopyDestInfo(service, printer);
    if (!details)
        return std::nullopt;
    const auto release = qScopeGuard([&] { cups.cupsFreeDestInfo(details); });

    const char* name = cups.cupsGetOption("media", printer->num_options, printer->options);
    if (!name)
        name = cups.ippGetString(cups.cupsFindDestDefault(service, printer, details, "media"), 0, nullptr);

    cups_size_t media = {};
    if ((name && cups.cupsGetDestMediaByName(service, printer, details, name, CUPS_MEDIA_FLAGS_DEFAULT, &media)) ||
        cups.cupsGetDestMediaDefault(service, printer, details, CUPS_MEDIA_FLAGS_DEFAULT, &media))
        return media;
    return std::nullopt;
}

// A queue without a driver names no paper; the locale's is the best guess then.
QPageLayout DefaultPaper(const Cups& cups, http_t* service, cups_dest_t* printer)
{
    QPageSize size(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
    qreal unprintable = 0;

    if (const std::optional<cups_size_t> media = DefaultMedia(cups, service, printer)) {
        constexpr qreal perMillimetre = 100;
        size = QPageSize(QSizeF(media->width, media->length) / perMillimetre, QPageSize::Millimeter);
        unprintable = std::max({media->left, media->top, media->right, media->bottom}) / perMillimetre;
    }

    const qreal margin = std::max(unprintable, size.size(QPageSize::Millimeter).width() / 12);
    return {size, QPageLayout::Portrait, {margin, margin, margin, margin}, QPageLayout::Millimeter};
}

std::optional<PrintFailure> Submit(const Cups& cups, http_t* service, const cups_dest_t& printer,
                                   const QByteArray& title, const QByteArray& document)
{
    const int job = cups.cupsCreateJob(service, printer.name, title.data(), printer.num_options, printer.options);
    if (job == 0)
        return LastFailure(cups);

    if (cups.cupsStartDocument(service, printer.name, job, title.data(), "application/pdf", 1) ==
            HTTP_STATUS_CONTINUE &&
        cups.cupsWriteRequestData(service, document.data(), document.size()) == HTTP_STATUS_CONTINUE &&
        cups.cupsFinishDocument(service, printer.name) <= IPP_STATUS_OK_CONFLICTING)
        return std::nullopt;

    const PrintFailure failure = LastFailure(cups);
    cups.cupsCancelJob2(service, printer.name, job, 0);
    return failure;
}

} // namespace

std::optional<PrintFailure> PrintText(const QString& title, const QString& text)
{
    const Cups cups;
    if (!cups.IsLoaded())
        return PrintFailure{"The CUPS library is not installed."};

    // By default CUPS asks for a password on the terminal, where nobody is looking.
    cups.cupsSetPasswordCB2(
        [](const char*, http_t*, const char*, const char*, void*) -> const char* { return nullptr; }, nullptr);

    http_t* service = cups.httpConnect2(cups.cupsServer(), cups.ippPort(), nullptr, AF_UNSPEC, cups.cupsEncryption(), 1,
                                        patienceInSeconds * 1000, nullptr);
    if (!service)
        return PrintFailure{"The print service cannot be reached."};
    const auto disconnect = qScopeGuard([&] { cups.httpClose(service); });
    cups.httpSetTimeout(service, patienceInSeconds, nullptr, nullptr);

    cups_dest_t* printer = cups.cupsGetNamedDest(service, nullptr, nullptr);
    if (!printer)
        return cups.httpError(service) ? PrintFailure{"The print service does not answer."}
                                       : PrintFailure{"There is no default printer."};
    const auto release = qScopeGuard([&] { cups.cupsFreeDests(1, printer); });

    return Submit(cups, service, *printer, title.toUtf8(), DrawPages(text, DefaultPaper(cups, service, printer)));
}

} // namespace basWin32API

// Prints the program's costs as medians, each beside its floor. The two are measured in turn, to meet the same noise.

#include "launch.h"

#include "check/findings.h"
#include "list/listing.h"
#include "platform/files.h"
#include "store/eventkind.h"
#include "store/options.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace basDorvik;

namespace {

using Measurement = std::function<double()>;

// Works on its own copy, so the sort leaves the caller's order alone. There must be at least one
// value. An odd count gives the true middle, as index 20 of 41; an even count gives the upper of
// the two middle ones.
double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void Row(const char* what, const char* unit, double goal, const Measurement& program, const Measurement& floor)
{
    // Odd, so each median is a value that was really measured.
    constexpr int rounds = 41;
    std::vector<double> programs;
    std::vector<double> floors;
    for (int round = 0; round < rounds; ++round) {
        programs.push_back(program());
        floors.push_back(floor());
    }
    // The quotient of the two medians, not the median of the quotients. Medians of 2.6 and 2.0
    // give 1.30, which keeps a goal of 1.35; a ratio equal to the goal still passes.
    const double ratio = Median(programs) / Median(floors);
    std::printf("| %-48s | %5.1f %s | %5.1f %s | %5.2f | %5.2f%s |\n", what, Median(programs), unit, Median(floors),
                unit, ratio, goal, ratio > goal ? " MISSED" : "");
    // A row takes many runs to measure, so it is pushed out at once, even when the output goes to
    // a pipe.
    std::fflush(stdout);
}

void Require(bool written)
{
    if (!written)
        throw std::runtime_error("cannot write the settings file");
}

void AddEntry(const Settings& settings, EventTypeCode kind, QDate date)
{
    Require(settings.Write(KindOf(kind).PlaceOn(CalendarDay::Of(date)), "A birthday, a bill or an appointment;3"));
}

void FillEveryEntry(const Settings& settings)
{
    for (const EventKind& kind : EventKinds) {
        // The loops write the 782 entries that the last row names: 12 times 31 for each of the two
        // kinds with months, 31 monthly days and 7 weekdays.
        for (int month = 1; month <= (kind.HasSectionPerMonth() ? 12 : 1); ++month) {
            for (int key = 1; key <= kind.LastKey; ++key)
                Require(settings.Write(kind.PlaceOf(month, key), EntryValue({QString(253, u'x'), 3})));
        }
    }
}

void Measure(const Settings& settings)
{
    const QDate today = QDate::currentDate();
    // The dates run from 30 to 324 days ahead. With three days' notice none of them is due,
    // upcoming or just passed, and none falls on the same day as another.
    for (int entry = 0; entry < 50; ++entry)
        AddEntry(settings, EventTypeCode::Yearly, today.addDays(30 + 6 * entry));

    // As at a real login, the last check was on an earlier day, so the program has the date to write and sync.
    // Setting it back slows the start that follows, so that is done before the floor's start too.
    const auto atLogin = [&](double (*measure)(const Command&), const Command& command) {
        // The measure and the command are copied, because the returned function outlives this
        // call. The settings and the date are only referred to, so the result must not outlive
        // Measure.
        return [&, measure, command] {
            // The first write makes the second a real change, even when yesterday's date is
            // already stored, as it is after a floor run.
            Require(WriteLastCheck(settings, today.addDays(-2)) && WriteLastCheck(settings, today.addDays(-1)));
            return measure(command);
        };
    };
    Row("`/c`, 50 entries, nothing due: start to exit", "ms", 1.3, atLogin(TimeToExit, {PROGRAM, "/c"}),
        atLogin(TimeToExit, {EMPTY_MAIN}));

    const Measurement oneButton = atLogin(TimeToWindow, {ONE_BUTTON});
    Row("The editor: start to window on screen", "ms", 1.35, atLogin(TimeToWindow, {PROGRAM}), oneButton);

    // From here on something is due, so a run with /c opens the reminder. The first row needs a
    // day with nothing due, hence the order.
    AddEntry(settings, EventTypeCode::Yearly, today);
    AddEntry(settings, EventTypeCode::OnceOnly, today.addDays(2));
    Row("The reminder: start to window on screen", "ms", 1.35, atLogin(TimeToWindow, {PROGRAM, "/c"}), oneButton);

    const auto memoryOf = [](const char* program) { return [=] { return PeakMemory({program}); }; };
    Row("The editor: peak memory", "MB", 1.25, memoryOf(PROGRAM), memoryOf(ONE_BUTTON));

    const auto checkAfter = [&](int days) {
        return [&, days] {
            Require(WriteLastCheck(settings, today.addDays(-days)));
            return TimeOf([&] { GatherEvents(settings, today, Language::English); });
        };
    };
    // The floor is the same check over a tenth of the days. A cost that grows evenly with the days
    // gives a ratio of about 10, so the goal of 12 leaves a little room above that.
    Row("The check after 30,000 days away", "ms", 12, checkAfter(30'000), checkAfter(3'000));

    // Comes last, because it writes over the entries that the rows above rely on.
    FillEveryEntry(settings);
    const auto listing = [&] { ListingText(settings, Listing::AllSorted, Language::English); };
    const auto readings = [&] {
        for (int reading = 0; reading < 1'123; ++reading)
            std::ignore = basWin32API::ReadFile(settings.IniFile());
    };
    const auto timed = [](auto work) { return [=] { return TimeOf(work); }; };
    Row("\"All sorted\", 782 entries of 253 characters", "ms", 3, timed(listing), timed(readings));
}

} // namespace

int main()
try {
    const QTemporaryDir folder;
    // The started programs inherit this directory and keep their settings file in it, so nobody's
    // real settings are touched.
    std::filesystem::current_path(folder.path().toStdString());
    std::puts("| What                                             | Measured | Floor    | Ratio | Goal  |\n"
              "|--------------------------------------------------|---------:|---------:|------:|------:|");
    Measure(Settings(std::filesystem::current_path()));
} catch (const std::exception& error) {
    std::fprintf(stderr, "benchmark: %s\n", error.what());
    return EXIT_FAILURE;
}

// The start procedure: every run begins here, and the command line decides what follows.

#include "check/dailycheck.h"
#include "editor/frmevent.h"
#include "platform/program.h"
#include "store/options.h"
#include "store/runstate.h"
#include "toolkit/desktop.h"
#include "toolkit/messagebox.h"

#include <cstdio>
#include <cstdlib>

namespace basDorvik {
namespace {

constexpr int exitUsage = 2;

struct Command {
    QStringView Text;
    bool RunsCheck;
    bool OpensEditor;
};

// The whole command line must match one of these exactly, so each switch is listed in both cases.
constexpr Command commands[] = {
    {.Text = u"", .RunsCheck = false, .OpensEditor = true},   {.Text = u"/b", .RunsCheck = true, .OpensEditor = true},
    {.Text = u"/B", .RunsCheck = true, .OpensEditor = true},  {.Text = u"/c", .RunsCheck = true, .OpensEditor = false},
    {.Text = u"/C", .RunsCheck = true, .OpensEditor = false},
};

// Every run stores the reminder options that are on. That creates the file, and shows early when it cannot be written.
void StoreIfOn(const RunState& run, Desktop& desktop, ReminderOption option, bool on)
{
    // The desktop is opened only when there is something to show. A daily check that finds nothing
    // and fails at nothing therefore never asks for it.
    if (on && run.OptionsKnown && !WriteReminderOption(run.Store, option, on)) {
        desktop.Open();
        ReportFailure(clearFailure, run.Store, PlaceOf(option));
    }
}

void RunEditor(RunState& run, Desktop& desktop)
{
    desktop.Open();
    frmEvent editor(run);
    editor.ShowModeless();
    // The editor is a local object, so returning before it is unloaded would destroy the open
    // window.
    editor.WaitUntilUnloaded();
}

int Main(const QString& commandLine)
{
    const auto directory = basWin32API::GetCurrentDirectoryA();
    if (!directory) {
        std::fputs("dorvikon: cannot find out the current directory, where dorvik.ini is kept\n", stderr);
        return EXIT_FAILURE;
    }

    RunState run = InitGlobals(*directory);
    Desktop desktop;
    // Both options are stored before the command line is looked at, so this happens even in a run
    // that ends with the usage text.
    StoreIfOn(run, desktop, ReminderOption::PlayDrums, run.PlayDrumsFlag);
    StoreIfOn(run, desktop, ReminderOption::ClearOnceOnly, run.ClearOnceOnlyFlag);

    const Command* command = std::ranges::find(commands, QStringView(commandLine), &Command::Text);
    if (command == std::end(commands)) {
        std::fputs("usage: dorvikon [/c | /b]   (no switch: the editor; /c: the daily check; /b: both)\n", stderr);
        return exitUsage;
    }

    if (command->RunsCheck)
        CheckEvents(run, desktop);
    // Asked only after the check has returned, since the reminder and an editor opened from it run
    // inside that call. If the program was ended meanwhile, /b opens no second editor.
    if (command->OpensEditor && !run.ProgramEnded)
        RunEditor(run, desktop);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace basDorvik

int main(int argc, char* argv[])
{
    // The arguments are joined by single blanks into one text. None at all gives the empty text,
    // which opens the editor; "/b /c" matches no command and ends with the usage text and exit
    // code 2.
    QStringList arguments;
    for (int index = 1; index < argc; ++index)
        arguments.append(argv[index]);
    return basDorvik::Main(arguments.join(u' '));
}

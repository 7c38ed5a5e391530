/*
 * Runs other programs and measures them from outside: how long until they exit, how long until
 * their window is drawn, and how much memory they take at most. A window counts as drawn when one
 * pixel near the middle of the X screen is no longer black, so the screen must have a black
 * background and nothing else may cover that spot. A program that cannot be started, fails or
 * shows nothing ends in an exception instead of a figure.
 */
#include "launch.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The command is taken by value because the argument array needs writable characters, and these
// must live until the program has started. The first word is used as the path as it stands,
// without a search, so the command must not be empty.
pid_t Start(Command command)
{
    std::vector<char*> words;
    for (std::string& word : command)
        words.push_back(word.data());
    words.push_back(nullptr);
    pid_t process = 0;
    if (posix_spawn(&process, words.front(), nullptr, nullptr, words.data(), environ) != 0)
        throw std::runtime_error("cannot start " + command.front());
    return process;
}

// A program from its start until its window is drawn; it is ended when this goes out of scope.
class ShownProgram {
public:
    explicit ShownProgram(const Command& command)
    {
        // The window of the program before may still be on its way off the screen, and would
        // otherwise count as this one's.
        if (!m_display || !AwaitMiddle(Middle::Empty))
            throw std::runtime_error("there is no empty screen");
        bool drawn = false;
        Time = TimeOf([&] {
            Process = Start(command);
            drawn = AwaitMiddle(Middle::Drawn);
        });
        if (!drawn)
            throw std::runtime_error(command.front() + " showed no window");
    }
    ~ShownProgram()
    {
        kill(Process, SIGKILL);
        // Collects the ended process, so that none is left over when the next measurement starts.
        waitpid(Process, nullptr, 0);
    }

    pid_t Process = 0;
    double Time = 0;

private:
    enum class Middle { Empty, Drawn };

    bool AwaitMiddle(Middle wanted) const
    {
        const Screen* screen = DefaultScreenOfDisplay(m_display.get());
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < deadline) {
            // The root window's image includes the windows on top of it. On a screen of 1920 by
            // 1080 the pixel read is at 956, 524.
            XImage* image = XGetImage(m_display.get(), screen->root, screen->width / 2 - 4, screen->height / 2 - 16, 1,
                                      1, AllPlanes, ZPixmap);
            const Middle middle = XGetPixel(image, 0, 0) == screen->black_pixel ? Middle::Empty : Middle::Drawn;
            XDestroyImage(image);
            if (middle == wanted)
                return true;
            std::this_thread::sleep_for(250us);
        }
        return false;
    }

    std::unique_ptr<Display, decltype(&XCloseDisplay)> m_display{XOpenDisplay(nullptr), XCloseDisplay};
};

} // namespace

double TimeToExit(const Command& command)
{
    // Starts as a failure, so that a wait that fails is not taken for a good run. Zero means a
    // normal exit with code 0.
    int status = -1;
    const double time = TimeOf([&] { waitpid(Start(command), &status, 0); });
    if (status != 0)
        throw std::runtime_error(command.front() + " failed");
    return time;
}

double TimeToWindow(const Command& command)
{
    return ShownProgram(command).Time;
}

double PeakMemory(const Command& command)
{
    const ShownProgram program(command);
    std::this_thread::sleep_for(200ms);
    std::ifstream status("/proc/" + std::to_string(program.Process) + "/status");
    // Skips word by word to the label, whose next word is the peak in kilobytes: 51200 gives 50
    // MB. Without the label the result is 0.
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

// Starts a program and watches it from outside. All times are in milliseconds.
#pragma once

#include <chrono>
#include <string>
#include <vector>

using Command = std::vector<std::string>;

template <typename Work>
double TimeOf(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double TimeToExit(const Command& command);

// Until the program has drawn the middle of the screen, which must be empty before.
double TimeToWindow(const Command& command);

// In megabytes, when the window has been on the screen for a moment.
double PeakMemory(const Command& command);

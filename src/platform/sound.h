// Short sounds on the desktop's sound device. One that cannot be played is passed over in silence.
#pragma once

#include <filesystem>

namespace basWin32API {

// Returns when the sound has ended, or after a few seconds when the sound server does not answer.
void PlaySoundA(const std::filesystem::path& file);

// The same for the bell of the desktop's sound theme.
void PlayBell();

} // namespace basWin32API

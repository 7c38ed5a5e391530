// A real sound device whose output lands in a file.
#pragma once

#include "support/sandbox.h"

// The text for ALSA_CONFIG_PATH. In place of a file, "|command" gets the samples on its input.
inline QByteArray SoundDeviceOn(const QString& file)
{
    return "pcm.!default { type file; slave.pcm { type null }; format raw; file \"" + file.toUtf8() + "\" }";
}

inline QByteArray DrumSamples()
{
    constexpr qsizetype waveHeader = 44;
    return ContentOf(SOURCE_FOLDER "/assets/drum.wav").sliced(waveHeader);
}

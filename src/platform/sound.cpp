#include "platform/sound.h"

#include <canberra.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace basWin32API {
namespace {

constexpr unsigned patienceInSeconds = 3;

[[noreturn]] void PlayAndExit(const char* property, const char* value)
{
    std::signal(SIGALRM, SIG_DFL);
    alarm(patienceInSeconds);

    ca_context* context = nullptr;
    ca_proplist* sound = nullptr;
    if (ca_context_create(&context) != CA_SUCCESS || ca_proplist_create(&sound) != CA_SUCCESS)
        _exit(EXIT_FAILURE);
    ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "Dorvikon", nullptr);
    ca_proplist_sets(sound, property, value);

    const auto atEnd = [](ca_context*, uint32_t, int, void*) { _exit(EXIT_SUCCESS); };
    if (ca_context_play_full(context, 0, sound, atEnd, nullptr) != CA_SUCCESS)
        _exit(EXIT_FAILURE);
    while (true)
        pause();
}

// A child process plays, so that no sound can cost the user a reminder: any call into libcanberra may hang on a stalled
// server, and destroying a context just after its sound can crash, as it unloads a driver whose thread still runs.
void Play(const char* property, const char* value)
{
    const pid_t player = fork();
    if (player == 0)
        PlayAndExit(property, value);
    if (player > 0)
        TEMP_FAILURE_RETRY(waitpid(player, nullptr, 0));
}

} // namespace

void PlaySoundA(const std::filesystem::path& file)
{
    Play(CA_PROP_MEDIA_FILENAME, file.c_str());
}

void PlayBell()
{
    Play(CA_PROP_EVENT_ID, "bell");
}

} // namespace basWin32API

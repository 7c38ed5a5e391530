/*
 * Plays the drum 20 times and checks that all its samples reach the device. ALSA is pointed at a
 * configuration that writes them to a file.
 */
#include "platform/sound.h"

#include "support/sandbox.h"
#include "support/sounddevice.h"

#include <QTest>

#include <sched.h>

class SoundTest : public QObject {
    Q_OBJECT

private slots:
    // A single processor brings out libcanberra's races at the end of a sound, which can crash its caller.
    void EverySoundIsPlayedToItsEnd()
    {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        QCOMPARE(sched_setaffinity(0, sizeof one, &one), 0);

        const Sandbox sandbox;
        const QString played = sandbox.Folder() + "/played";
        SetContentOf(sandbox.Folder() + "/alsa.conf", SoundDeviceOn(played));
        qputenv("CANBERRA_DRIVER", "alsa");
        qputenv("ALSA_CONFIG_PATH", sandbox.Folder().toUtf8() + "/alsa.conf");
        for (int round = 0; round < 20; ++round) {
            // Without this, the samples of the round before could pass for those of this one.
            QFile::remove(played);
            basWin32API::PlaySoundA(SOURCE_FOLDER "/assets/drum.wav");
            // The file is read as soon as the call returns, so the call must last until the sound
            // has ended. More output may follow the samples.
            QVERIFY(ContentOf(played).startsWith(DrumSamples()));
        }
    }
};

QTEST_GUILESS_MAIN(SoundTest)
#include "sound.moc"

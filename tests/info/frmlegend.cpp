/*
 * Opens the legend window in either language, compares its sample buttons with the colours of the
 * editor, and clicks them in sequence to start an animated clip. The Legend fixture gives a test
 * its sandbox and a shown window; PlayingAfter clicks the named buttons and counts the running
 * movies. Clicks add up within one window, so the order of calls in a test matters.
 */
#include "info/frmlegend.h"

#include "support/sandbox.h"
#include "support/user.h"
#include "toolkit/look.h"

namespace {

const QString clip = SOURCE_FOLDER "/assets/Dorvik.bin";
const QString unlock = "btnNormal btnMonth btnToday Command1 Command2";

struct Legend : Sandbox {
    explicit Legend(const QByteArray& content = {})
        : Sandbox(content)
    {
        // Window is already constructed here, so it must take the path from Run later, when the
        // clip is to start. The test with damaged clips relies on that too.
        Run.ClipFile = clip.toStdString();
        Show(Window);
    }

    // How many of the two animation controls play after the clicks.
    int PlayingAfter(const QString& clicks) const
    {
        for (const QString& name : clicks.split(' '))
            Click(Window, name);
        return std::ranges::count_if(Window.findChildren<QLabel*>(), [](const QLabel* control) {
            return control->movie() && control->movie()->state() == QMovie::Running;
        });
    }

    frmLegend Window{Run};
};

} // namespace

class LegendTest : public QObject {
    Q_OBJECT

private slots:
    void ShowsTheEditorsColorsInBothLanguages()
    {
        for (const QByteArray language : {"us", "gr"}) {
            Legend legend("[Options]\nLanguage=" + language);
            QCOMPARE(legend.Window.windowTitle(), language == "us" ? "Dorvikon - Legend" : "Dorvikon - Legende");
            QCOMPARE(Blemishes(legend.Window), {});
            QVERIFY(IsCentered(legend.Window));
            QList<QColor> samples;
            for (const char* name : {"btnNormal", "Command1", "Command2", "btnToday", "btnMonth"})
                samples.append(ColorOf(legend.Window, name));
            QCOMPARE(samples, QList({ColorNormalDay, ColorEventDay, ColorSelected, ColorToday, ColorSelected}));
            QCOMPARE(TabOrder(legend.Window), "btnOk btnMonth btnToday Command2 Command1 btnNormal");
        }
    }

    void OnlyTheExactSequenceStartsTheClip()
    {
        const Legend legend;
        // One click too many in front or one left out starts nothing, and such an attempt must not
        // spoil the next one. A wrong sequence later leaves the running clip alone.
        QCOMPARE(legend.PlayingAfter("btnMonth " + unlock), 0);
        QCOMPARE(legend.PlayingAfter("btnNormal btnMonth btnToday Command2"), 0);
        QCOMPARE(legend.PlayingAfter(unlock), 2);
        QCOMPARE(legend.PlayingAfter("btnNormal btnMonth Command1 Command1 Command2"), 2);
    }

    void TheClipMovesAndLoops()
    {
        const Legend legend;
        QCOMPARE(legend.PlayingAfter(unlock), 2);
        auto* control = Find<QLabel>(legend.Window, "Animation2");
        const QImage first = control->grab().toImage();
        QTRY_VERIFY(control->grab().toImage() != first);
        // This waits for about two rounds, for example 2 s with 10 frames of 100 ms, so a clip
        // that stops at its end would be found out.
        QTest::qWait(2 * control->movie()->frameCount() * control->movie()->nextFrameDelay());
        QCOMPARE(control->movie()->state(), QMovie::Running);
    }

    void AMissingOrDamagedClipPlaysNothing()
    {
        Legend legend;
        const QString file = legend.Folder() + "/Dorvik.bin";
        legend.Run.ClipFile = file.toStdString();
        QCOMPARE(legend.PlayingAfter(unlock), 0);
        // The first copy lacks its end, the second its first byte, which shifts the rest.
        for (const QByteArray& damaged : {ContentOf(clip).chopped(1000), ContentOf(clip).sliced(1)}) {
            SetContentOf(file, damaged);
            QCOMPARE(legend.PlayingAfter(unlock), 0);
        }
    }
};

WINDOW_TEST_MAIN(LegendTest)
#include "frmlegend.moc"

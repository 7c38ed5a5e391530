/*
 * Checks how version numbers are written and that the about window shows the program's version
 * over its picture and closes on Alt+O.
 */
#include "info/frmabout.h"

#include "support/user.h"

class AboutTest : public QObject {
    Q_OBJECT

private slots:
    void VersionNumbersArePaddedAndNeverCut()
    {
        QCOMPARE(VersionText({4, 0, 13}), "4.00.0013");
        // The widths are minimums: 13 becomes 0013, while 123 and 12345 keep their digits.
        QCOMPARE(VersionText({10, 123, 12345}), "10.123.12345");
    }

    void ShowsTheVersionOverThePicture()
    {
        frmAbout window;
        Show(window);
        const QString version = VersionText(basWin32API::ProgramVersion());
        QCOMPARE(window.windowTitle(), "About Dorvikon - Version: " + version);
        QCOMPARE(TextOf(window, "lblVersion"), "Version: " + version + "\nfor 32-bit Windows");
        QCOMPARE(Blemishes(window), {});
        QVERIFY(IsCentered(window));

        const QImage picture = QImage(":/pictures/about.png");
        QCOMPARE(picture.size(), QSize(400, 300));
        // The picture starts two pixels inside the window, so its point 370, 100 is found at 372,
        // 102.
        QCOMPARE(window.grab().toImage().pixel(2 + 370, 2 + 100), picture.pixel(370, 100));

        QCOMPARE(TabOrder(window), "Picture1 btnOk");
        Press(window, Qt::Key_O, Qt::AltModifier);
        QVERIFY(!window.isVisible());
    }
};

WINDOW_TEST_MAIN(AboutTest)
#include "frmabout.moc"

/*
 * Drives the event editor window by clicks and keys and checks what it stores, displays and asks.
 * Most tests start an Editor on the text of a settings file, act on its Window and read the file,
 * captions and colours back. Messages wait in Asked until Take removes them, so each comparison
 * covers the time since the last one. The read-only test builds the window by hand, because the
 * file must be protected before construction.
 */
#include "list/frmallevents.h"
#include "support/editor.h"
#include "toolkit/look.h"

#include <QRadioButton>

class EditorTest : public QObject {
    Q_OBJECT

private slots:
    void OpensOnTheRememberedKind_data()
    {
        QTest::addColumn<QByteArray>("period");
        QTest::addColumn<QString>("calendarStops");
        QTest::addColumn<QString>("shown");
        QTest::newRow("optYearly") << QByteArray("0") << "btnDay(12) btnMonth(4)"
                                   << "y;1";
        QTest::newRow("optMonthly") << QByteArray("1") << "btnDay(43)"
                                    << "m;2";
        QTest::newRow("optWeekly") << QByteArray("2") << "btnWeekday(1)"
                                   << "w;3";
        QTest::newRow("optOnce") << QByteArray("3") << "btnDay(12) btnMonth(4)"
                                 << "o;4";
    }

    void OpensOnTheRememberedKind()
    {
        QFETCH(QByteArray, period);
        QFETCH(QString, calendarStops);
        const QString option = QTest::currentDataTag();
        // Each section has its own text and number for the day, so the shown value tells which one
        // was read: Period=2 must give w;3 from [Weekly].
        Editor editor("[April]\n12=y;1\n[Monthly]\n12=m;2\n[Weekly]\n1=w;3\n[April(once)]\n12=o;4\n[Options]\nPeriod=" +
                      period);
        QTEST(editor.Shown(), "shown");
        QVERIFY(editor.LooksSaved());
        QVERIFY(IsCentered(editor.Window));
        QVERIFY(Find<QRadioButton>(editor.Window, option)->isChecked());
        // Of the period buttons just the checked one is a tab stop. The calendar stops after it
        // depend on the kind: a day and a month for yearly and once only, a single button for
        // monthly and weekly.
        QCOMPARE(TabOrder(editor.Window), "ebxMessage ebxDays btnShowAll btnSave btnClear btnLanguage btnLegend "
                                          "btnAbout BtnDone " +
                                              option + ' ' + calendarStops);
        QCOMPARE(Blemishes(editor.Window), {});
        editor.Click("btnLanguage");
        QCOMPARE(Blemishes(editor.Window), {});
    }

    void AChoiceOfKindIsStoredAndSendsTheFocusToTheMessage()
    {
        Editor editor;
        QCOMPARE(editor.Content(), "[Options]\r\nPeriod=0\r\nLanguage=us\r\n");
        QCOMPARE(editor.Color("fraMonth"), ColorButtonShadow);
        editor.Click("optOnce");
        QCOMPARE(editor.Read("Options", "Period"), "3");
        QCOMPARE(editor.Color("fraMonth"), ColorButtonFace);
        QCOMPARE(Focused(editor.Window), "ebxMessage");

        // The click has moved the focus away, so it is put back first. Up then goes from optOnce
        // to optWeekly, and a choice by key must store its number just as a click does.
        Find(editor.Window, "optOnce")->setFocus();
        Press(editor.Window, Qt::Key_Up);
        QCOMPARE(editor.Read("Options", "Period"), "2");
        // After this choice the caption has a small n; a window opened with Period=2 has a capital
        // one, as the next test expects.
        QCOMPARE(editor.Text("fraAhead"), "Ahead notification (up to 6 days)");
        QCOMPARE(Focused(editor.Window), "ebxMessage");
    }

    void TheLanguageSwitchChangesCaptionsAndNothingElse()
    {
        Editor editor("[Options]\nPeriod=2\n");
        QCOMPARE(editor.Text("fraAhead"), "Ahead Notification (up to 6 days)");
        Type(editor.Window, "typed");
        Press(editor.Window, Qt::Key_D, Qt::AltModifier);
        QCOMPARE(editor.Read("Options", "Language"), "gr");
        QStringList captions;
        for (const char* name :
             {"fraAhead", "fraMessage", "fraMonthlyDay", "btnDay(0)", "btnMonth(3)", "btnWeekday(1)"})
            captions.append(editor.Text(name));
        QCOMPARE(captions.join('|'), "Vorweg Erinnerung (bis zu 6 Tagen)|Erinnerungstext|Day|Heute|März|Sonntag");
        QCOMPARE(editor.Color("ebxMessage"), ColorSelected);

        // The text typed before the switch is still unsaved, so leaving weekday 1 asks, now in
        // German. The reply must be set before the click that brings the question. Yes stores the
        // text under the day being left, not under weekday 2.
        editor.Asked.ReplyWith(Reply::Yes);
        editor.Click("btnWeekday(2)");
        QCOMPARE(editor.Asked.Take(),
                 {"! Dorvikon Information: Wollen Sie Ihre Änderungen für|den aktuellen Tag speichern? [&Ja &Nein]"});
        QCOMPARE(editor.Read("Weekly", "1"), "typed;0");

        editor.Click("btnLanguage");
        QCOMPARE(editor.Read("Options", "Language"), "us");
        QCOMPARE(editor.Text("btnLanguage"), "&Deutsch");
    }

    void OverAReadOnlyFileEverySwitchIsReportedAndCompletes()
    {
        Sandbox sandbox("[Monthly]\n12=rent;0\n");
        const Protected readOnly(sandbox);
        Boxes asked;
        // Construction already writes both options, so the protection and the catcher of messages
        // have to be in place first.
        frmEvent window(sandbox.Run);
        const QStringList both{"beep Dorvikon: Error writing period entry.",
                               "beep Dorvikon: Error writing language entry."};
        QCOMPARE(asked.Take(), both);

        Show(window);
        Click(window, "optMonthly");
        Click(window, "btnLanguage");
        QCOMPARE(asked.Take(), both);
        QCOMPARE(TextOf(window, "ebxMessage"), "rent");
        QCOMPARE(TextOf(window, "BtnDone"), "B&eenden");
    }

    void AFileThatCannotBeReadDoesNotPassForAnEmptyOne()
    {
        Editor editor("[April]\n3=unseen;0\n");
        const QStringList told{"beep Dorvikon: Error reading the settings file."};
        {
            const Protected writeOnly(editor, 0222);
            editor.Click("btnDay(3)");
            QCOMPARE(editor.Asked.Take(), told);
            const frmAllEvents list(editor.Run);
            QCOMPARE(editor.Asked.Take(), told);
        }
        // The protection ended with the block. The entry appears now, so the failed read has not
        // cost the file its content.
        editor.Click("btnDay(3)");
        QCOMPARE(editor.Asked.Take(), {});
        QCOMPARE(editor.Shown(), "unseen;0");
    }

    void TheOtherWindowsOpenModallyAndLeaveUnsavedTextAlone()
    {
        Editor editor;
        Type(editor.Window, "typed");
        QStringList opened;
        for (const char* button : {"btnShowAll", "btnLegend", "btnAbout"}) {
            // The handler is set up before the click, because the click does not return until the
            // modal window is closed.
            InNextModalWindow([&](QWidget& window) {
                opened.append(window.objectName());
                Click(window, "btnOk");
            });
            editor.Click(button);
        }
        Press(editor.Window, Qt::Key_Escape);
        QCOMPARE(opened.join(' '), "frmAllEvents frmLegend frmAbout");
        QCOMPARE(editor.Asked.Take(), {});
        QVERIFY(editor.Window.isVisible() && editor.LooksUnsaved());
    }
};

WINDOW_TEST_MAIN(EditorTest)
#include "frmevent.moc"

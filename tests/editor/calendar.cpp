/*
 * Checks the calendar part of the editor within the test process: which buttons are marked, which
 * entry a selection loads, which days can be chosen, and how the keyboard moves among them. An
 * Editor gets the text of a settings file, a chain of button names to click, and then reports
 * colours and the entry shown. Unless a test gives another date, today is Sunday, 12 April 2026.
 */
#include "support/editor.h"
#include "toolkit/look.h"

namespace {

// The days ahead are a hexadecimal digit, so "A" is 10, while the small "a" of "phone" is read as
// 0. "31=stray" lies on a day that April lacks, and "4=" is empty and must not count as an entry.
// Weekdays count from Sunday as 1, so 4 is Wednesday.
const QByteArray events = "[April]\n3=third;1\n12=one\\\\two;A\n31=stray;0\n4=\n[January]\n31=last;2\n"
                          "[April(once)]\n5=once;3\n[Monthly]\n3=rent;4\n12=phone;a\n[Weekly]\n1=sunday;5\n4=bins;6\n";

// The visible buttons that are not in the button face: "*" selected, "+" with an entry, "=" today.
QString Colored(const Editor& editor)
{
    const QMap<QRgb, QString> signs{{qRgb(255, 255, 192), "*"}, {qRgb(192, 255, 255), "+"}, {qRgb(192, 255, 192), "="}};
    QStringList buttons;
    for (const QPushButton* button : Find(editor.Window, "fraDayOfEvent")->findChildren<QPushButton*>()) {
        // Hidden buttons count as plain, because the groups for the other kinds of event stay in
        // the same frame.
        const QColor color = button->isVisible() ? editor.Color(button->objectName()) : ColorButtonFace;
        // A colour that is not in the table shows up as "?" and so fails the comparison.
        if (color != ColorButtonFace)
            buttons.append(signs.value(color.rgb(), "?") + button->text());
    }
    return buttons.join(' ');
}

} // namespace

class CalendarTest : public QObject {
    Q_OBJECT

private slots:
    void MarksAndLoads_data()
    {
        QTest::addColumn<QString>("colored");
        QTest::addColumn<QString>("shown");
        // The name of a row is also the list of clicks that the test carries out.
        const auto row = [](const char* clicks, const char* colored, const char* shown) {
            QTest::newRow(clicks) << colored << shown;
        };
        // Clicking the message selects nothing, so this is the state at the start. Today is marked
        // as long as the selection is today's date; the next row loses the mark.
        row("ebxMessage", "+3 *12 +31 =Today *April", "one\r\ntwo;10");
        row("btnDay(4)", "+3 *4 +12 +31 *April", ";0");
        row("btnDay(3) btnDay(12)", "+3 *12 +31 =Today *April", "one\r\ntwo;10");
        row("btnMonth(1)", "*12 +31 *January", ";0");
        row("btnMonth(1) btnMonth(4)", "+3 *12 +31 =Today *April", "one\r\ntwo;10");
        // The 31st chosen in January stays selected in April, although its button is disabled
        // there, and the stray entry can be seen.
        row("btnMonth(1) btnDay(31) btnMonth(4)", "+3 +12 *31 *April", "stray;0");
        row("btnMonth(1) btnDay(31) btnDay(0)", "+3 *12 +31 =Today *April", "one\r\ntwo;10");
        row("optOnce btnDay(5)", "*5 *April", "once;3");
        row("optMonthly", "+3 *12", "phone;0");
        // The days of the monthly group follow the 31 of the yearly one, so button 34 is the 3rd.
        // The next row shows that both groups share the selected day.
        row("optMonthly btnDay(34)", "*3 +12", "rent;4");
        row("optMonthly btnDay(34) optYearly", "*3 +12 +31 *April", "third;1");
        // The weekday does not follow the chosen date: 3 April is a Friday, but Sunday, today's
        // weekday, is selected. A weekday once chosen outlasts a change of kind, as in the next
        // row, until btnDay(0) resets it to today.
        row("btnDay(3) optWeekly", "+Wednesday *Sunday", "sunday;5");
        row("optWeekly btnWeekday(4) optYearly btnDay(3) optWeekly", "*Wednesday +Sunday", "bins;6");
        row("optWeekly btnWeekday(4) optYearly btnDay(0) optWeekly", "+Wednesday *Sunday", "sunday;5");
    }

    void MarksAndLoads()
    {
        Editor editor(events);
        editor.Click(QTest::currentDataTag());
        QTEST(Colored(editor), "colored");
        QTEST(editor.Shown(), "shown");
        QVERIFY(editor.LooksSaved());
        QCOMPARE(editor.Asked.Take(), {});
    }

    void DaysThatTheMonthLacksAreDisabled()
    {
        Editor editor({}, {2026, 2, 1});
        const auto lastDay = [&] {
            // Counts down to the first enabled button, so it gives the length of the month if the
            // disabled days are all at the end.
            int day = 31;
            while (!Find(editor.Window, QString("btnDay(%1)").arg(day))->isEnabled())
                --day;
            return day;
        };
        // 2026 is no leap year, but a yearly entry has to be possible on 29 February.
        QCOMPARE(lastDay(), 29);
        QList<int> lengths;
        for (int month = 1; month <= 12; ++month) {
            editor.Click(QString("btnMonth(%1)").arg(month));
            lengths.append(lastDay());
        }
        QCOMPARE(lengths, QList({31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}));
    }

    void SeesANewDayAndChangesMadeElsewhere()
    {
        Editor editor;
        // The date and the file both change behind the open editor, and the click on btnDay(0) has
        // to pick up both.
        editor.Run.Today = [] { return QDate(2026, 5, 1); };
        SetContentOf(editor.File(), "[May]\n1=holiday;0\n9=x;0\n");
        editor.Click("btnDay(0)");
        QCOMPARE(Colored(editor), "*1 +9 =Today *May");
        QCOMPARE(editor.Shown(), "holiday;0");
    }

    void ArrowKeysMoveWithinAGroupAndEnterSelects()
    {
        Editor editor(events);
        editor.Click("btnDay(12)");
        // The days stand in rows of six, so Up and Down move by 6, and Up from the top row stays
        // put. Right from 30 skips the disabled 31 and reaches btnDay(0).
        const std::pair<Qt::Key, const char*> moves[] = {
            {Qt::Key_Right, "btnDay(13)"}, {Qt::Key_Left, "btnDay(12)"}, {Qt::Key_Up, "btnDay(6)"},
            {Qt::Key_Up, "btnDay(6)"},     {Qt::Key_Down, "btnDay(12)"}, {Qt::Key_Down, "btnDay(18)"},
            {Qt::Key_Down, "btnDay(24)"},  {Qt::Key_Down, "btnDay(30)"}, {Qt::Key_Right, "btnDay(0)"},
            {Qt::Key_Up, "btnDay(28)"},
        };
        for (const auto& [key, reached] : moves) {
            Press(editor.Window, key);
            QCOMPARE(Focused(editor.Window), reached);
        }
        // Moving the focus has not selected anything yet, so the entry of the 12th is still on
        // show. Only Return moves the selection to the 28th.
        QCOMPARE(editor.Shown(), "one\r\ntwo;10");
        Press(editor.Window, Qt::Key_Return);
        QCOMPARE(Colored(editor), "+3 +12 *28 +31 *April");
    }

    // A disabled button takes no focus, which would leave the days out of the keyboard's reach.
    void TabReachesTheDaysWhileADisabledDayIsSelected()
    {
        Editor editor({}, {2026, 1, 31});
        editor.Click("btnMonth(2)");
        QVERIFY(TabOrder(editor.Window).endsWith("btnDay(1)"));
    }
};

WINDOW_TEST_MAIN(CalendarTest)
#include "calendar.moc"

/*
 * Checks the window that lists the events and the paper it prints. List opens the window on a
 * sandbox dated 5 March 2001; a click chooses a listing, which is compared with ListingText for
 * the same store. The printing tests start a PrintService, add a printer, press btnPrint and read
 * the received document back with the pdf tools, as text for its content and as word boxes for its
 * places.
 */
#include "list/frmallevents.h"

#include "support/boxes.h"
#include "support/printservice.h"
#include "support/sandbox.h"
#include "support/user.h"

#include <QRegularExpression>

using namespace basDorvik;

namespace {

struct List : Sandbox {
    explicit List(const QByteArray& content = {})
        : Sandbox(content, {2001, 3, 5})
    {
        Show(Window);
    }

    Boxes Asked;
    frmAllEvents Window{Run};
};

// Text beyond the edge of the paper is not read back.
QString TextOnPaper(const QString& document)
{
    return RunTool({"pdftotext", "-layout", document, "-"}).Output;
}

// The smallest rectangle, in points, around the words that match the pattern, on whatever page.
QRectF BoundsOnPaper(const QString& document, const QString& wordPattern)
{
    // The dot does not cross a line end, so the greedy groups stay within one line of the output.
    // The pattern has to match the whole word: b finds the word b, not a word that contains it.
    const QRegularExpression word(R"re(xMin="(.*)" yMin="(.*)" xMax="(.*)" yMax="(.*)">)re" + wordPattern + "</word>");
    // A null rectangle adds nothing to a union, so the first match sets the bounds, and no match
    // leaves them null.
    QRectF bounds;
    for (const QRegularExpressionMatch& match :
         word.globalMatch(RunTool({"pdftotext", "-bbox", document, "-"}).Output)) {
        const auto number = [&](int index) { return match.captured(index).toDouble(); };
        bounds |= QRectF(QPointF(number(1), number(2)), QPointF(number(3), number(4)));
    }
    return bounds;
}

// Wrapping and page breaks change the white space, so long texts are compared without it.
QString Squeezed(QString text)
{
    return text.remove(QRegularExpression("\\s"));
}

} // namespace

class ListTest : public QObject {
    Q_OBJECT

private slots:
    void EachOptionShowsItsListingAfresh_data()
    {
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<QString>("captions");
        QTest::newRow("English") << QByteArray()
                                 << "Dorvikon - All Events|All yearly events|All monthly events|All weekly events|"
                                    "Once only events|All events|All sorted";
        QTest::newRow("German") << QByteArray("[Options]\nLanguage=gr\n")
                                << "Dorvikon - Alle Ereignisse|Alle jährlichen Ereignisse|Alle monatlichen Ereignisse|"
                                   "Alle wöchentlichen Ereignisse|Einmalige events|Alle Ereignisse|Alle sortiert";
    }

    void EachOptionShowsItsListingAfresh()
    {
        QFETCH(QByteArray, options);
        List list(options);
        QCOMPARE(Blemishes(list.Window), {});
        QCOMPARE(TabOrder(list.Window), "btnOk txtAllEvents optYearly btnPrint");

        QStringList captions{list.Window.windowTitle()};
        const std::pair<const char*, Listing> choices[] = {
            {"optYearly", Listing::Yearly}, {"optMonthly", Listing::Monthly}, {"optWeekly", Listing::Weekly},
            {"optOnce", Listing::OnceOnly}, {"optAll", Listing::All},         {"optAllSorted", Listing::AllSorted}};
        for (const auto& [option, listing] : choices) {
            Click(list.Window, option);
            captions.append(TextOf(list.Window, "Frame1"));
            QCOMPARE(TextOf(list.Window, "txtAllEvents"),
                     ListingText(list.Run.Store, listing, list.Run.CurrentLanguage));
            // Each round stores its own name after the check, so a listing kept from an earlier
            // moment would show the wrong text: optAll must list the entry optOnce.
            QVERIFY(list.Run.Store.Write({"Monthly", "1"}, QString(option) + ";0"));
        }
        QTEST(captions.join('|'), "captions");
        // The option is already chosen. A second click must still read the store again, which has
        // changed since.
        Click(list.Window, "optAllSorted");
        QVERIFY(TextOf(list.Window, "txtAllEvents").contains("optAllSorted"));

        Press(list.Window, Qt::Key_Escape);
        QVERIFY(!list.Window.isVisible());
    }

    void PrintsTheListingOnShowUnderItsHeading()
    {
        PrintService service;
        service.AddPrinter(std::nullopt);
        List list("[Options]\nLanguage=gr\n[Weekly]\n2=Müll - raus;0\n");
        Click(list.Window, "optWeekly");
        Click(list.Window, "btnPrint");
        QCOMPARE(list.Asked.Take(), {});
        QCOMPARE(service.Documents().size(), 1);
        const QString rule = QString(80, '=') + '\n';
        // The language decides the headings, but the names of month and weekday stay English here.
        // The form feed ends the single page.
        QCOMPARE(TextOnPaper(service.Documents().first()), "Dorvikon Ausdruck vom 05. March 2001\n\n" + rule +
                                                               "WÖCHENTLICHE EREIGNISSE\n" + rule +
                                                               "Monday --> Müll - raus\n\f");
    }

    void ATabGoesToTheNextEighthColumn()
    {
        PrintService service;
        service.AddPrinter(std::nullopt);
        List list("[Weekly]\n2=a\teightcol\tb;0\n");
        Click(list.Window, "optWeekly");
        Click(list.Window, "btnPrint");
        const QRectF first = BoundsOnPaper(service.Documents().value(0), "Monday");
        const QRectF last = BoundsOnPaper(service.Documents().value(0), "b");
        QCOMPARE(last.top(), first.top());
        // The width of b is one column. The letter a stands at column 11, so the first tab goes to
        // 16; eightcol ends at 24, which is itself a stop, so the second tab goes on to 32.
        QCOMPARE(qRound((last.left() - first.left()) / last.width()), 32);
    }

    void ALongListingGoesOverPagesOfThePrintersPaperWithNothingLost()
    {
        PrintService service;
        service.AddPrinter(QSize(420, 595));
        // The first entry can be broken between words, the second has no blank to break at.
        List list("[Monthly]\n1=" + QByteArray("many words ").repeated(40) + ";0\n2=" + QByteArray(300, 'x') + ";0\n");
        Click(list.Window, "optAllSorted");
        Click(list.Window, "btnPrint");
        QCOMPARE(list.Asked.Take(), {});

        const QString document = service.Documents().value(0);
        QVERIFY(RunTool({"pdfinfo", document}).Output.contains("420 x 595 pts"));
        // No printer reaches the outer quarter of an inch.
        QVERIFY(QRectF(0, 0, 420, 595).adjusted(18, 18, -18, -18).contains(BoundsOnPaper(document, ".*")));
        const QString paper = TextOnPaper(document);
        QVERIFY(paper.count('\f') > 1);
        // One rule follows each month. Found in full, it shows that 80 columns fit across the
        // narrow paper.
        QCOMPARE(paper.count(QString(80, '-')), 12);
        QCOMPARE(Squeezed(paper),
                 Squeezed("Dorvikon Printout from 05. March 2001" + TextOf(list.Window, "txtAllEvents")));
    }

    void AFailureToPrintIsReportedWithItsReason()
    {
        List list;
        const auto reasonGiven = [&] {
            Click(list.Window, "btnPrint");
            // With another message the separator is not found, the section is empty and the
            // comparison fails.
            return list.Asked.Take().join('\n').section("beep ! Dorvik Error: There was an error printing:|", 1);
        };
        // Each step takes away the previous cause, so the order counts: no service, no printer, a
        // refused format, a printer that takes no jobs.
        QCOMPARE(reasonGiven(), "The print service cannot be reached.");
        PrintService service;
        QCOMPARE(reasonGiven(), "There is no default printer.");
        // This refusal comes only when the whole document has been sent.
        service.AddPrinter(QSize(420, 595), "application/x-nothing-known");
        QCOMPARE(reasonGiven(), "Unsupported document-format \"application/pdf\".");
        service.RejectJobs();
        QCOMPARE(reasonGiven(), "Destination \"paper\" is not accepting jobs.");
        QCOMPARE(service.Documents(), {});
        QVERIFY(list.Window.isVisible());
    }

    void OneCharacterIsNothingToPrint()
    {
        List list;
        // Even an empty store lists headings, so a text this short has to be set by hand.
        Find<TextBox>(list.Window, "txtAllEvents")->SetText("x");
        Click(list.Window, "btnPrint");
        QCOMPARE(list.Asked.Take(), {"! Dorvikon Information: There is nothing to print. [OK Cancel]"});
    }
};

WINDOW_TEST_MAIN(ListTest)
#include "frmallevents.moc"

/*
 * Shows one of six listings of the stored events and prints the one on show. The table of choices
 * links each option button to its listing and captions; a chosen button leads to optListing_Click,
 * which reads the store and fills the text box. Printing takes its text from that box and not from
 * the store, so paper and screen agree even if the file has changed since.
 */
#include "list/frmallevents.h"

#include "list/printout.h"
#include "platform/printer.h"
#include "toolkit/messagebox.h"

using namespace basDorvik;

namespace {

constexpr Wording title{u"Dorvikon - All Events", u"Dorvikon - Alle Ereignisse"};
constexpr Wording nothingToPrint{u"There is nothing to print.", u"Es gibt nichts zum Ausdrucken."};
constexpr FailureBox printFailure{u"Dorvik Error", u"There was an error printing:"};

// Ties an option button to the listing it brings up and to the captions that go with it.
struct Choice {
    QRadioButton* Ui::frmAllEvents::*Option;
    Listing Shows;
    Wording OptionCaption;
    // Rows that give no frame caption repeat the option's. The default reads OptionCaption, which
    // must therefore be declared first.
    Wording FrameCaption = OptionCaption;
};

constexpr Choice choices[] = {
    {&Ui::frmAllEvents::optYearly,
     Listing::Yearly,
     {u"Yearly events", u"Jährliche Ereignisse"},
     {u"All yearly events", u"Alle jährlichen Ereignisse"}},
    {&Ui::frmAllEvents::optMonthly,
     Listing::Monthly,
     {u"Monthly events", u"Monatliche Ereignisse"},
     {u"All monthly events", u"Alle monatlichen Ereignisse"}},
    {&Ui::frmAllEvents::optWeekly,
     Listing::Weekly,
     {u"Weekly events", u"Wöchentliche Ereignisse"},
     {u"All weekly events", u"Alle wöchentlichen Ereignisse"}},
    {&Ui::frmAllEvents::optOnce, Listing::OnceOnly, {u"Once only events", u"Einmalige events"}},
    {&Ui::frmAllEvents::optAll, Listing::All, {u"All events", u"Alle Ereignisse"}},
    {&Ui::frmAllEvents::optAllSorted, Listing::AllSorted, {u"All sorted", u"Alle sortiert"}},
};

} // namespace

frmAllEvents::frmAllEvents(const RunState& run)
    : Form(Border::Sizable, Escape::Closes)
    , m_run(run)
{
    for (const Choice& choice : choices) {
        QRadioButton* option = m_ui.*choice.Option;
        // Serves two signals. toggled also fires for the button that loses the mark, and pressed
        // comes before a newly pressed button is checked; isChecked filters out both, so a change
        // of option reads the file once. Holding choice by reference is sound because the table
        // lasts as long as the program.
        const auto showIfChosen = [this, option, &choice] {
            if (option->isChecked())
                optListing_Click(choice.Shows, choice.FrameCaption);
        };
        m_listingOptions.Add(option);
        connect(option, &QRadioButton::toggled, this, showIfChosen);
        // Pressing the chosen option again reads the file again.
        connect(option, &QRadioButton::pressed, this, showIfChosen);
    }
    connect(m_ui.btnPrint, &QPushButton::clicked, this, &frmAllEvents::btnPrint_Click);
    connect(m_ui.btnOk, &QPushButton::clicked, this, &frmAllEvents::btnOk_Click);

    // Comes after the connections, because Form_Load relies on toggled to bring up the first
    // listing.
    Form_Load();
}

void frmAllEvents::Form_Load()
{
    setWindowTitle(title.In(m_run.CurrentLanguage));
    for (const Choice& choice : choices)
        (m_ui.*choice.Option)->setText(choice.OptionCaption.In(m_run.CurrentLanguage));
    // Fires toggled, which fills the frame title and the text box with the yearly events.
    m_ui.optYearly->setChecked(true);
    m_ui.btnOk->setFocus();
}

void frmAllEvents::optListing_Click(Listing listing, const Wording& frameCaption)
{
    m_ui.Frame1->setTitle(frameCaption.In(m_run.CurrentLanguage));
    // The text box has no label of its own, so screen readers get the frame's title as its name.
    m_ui.txtAllEvents->setAccessibleName(m_ui.Frame1->title());
    m_ui.txtAllEvents->SetText(ListingText(m_run.Store, listing, m_run.CurrentLanguage));
    // Must follow ListingText, whose reads it reports. Entries that could not be read would
    // otherwise just be absent from the list.
    ReportFailedReads(m_run.Store);
}

void frmAllEvents::btnPrint_Click()
{
    const Language language = m_run.CurrentLanguage;
    const QString listing = m_ui.txtAllEvents->Text();
    if (listing.size() <= 1) {
        MsgBox(nothingToPrint.In(language), MsgStyle::ExclamationOkCancel, "Dorvikon Information", language);
        return;
    }
    // PrintText gives back a value only on failure, so an empty result means that there is nothing
    // to report.
    if (const auto failure = basWin32API::PrintText(windowTitle(), PrintoutText(listing, m_run.Today(), language)))
        ReportFailure(printFailure, failure->Reason);
}

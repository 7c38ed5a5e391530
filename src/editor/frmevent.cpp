/*
 * Ties the calendar to the entry form. A click on a day, month, weekday or kind first lets the
 * entry form ask about unsaved text, then moves the calendar, then loads the place now selected;
 * if the user does not settle the question, nothing moves. The same question comes before Done and
 * before the end of the desktop session. Kind and language go to the store as soon as they change,
 * while RunState holds the language that the other windows read.
 */
#include "editor/frmevent.h"

#include "editor/captions.h"
#include "editor/kinds.h"
#include "info/frmabout.h"
#include "info/frmlegend.h"
#include "list/frmallevents.h"
#include "store/options.h"
#include "toolkit/look.h"
#include "toolkit/messagebox.h"

#include <QApplication>
#include <QSessionManager>

using namespace basDorvik;

frmEvent::frmEvent(RunState& run)
    : Form(Border::SizableWithMinimize, Escape::DoesNothing)
    , m_run(run)
{
    setWindowIcon(ProgramIcon());
    for (const EventKind& kind : EventKinds) {
        m_kindOptions.Add(OptionOf(kind.Code));
        // setChecked fires toggled just as a click does. Comparing with the calendar's kind stops
        // the handler when code merely brings the buttons into line, as in Form_Load and in the
        // refusal branch of optKind_Click.
        connect(OptionOf(kind.Code), &QRadioButton::toggled, this, [this, code = kind.Code](bool chosen) {
            if (chosen && code != m_calendar.Kind().Code)
                optKind_Click(code);
        });
    }
    connect(&m_calendar, &Calendar::DayClicked, this, &frmEvent::btnDay_Click);
    connect(&m_calendar, &Calendar::MonthClicked, this, &frmEvent::btnMonth_Click);
    connect(&m_calendar, &Calendar::WeekdayClicked, this, &frmEvent::btnWeekday_Click);
    connect(m_ui.btnShowAll, &QPushButton::clicked, this, &frmEvent::btnShowAll_Click);
    connect(m_ui.btnLanguage, &QPushButton::clicked, this, &frmEvent::btnLanguage_Click);
    connect(m_ui.btnLegend, &QPushButton::clicked, this, &frmEvent::btnLegend_Click);
    connect(m_ui.btnAbout, &QPushButton::clicked, this, &frmEvent::btnAbout_Click);
    connect(m_ui.BtnDone, &QPushButton::clicked, this, &frmEvent::BtnDone_Click);
    connect(qApp, &QApplication::commitDataRequest, this, &frmEvent::AskBeforeLogout);

    Form_Initialize();
}

void frmEvent::Form_Initialize()
{
    Form_Load();
    // Has to follow Form_Load, which gives the calendar the kind that the captions are chosen by.
    ShowLanguage();
    if (m_run.OptionsKnown)
        StoreLanguage();
}

void frmEvent::Form_Load()
{
    CenterOnScreen();
    const EventTypeCode kind = ReadPeriod(m_run.Store);
    // Asked before anything else is read, so that the answer concerns the period alone. After a
    // failed read the kind is shown but not written back over the stored one.
    const bool kindKnown = !m_run.Store.ReadFailed();
    ShowKind(kind);
    if (kindKnown)
        StoreKind();
    // ShowKind has already run, so the toggled handler sees the calendar's own kind and does
    // nothing.
    OptionOf(kind)->setChecked(true);
    m_calendar.SelectToday();
    LoadSelection();
    m_ui.ebxMessage->setFocus();
}

void frmEvent::AskBeforeLogout(QSessionManager& session)
{
    // Qt lets a program show a dialog at this point only if the session manager allows
    // interaction.
    if (!m_entry.MessageChanged() || !session.allowsInteraction())
        return;
    // Another program may yet keep the session, and text that was given up must not stay on show then.
    if (m_entry.AskSaveChanges())
        LoadSelection();
    else
        session.cancel();
}

void frmEvent::optKind_Click(EventTypeCode kind)
{
    if (m_entry.AskSaveChanges()) {
        ShowKind(kind);
        StoreKind();
        LoadSelection();
    } else {
        // The click has already moved the mark, so it goes back to the kind that the calendar
        // still shows.
        OptionOf(m_calendar.Kind().Code)->setChecked(true);
    }
    m_ui.ebxMessage->setFocus();
}

void frmEvent::btnShowAll_Click()
{
    frmAllEvents(m_run).ShowModal();
}

void frmEvent::btnLanguage_Click()
{
    m_run.CurrentLanguage = m_run.CurrentLanguage == Language::German ? Language::English : Language::German;
    ShowLanguage();
    StoreLanguage();
}

void frmEvent::btnLegend_Click()
{
    frmLegend(m_run).ShowModal();
}

void frmEvent::btnAbout_Click()
{
    frmAbout().ShowModal();
}

void frmEvent::BtnDone_Click()
{
    if (!m_entry.AskSaveChanges())
        return;
    // Set before Unload. A TodayEventDay other than 0 leaves the program running after this
    // window.
    m_run.ProgramEnded = m_run.TodayEventDay == 0;
    Unload();
}

void frmEvent::Select(void (Calendar::*select)(int), int index)
{
    // The question must come before the move, because LoadSelection replaces the text and the
    // place it belongs to.
    if (!m_entry.AskSaveChanges())
        return;
    (m_calendar.*select)(index);
    LoadSelection();
}

void frmEvent::ShowKind(EventTypeCode kind)
{
    m_calendar.ShowKind(kind);
    m_ui.fraAhead->setTitle(InEditor(kind).AheadCaptionOnChoice.In(m_run.CurrentLanguage));
}

void frmEvent::StoreKind()
{
    if (!WritePeriod(m_run.Store, m_calendar.Kind().Code))
        ReportFailure("Error writing period entry.");
}

void frmEvent::ShowLanguage()
{
    SetCaptions(m_ui, m_calendar.Kind().Code, m_run.CurrentLanguage);
    m_calendar.SetCaptions(m_run.CurrentLanguage);
}

void frmEvent::StoreLanguage()
{
    if (!WriteLanguage(m_run.Store, m_run.CurrentLanguage))
        ReportFailure("Error writing language entry.");
}

void frmEvent::LoadSelection()
{
    m_entry.LoadEvent(m_calendar.Kind().Code, m_calendar.SelectedPlace());
    // Or an entry that could not be read would pass for a free day, and be saved over.
    ReportFailedReads(m_run.Store);
}

QRadioButton* frmEvent::OptionOf(EventTypeCode kind) const
{
    return m_ui.*InEditor(kind).Option;
}

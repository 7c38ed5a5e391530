/*
 * Shows the findings of a check in five boxes, with two options and the choice between closing and
 * going on to the editor. The constructor fills the window first and connects the signals
 * afterwards; from then on the handlers do the work. Ticking an option stores it at once, while
 * today's once-only entry is cleared only by OK. The window keeps a reference to the run's state,
 * which must outlive it.
 */
#include "check/frmmessage.h"

#include "editor/frmevent.h"
#include "platform/dates.h"
#include "platform/sound.h"
#include "toolkit/look.h"
#include "toolkit/messagebox.h"

using namespace basDorvik;

namespace {

constexpr QColor ColorPassed(255, 192, 192);

constexpr Wording todayIs{u"Dorvikon Message - Today is ", u"Dorvikon Nachricht - Heute ist "};
constexpr Wording startEditor{u"Start &Editor", u"&Editor starten"};
constexpr Wording playDrumSound{u"Play Drum Sound", u"Trommel Sound"};

} // namespace

frmMessage::frmMessage(RunState& run, const Findings& findings)
    : Form(Border::Sizable, Escape::Closes)
    , m_run(run)
    , m_onceOnlyPending(findings.OnceOnlyPending)
{
    Form_Load();
    ShowFindings(findings);

    // Connected only now: setting the ticks in Form_Load would otherwise fire the toggled signals
    // and write the options back to the file.
    connect(m_ui.Picture1, &PictureBox::Paint, this, &frmMessage::Picture1_Paint);
    connect(m_ui.chkDrum, &QCheckBox::toggled, this, &frmMessage::chkDrum_Click);
    connect(m_ui.chkClearOnceOnly, &QCheckBox::toggled, this, &frmMessage::chkClearOnceOnly_Click);
    connect(m_ui.btnOk, &QPushButton::clicked, this, &frmMessage::btnOk_Click);
    connect(m_ui.btnEdit, &QPushButton::clicked, this, &frmMessage::btnEdit_Click);
}

void frmMessage::Form_Load()
{
    setWindowIcon(ProgramIcon());
    SetBackColor(m_ui.txtMessagePassed, ColorPassed);
    SetBackColor(m_ui.txtMessageUpcoming, ColorButtonFace);
    m_ui.chkDrum->setChecked(m_run.PlayDrumsFlag);
    m_ui.chkClearOnceOnly->setChecked(m_run.ClearOnceOnlyFlag);
    m_ui.btnOk->setFocus();
    CenterOnScreen();
}

void frmMessage::ShowFindings(const Findings& findings)
{
    const Language language = m_run.CurrentLanguage;
    setWindowTitle(todayIs.In(language) + basWin32API::LongDateText(findings.Today));
    m_ui.btnEdit->setText(startEditor.In(language));
    m_ui.chkDrum->setText(playDrumSound.In(language));

    const auto fill = [language](QGroupBox* frame, TextBox* box, const QString& text, const Wording& caption) {
        frame->setTitle(caption.In(language));
        // The box has no label of its own, so a screen reader is given the title of the frame
        // around it.
        box->setAccessibleName(frame->title());
        box->SetText(text);
    };
    fill(m_ui.frameYearly, m_ui.txtMessageYearly, findings.Yearly,
         {u"Yearly and once-only events for today", u"Jährliche und einzelne Ereignisse für Heute"});
    fill(m_ui.frameMonthly, m_ui.txtMessageMonthly, findings.Monthly,
         {u"Monthly events for today", u"Monatliche Ereignisse für Heute"});
    fill(m_ui.frameWeekly, m_ui.txtMessageWeekly, findings.Weekly,
         {u"Weekly events for today", u"Wöchentliche Ereignisse für Heute"});
    fill(m_ui.framePassed, m_ui.txtMessagePassed, findings.Passed,
         {u"Passed events since last check", u"Vergangene Ereignisse nach letztem Check"});
    fill(m_ui.frameUpcoming, m_ui.txtMessageUpcoming, findings.Upcoming, {u"Upcoming Events", u"Kommende Ereignisse"});
}

// The sound hangs on the picture's Paint signal and not on the constructor, so that it comes with
// the window and not before it.
void frmMessage::Picture1_Paint()
{
    if (m_run.PlayDrumsFlag)
        basWin32API::PlaySoundA(m_run.DrumFile);
    else
        Beep();
}

void frmMessage::chkDrum_Click(bool ticked)
{
    StoreOption(ReminderOption::PlayDrums, ticked);
}

void frmMessage::chkClearOnceOnly_Click(bool ticked)
{
    StoreOption(ReminderOption::ClearOnceOnly, ticked);
}

void frmMessage::btnOk_Click()
{
    // The tick in the window decides, not the flag from the start of the run, so a change made
    // just now counts.
    if (m_ui.chkClearOnceOnly->isChecked() && m_onceOnlyPending) {
        const auto& [place, shown] = *m_onceOnlyPending;
        if (!m_run.Store.ClearIfStill(place, shown))
            ReportFailure(clearFailure, m_run.Store, place);
    }
    // The window closes even when the entry could not be cleared; the failure has been reported by
    // then.
    Unload();
}

void frmMessage::btnEdit_Click()
{
    // The reminder goes away before the editor appears, and today's once-only entry is left
    // uncleared. This object still exists while the editor is open, because its own ShowModal
    // cannot return before this handler does.
    Unload();
    frmEvent(m_run).ShowModal();
}

// Only the file changes. The flags in the run's state stay as they are, so ticking the drum option
// does not alter what Picture1_Paint does with its flag.
void frmMessage::StoreOption(ReminderOption option, bool ticked)
{
    if (!WriteReminderOption(m_run.Store, option, ticked))
        ReportFailure(clearFailure, m_run.Store, PlaceOf(option));
}

/*
 * Handles the part of the editor where one entry is typed, saved and cleared. LoadEvent fixes the
 * kind and place that later saves and clears go to, so it must run before them. A single flag
 * tells whether there are unsaved changes; SetState sets it together with the frame's title and
 * the box's colour. Before moving to another entry the owner can ask AskSaveChanges whether it may
 * go on.
 */
#include "editor/entryform.h"

#include "editor/captions.h"
#include "editor/kinds.h"
#include "store/text.h"
#include "toolkit/look.h"
#include "toolkit/messagebox.h"

#include <exception>

using namespace basDorvik;

namespace {

constexpr FailureBox saveFailure{u"Dorvikon Save Error", u"There was an error saving:"};
constexpr FailureBox saveError{u"Dorvik Save Error", u"There was an unexpected error saving:"};
constexpr FailureBox clearError{u"Dorvik Clear Error", u"There was an unexpected error clearing:"};

constexpr Wording saveQuestion{u"Do you want to save the changes\r\nyou made for the current day?",
                               u"Wollen Sie Ihre Änderungen für\r\nden aktuellen Tag speichern?"};

} // namespace

EntryForm::EntryForm(Ui::frmEvent& ui, const RunState& run)
    : m_ui(ui)
    , m_run(run)
{
    SetTextColor(ui.Label3, ColorDarkBlue);
    SetTextColor(ui.Label4, ColorDarkBlue);
    connect(ui.btnSave, &QPushButton::clicked, this, &EntryForm::btnSave_Click);
    connect(ui.btnClear, &QPushButton::clicked, this, &EntryForm::btnClear_Click);
    connect(ui.ebxMessage, &TextBox::Change, this, &EntryForm::ebxMessage_Change);
}

void EntryForm::LoadEvent(EventTypeCode kind, const EntryPlace& place)
{
    m_eventType = kind;
    m_place = place;
    // A place without an entry shows a default one. Filling the boxes can itself raise the Change
    // signal, so the saved state is set after it.
    ShowEntry(m_run.Store.ReadEntry(place).value_or(Entry()));
    SetState(State::Saved);
}

// True means that the caller may go on. After Yes that holds only if the save worked, because a
// refused or failed one leaves the flag set. After No the flag is dropped but the typed text stays
// in the boxes.
bool EntryForm::AskSaveChanges()
{
    if (!m_messageChanged)
        return true;

    const Language language = m_run.CurrentLanguage;
    const MsgResult answer =
        MsgBox(saveQuestion.In(language), MsgStyle::ExclamationYesNo, "Dorvikon Information", language);
    if (answer == MsgResult::Yes)
        btnSave_Click();
    else if (answer == MsgResult::No)
        m_messageChanged = false;
    return !m_messageChanged;
}

// An exception, such as for lack of memory, must not take the window and its unsaved text with it.
void EntryForm::btnSave_Click()
{
    try {
        // No value means that the days could not be read, and nothing is written then.
        if (const std::optional<int> daysAhead = ReadDaysAhead(m_ui.ebxDays->text()))
            Save(m_ui.ebxMessage->Text(), *daysAhead);
        else
            ReportSaveError();
    } catch (const std::exception&) {
        ReportSaveError();
    }
}

void EntryForm::btnClear_Click()
{
    try {
        // The file comes first, so the text stays in the window if clearing fails.
        if (!m_run.Store.Clear(m_place))
            return ReportFailure(clearFailure, m_run.Store, m_place);
        m_ui.ebxMessage->SetText({});
        SetState(State::Saved);
    } catch (const std::exception&) {
        ReportFailure(clearError, m_run.Store, m_place, QString());
    }
}

void EntryForm::Save(const QString& message, int daysAhead)
{
    // The limit itself is still allowed. A refusal leaves the entry marked as unsaved, so
    // AskSaveChanges then holds the caller back.
    if (daysAhead > KindOf(m_eventType).MostDaysAhead) {
        MsgBox(InEditor(m_eventType).Refusal.In(m_run.CurrentLanguage));
        return;
    }
    const QString value = EntryValue({message, daysAhead});
    if (m_run.Store.Write(m_place, value))
        SetState(State::Saved);
    else
        ReportFailure(saveFailure, m_run.Store, m_place, value);
}

void EntryForm::ReportSaveError()
{
    // Built from the raw text of the days box, because it may hold something that is not a number
    // and EntryValue could not take it.
    const QString asTyped = StoredMessage(m_ui.ebxMessage->Text()) + u';' + TrimBlanks(m_ui.ebxDays->text());
    ReportFailure(saveError, m_run.Store, m_place, asTyped);
}

void EntryForm::ShowEntry(const Entry& entry)
{
    m_ui.ebxDays->setText(QString::number(entry.DaysAhead));
    m_ui.ebxMessage->SetText(entry.Message);
}

void EntryForm::SetState(State state)
{
    m_messageChanged = state == State::Unsaved;
    m_ui.fraMessage->setTitle((m_messageChanged ? unsavedCaption : savedCaption).In(m_run.CurrentLanguage));
    SetBackColor(m_ui.ebxMessage, m_messageChanged ? ColorSelected : ColorWindow);
}

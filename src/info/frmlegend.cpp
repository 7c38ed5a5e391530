/*
 * Builds a legend from sample buttons in the calendar's colours, with captions in the language
 * current when the window opens. The samples also act as keys: each click adds a letter to
 * EasterString, except on Command2, which compares what was collected and starts two animations if
 * it matches. The handlers share no other state.
 */
#include "info/frmlegend.h"

#include "toolkit/caption.h"
#include "toolkit/look.h"

using namespace basDorvik;

frmLegend::frmLegend(const RunState& run)
    : Form(Border::FixedTool, Escape::Closes)
    , m_run(run)
{
    // Colours a sample and connects it in one step, so that no button gets one without the other.
    const auto sample = [this](QPushButton* button, QColor color, void (frmLegend::*click)()) {
        SetBackColor(button, color);
        connect(button, &QPushButton::clicked, this, click);
    };
    sample(m_ui.btnNormal, ColorNormalDay, &frmLegend::btnNormal_Click);
    sample(m_ui.Command1, ColorEventDay, &frmLegend::Command1_Click);
    sample(m_ui.Command2, ColorSelected, &frmLegend::Command2_Click);
    sample(m_ui.btnToday, ColorToday, &frmLegend::btnToday_Click);
    sample(m_ui.btnMonth, ColorSelected, &frmLegend::btnMonth_Click);
    connect(m_ui.btnOk, &QPushButton::clicked, this, &frmLegend::btnOk_Click);

    // findChildren searches at every depth, so labels inside the frames are coloured too. It finds
    // only labels that exist by now.
    for (QLabel* label : findChildren<QLabel*>())
        SetTextColor(label, ColorDarkBlue);
    Form_Load();
}

void frmLegend::Form_Load()
{
    // The entry for this window sets its title. MonthNames counts from 1, so index 12 makes
    // December the sample month.
    const Caption captions[] = {
        {this, {u"Dorvikon - Legend", u"Dorvikon - Legende"}},
        {m_ui.Frame1, {u"Button colors", u"Farben der Schaltflächen"}},
        {m_ui.lblNormalDay,
         {u"Indicates a day currently not selected with no events.",
          u"Kennzeichnet einen nicht ausgewählten Tag ohne Ereignis."}},
        {m_ui.lblEventDay,
         {u"Indicates a day currently not selected with events.",
          u"Kennzeichnet einen nicht ausgewählten Tag mit Ereignis."}},
        {m_ui.lblCurrDay, {u"Indicates the currently selected day.", u"Kennzeichnet den aktuell ausgewählten Tag."}},
        {m_ui.btnToday, {u"Today", u"Heute"}},
        {m_ui.lblToday,
         {u"Indicates that the currently selected day and month is the same as today.",
          u"Zeigt an, daß der aktuell ausgewählte Tag und Monat gleich dem heutigen ist."}},
        {m_ui.btnMonth, MonthNames[12]},
        {m_ui.lblCurrMonth,
         {u"Indicates the currently selected month.", u"Kennzeichnet den aktuell ausgewählten Monat."}},
        {m_ui.Frame2, {u"How events are checked", u"Wie Ereignisse abgefragt werden"}},
        {m_ui.Label1,
         {u"Dorvikon checks on events when the program is called with the parameter '/c'. The setup routine "
          u"will have created an appropriate icon in your Windows Startup group.",
          u"Dorvikon fragt die aktuellen Ereignisse ab, wenn das Programm mit dem Parameter '/c' aufgerufen wird. "
          u"Das Setup Programm hat eine entsprechende Verknüpfung in der Windows Autostart Gruppe angelegt."}},
    };
    ShowCaptions(captions, m_run.CurrentLanguage);
    m_ui.btnOk->setFocus();
    CenterOnScreen();
}

void frmLegend::Command2_Click()
{
    // The match needs exactly "Zirr": btnNormal, btnMonth, then two clicks on btnToday or Command1
    // in any mix. One stray letter before or between them spoils it, since the whole string is
    // compared.
    if (EasterString + u'o' == u"Zirro") {
        for (Animation* animation : {m_ui.Animation1, m_ui.Animation2}) {
            animation->AutoPlay = true;
            animation->Open(m_run.ClipFile);
        }
    }
    // Cleared after a miss as well, so a click on Command2 is also the way to start over.
    EasterString.clear();
}

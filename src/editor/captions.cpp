/*
 * Puts the captions of the editor window into the chosen language by pairing each control with its
 * two wordings and showing them in one go. One caption also depends on the kind of event, so this
 * is needed after a change of kind as well as of language.
 */
#include "editor/captions.h"

#include "editor/kinds.h"
#include "toolkit/caption.h"

void SetCaptions(const Ui::frmEvent& ui, basDorvik::EventTypeCode kind, basDorvik::Language language)
{
    // An ampersand marks the access key, which differs between the languages. The language button
    // names the other language, the one not shown now.
    const Caption captions[] = {
        {ui.fraTypeOfEvent, {u"Type of event", u"Art des Ereignisses"}},
        {ui.optYearly, {u"Yearly", u"Jährlich"}},
        {ui.optMonthly, {u"Monthly", u"Monatlich"}},
        {ui.optWeekly, {u"Weekly", u"Wöchentlich"}},
        {ui.optOnce, {u"Once only", u"Einmalig"}},
        {ui.fraDayOfEvent, {u"Day Of Event", u"Tag des Ereignisses"}},
        {ui.fraDay, {u"Day", u"Tag"}},
        {ui.fraWeekday, {u"Weekday", u"Wochentag"}},
        {ui.fraMonth, {u"Month", u"Monat"}},
        {ui.fraMessage, savedCaption},
        {ui.fraAhead, InEditor(kind).AheadCaption},
        {ui.Label3, {u"Dorvik on due day and daily starting", u"Am Ereignistag erinnern und täglich"}},
        {ui.Label4, {u"days ahead.", u"Tage im voraus."}},
        {ui.btnShowAll, {u"Show &All", u"&Alle anzeigen"}},
        {ui.btnSave, {u"&Save", u"&Speichern"}},
        {ui.btnClear, {u"&Clear", u"Lös&chen"}},
        {ui.btnLanguage, {u"&Deutsch", u"E&nglish"}},
        {ui.btnLegend, {u"&Legend", u"&Legende"}},
        {ui.btnAbout, {u"A&bout", u"Ü&ber"}},
        {ui.BtnDone, {u"&Exit", u"B&eenden"}},
    };
    ShowCaptions(captions, language);

    // Copied from captions set just above, so these two lines must follow ShowCaptions.
    ui.ebxMessage->setAccessibleName(ui.fraMessage->title());
    ui.ebxDays->setAccessibleName(ui.Label4->text());
}

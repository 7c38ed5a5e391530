/*
 * A constant table with one row for each kind of event, from which the editor takes the option
 * button, the captions and the refusal text.
 */
#include "editor/kinds.h"

using namespace basDorvik;

namespace {

constexpr Wording upTo15{u"Ahead Notification (up to 15 days)", u"Vorweg Erinnerung (bis zu 15 Tagen)"};
constexpr Wording upTo6{u"Ahead Notification (up to 6 days)", u"Vorweg Erinnerung (bis zu 6 Tagen)"};
// Differs from upTo6 only in the small n of the English text; the German wording is shared.
constexpr Wording upTo6OnChoice{u"Ahead notification (up to 6 days)", upTo6.German};

// Serves once only events too, whose row has the same range of 0 to 15 days.
constexpr Wording yearlyRefusal{u"For yearly events days ahead must be a value between 0 and 15.",
                                u"Für jährliche Ereignisse bitte nur 0 bis 15 Tage im voraus eintragen."};
constexpr Wording monthlyRefusal{u"For monthly events days ahead must be a value between 0 and 15.",
                                 u"Für monatliche Ereignisse bitte nur 0 bis 15 Tage im voraus eintragen."};
constexpr Wording weeklyRefusal{u"For weekly events days ahead must be a value between 0 and 6.",
                                u"Für wöchentliche Ereignisse bitte nur 0 bis 6 Tage im voraus eintragen."};

// In the order of EventKinds.
constexpr std::array<KindInEditor, EventKinds.size()> kinds{{
    {&Ui::frmEvent::optYearly, upTo15, upTo15, yearlyRefusal},
    {&Ui::frmEvent::optMonthly, upTo15, upTo15, monthlyRefusal},
    {&Ui::frmEvent::optWeekly, upTo6, upTo6OnChoice, weeklyRefusal},
    {&Ui::frmEvent::optOnce, upTo15, upTo15, yearlyRefusal},
}};

} // namespace

const KindInEditor& InEditor(EventTypeCode kind)
{
    // PeriodCode is used as an index without a range check, so the codes must count from 0 in the
    // order of the rows. The reference stays valid for the whole run.
    return kinds[PeriodCode(kind)];
}

// What the editor shows and says for each kind of event.
#pragma once

#include "store/eventkind.h"
#include "store/language.h"
#include "ui_frmevent.h"

struct KindInEditor {
    QRadioButton* Ui::frmEvent::*Option;
    basDorvik::Wording AheadCaption;         // over the days box after a change of language
    basDorvik::Wording AheadCaptionOnChoice; // and after a change of kind
    basDorvik::Wording Refusal;              // for more days than the kind allows
};

const KindInEditor& InEditor(basDorvik::EventTypeCode kind);

// The captions of the editor's design in both languages.
#pragma once

#include "store/eventkind.h"
#include "store/language.h"
#include "ui_frmevent.h"

inline constexpr basDorvik::Wording savedCaption{u"Dorvik Message", u"Erinnerungstext"};
inline constexpr basDorvik::Wording unsavedCaption{u"Dorvik Message (not saved yet)",
                                                   u"Erinnerungstext (noch nicht gespeichert)"};

// The message's frame gets the saved wording even while there are unsaved changes; the box's colour still shows them.
void SetCaptions(const Ui::frmEvent& ui, basDorvik::EventTypeCode kind, basDorvik::Language language);

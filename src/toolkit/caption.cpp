/*
 * Gives each control its wording in the chosen language through the setter that its class has;
 * whatever is no button, label or group box gets it as window title.
 */
#include "toolkit/caption.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

void ShowCaptions(std::span<const Caption> captions, basDorvik::Language language)
{
    for (const auto& [control, wording] : captions) {
        const QString text = wording.In(language);
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setText(text);
        else if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(text);
        else if (auto* frame = qobject_cast<QGroupBox*>(control))
            frame->setTitle(text);
        else
            control->setWindowTitle(text);
    }
}

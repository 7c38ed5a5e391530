// A row of a window's table of captions: a control and what it says in both languages.
#pragma once

#include "store/language.h"

#include <QWidget>

#include <span>

struct Caption {
    QWidget* Control; // a window, a frame, a label or a button
    basDorvik::Wording Text;
};

void ShowCaptions(std::span<const Caption> captions, basDorvik::Language language);

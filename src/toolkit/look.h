// The one look of all windows: style, font, colours and the program icon.
#pragma once

#include <QColor>
#include <QIcon>
#include <QWidget>

inline constexpr QColor ColorButtonFace(222, 222, 222);
inline constexpr QColor ColorButtonShadow(160, 160, 160);
inline constexpr QColor ColorWindow(255, 255, 255);
inline constexpr QColor ColorDarkBlue(0, 0, 128);

// The calendar's buttons, in the editor and in the legend.
inline constexpr QColor ColorNormalDay = ColorButtonFace;
inline constexpr QColor ColorEventDay(192, 255, 255);
inline constexpr QColor ColorSelected(255, 255, 192);
inline constexpr QColor ColorToday(192, 255, 192);

// The designs mix fixed pastel colours with dark text, so nothing is taken from the desktop's theme.
void ApplyLook();

QIcon ProgramIcon();

// Both hold for a disabled control too.
void SetBackColor(QWidget* control, QColor color);
void SetTextColor(QWidget* control, QColor color);

/*
 * Sets style, palette and font for the whole application, and lets single controls depart from
 * that palette. SetBackColor and SetTextColor ask Face which widget shows the text, because a
 * scrolling control paints it on a viewport with colour roles of its own.
 */
#include "toolkit/look.h"

#include <QAbstractScrollArea>
#include <QApplication>

namespace {

QPalette Palette()
{
    const QColor text = Qt::black;
    const QColor light = Qt::white;
    // The order is window text, button, light, dark, mid, text, bright text, base, window:
    // ColorWindow fills the text boxes, ColorButtonFace the windows.
    QPalette palette(text, ColorButtonFace, light, ColorButtonShadow, ColorButtonShadow, text, light, ColorWindow,
                     ColorButtonFace);
    palette.setColor(QPalette::Shadow, QColor(80, 80, 80));
    palette.setColor(QPalette::Highlight, ColorDarkBlue);
    palette.setColor(QPalette::HighlightedText, light);
    // The constructor colours all states alike, so disabled text would look enabled without this.
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    return palette;
}

void SetColor(QWidget* control, QPalette::ColorRole role, QColor color)
{
    QPalette palette = control->palette();
    // Naming no colour group sets the colour for the disabled state too.
    palette.setColor(role, color);
    control->setPalette(palette);
}

// The part of a control that shows its text.
const QWidget* Face(const QWidget* control)
{
    const auto* scrolling = qobject_cast<const QAbstractScrollArea*>(control);
    return scrolling ? scrolling->viewport() : control;
}

} // namespace

void ApplyLook()
{
    // Fusion washes out the buttons' colours, and its frames collide with the designs.
    QApplication::setStyle("Windows");
    QApplication::setPalette(Palette());

    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif);
    // In pixels like the designs, so that the text fits whatever the screen's resolution.
    font.setPixelSize(11);
    QApplication::setFont(font);
}

QIcon ProgramIcon()
{
    QIcon icon(":/pictures/icon-32.png");
    icon.addFile(":/pictures/icon-64.png");
    return icon;
}

void SetBackColor(QWidget* control, QColor color)
{
    SetColor(control, Face(control)->backgroundRole(), color);
}

void SetTextColor(QWidget* control, QColor color)
{
    SetColor(control, Face(control)->foregroundRole(), color);
}

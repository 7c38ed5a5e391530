/*
 * Fills the About window with the program's version, in the title and in a label, and closes it
 * with its OK button.
 */
#include "info/frmabout.h"

#include "toolkit/look.h"

namespace {

constexpr QColor ColorMargin(192, 192, 192);
constexpr QColor ColorLabel(0, 0, 64);

} // namespace

QString VersionText(basWin32API::Version version)
{
    // The widths are minimums: minor 2 becomes "02", while 123 would keep its three digits.
    return QString::asprintf("%d.%02d.%04d", version.Major, version.Minor, version.Revision);
}

frmAbout::frmAbout()
    : Form(Border::FixedDialog, Escape::DoesNothing)
{
    setWindowIcon(ProgramIcon());
    SetBackColor(this, ColorMargin);
    SetTextColor(m_ui.lblVersion, ColorLabel);
    SetTextColor(m_ui.lblInfo, ColorLabel);
    connect(m_ui.btnOk, &QPushButton::clicked, this, &frmAbout::btnOk_Click);

    Form_Load();
}

void frmAbout::Form_Load()
{
    const QString version = "Version: " + VersionText(basWin32API::ProgramVersion());
    // Appends to the title from the design, so a second call would add the version twice.
    setWindowTitle(windowTitle() + " - " + version);
    m_ui.lblVersion->setText(version + "\nfor 32-bit Windows");
    m_ui.lblInfo->setText("A reminder for birthdays,\nbills and appointments.\nThe README tells more.");
    m_ui.Picture1->setFocus();
    CenterOnScreen();
}

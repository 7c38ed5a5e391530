// The About window: the picture and the version, in English whatever the language.
#pragma once

#include "platform/program.h"
#include "toolkit/form.h"
#include "ui_frmabout.h"

// Version 1.2, revision 3, gives "1.02.0003".
QString VersionText(basWin32API::Version version);

class frmAbout : public Form {
public:
    frmAbout();

private:
    void Form_Load();
    void btnOk_Click() { Unload(); }

    Design<Ui::frmAbout> m_ui{this};
};

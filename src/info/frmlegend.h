// The legend window, which explains the calendar's colours and keeps a small secret.
#pragma once

#include "store/runstate.h"
#include "toolkit/form.h"
#include "ui_frmlegend.h"

class frmLegend : public Form {
public:
    explicit frmLegend(const basDorvik::RunState& run);

    // The letters that the sample buttons have collected since the last click on Command2.
    QString EasterString;

private:
    void Form_Load();
    void btnNormal_Click() { EasterString += u'Z'; }
    void btnMonth_Click() { EasterString += u'i'; }
    void btnToday_Click() { EasterString += u'r'; }
    void Command1_Click() { EasterString += u'r'; }
    void Command2_Click();
    void btnOk_Click() { Unload(); }

    const basDorvik::RunState& m_run;
    Design<Ui::frmLegend> m_ui{this};
};

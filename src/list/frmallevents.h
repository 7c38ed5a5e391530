// The list window, which shows one listing at a time and prints it.
#pragma once

#include "list/listing.h"
#include "store/runstate.h"
#include "toolkit/buttongroup.h"
#include "toolkit/form.h"
#include "ui_frmallevents.h"

class frmAllEvents : public Form {
public:
    explicit frmAllEvents(const basDorvik::RunState& run);

private:
    void Form_Load();
    void optListing_Click(basDorvik::Listing listing, const basDorvik::Wording& frameCaption);
    void btnPrint_Click();
    void btnOk_Click() { Unload(); }

    const basDorvik::RunState& m_run;
    Design<Ui::frmAllEvents> m_ui{this};
    ButtonGroup m_listingOptions;
};

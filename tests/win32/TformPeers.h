/*
 * Gives tests a form whose controls and event counts they can read directly. The constructor
 * passes readDescription the names paired with the members and handlers they stand for, and the
 * handlers then record what happened in public counters, which start at zero with each new form
 * and are not reset here.
 */
#pragma once

// The form class of TformPeers.dfm: its handlers count their runs, and each
// edit's change makes its button the default.

#include "vcl/Button.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/Label.h"

namespace win32test {

class TformPeers : public vcl::TForm {
public:
    explicit TformPeers(vcl::TComponent* owner)
        : vcl::TForm(owner)
    {
        // The members' null initializers have run before this body starts, so they cannot
        // overwrite pointers stored during the reading.
        readDescription("TformPeers",
            { field("txtA", txtA), field("bA", bA), field("txtB", txtB), field("bB", bB),
                field("lNote", lNote), field("lLink", lLink) },
            { handler("AChange", &TformPeers::aChange), handler("BChange", &TformPeers::bChange),
                handler("AClick", &TformPeers::aClick), handler("BClick", &TformPeers::bClick),
                handler("LinkClick", &TformPeers::linkClick) });
    }

    void aChange()
    {
        ++aChanges;
        // Both flags are set on each change, so the default moves from one button to the other
        // whichever had it before.
        bA->setDefaultFlag(true);
        bB->setDefaultFlag(false);
    }
    void bChange()
    {
        ++bChanges;
        bB->setDefaultFlag(true);
        bA->setDefaultFlag(false);
    }
    void aClick() { ++aClicks; }
    void bClick() { ++bClicks; }
    void linkClick() { ++linkClicks; }

    vcl::TEdit* txtA = nullptr;
    vcl::TButton* bA = nullptr;
    vcl::TEdit* txtB = nullptr;
    vcl::TButton* bB = nullptr;
    vcl::TLabel* lNote = nullptr;
    vcl::TLabel* lLink = nullptr;
    int aChanges = 0;
    int bChanges = 0;
    int aClicks = 0;
    int bClicks = 0;
    int linkClicks = 0;
};

} // namespace win32test

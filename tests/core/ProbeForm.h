#pragma once

// A form class for descriptions written for the tests (ProbeDescriptions.cpp):
// it reads the description stored for the class name it is given, with two
// fields, txtA (an edit) and bGo (a button), and two handlers, AChange and
// GoClick, that count their runs.

#include "vcl/Button.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"

#include <string>

namespace coretest {

class TformProbe : public vcl::TForm {
public:
    explicit TformProbe(const std::string& className, vcl::TComponent* owner = nullptr)
        : vcl::TForm(owner)
    {
        readDescription(className, { field("txtA", txtA), field("bGo", bGo) },
            { handler("AChange", &TformProbe::aChange), handler("GoClick", &TformProbe::goClick) });
    }

    void aChange() { ++changes; }
    void goClick() { ++clicks; }

    vcl::TEdit* txtA = nullptr;
    vcl::TButton* bGo = nullptr;
    int changes = 0;
    int clicks = 0;
};

} // namespace coretest

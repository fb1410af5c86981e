#pragma once

#include "vcl/Form.h"

namespace vcl {
class TButton;
class TEdit;
class TLabel;
class TTcpServer;
} // namespace vcl

// The lookup window: an address field and a name field, a button beside
// each that looks up the one and writes the answer into the other, and a link
// to the maker's web site. Built from its stored description, which also
// binds the handlers by name.
class TformMenuPrincipal : public vcl::TForm {
public:
    explicit TformMenuPrincipal(vcl::TComponent* owner);

    void bNombreClick();
    void bIPClick();
    void LWEBClick2();
    void txtIPChange();
    void txtNombreChange();

private:
    vcl::TEdit* txtIP = nullptr;
    vcl::TEdit* txtNombre = nullptr;
    vcl::TButton* bNombre = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TLabel* Label2 = nullptr;
    vcl::TTcpServer* TcpServer1 = nullptr;
    vcl::TButton* bIP = nullptr;
    vcl::TLabel* Label3 = nullptr;
    vcl::TLabel* LWEB = nullptr;
};

extern TformMenuPrincipal* formMenuPrincipal;

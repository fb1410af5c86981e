#pragma once

#include "vcl/Form.h"
#include "vcl/IpSocket.h"

namespace vcl {
class TButton;
class TEdit;
class TLabel;
} // namespace vcl

// The lookup window: an address field and a name field, a button beside
// each that looks up the one and writes the answer into the other, and a link
// to the maker's web site. Built from formMenuPrincipal.ui, which also binds
// the handlers by name.
class TformMenuPrincipal : public vcl::TForm {
    Q_OBJECT
public:
    explicit TformMenuPrincipal(QWidget* parent = nullptr);

private slots:
    void bNombreClick();
    void bIPClick();
    void LWEBClick2();
    void txtIPChange();
    void txtNombreChange();

private:
    vcl::TEdit* txtIP;
    vcl::TEdit* txtNombre;
    vcl::TButton* bNombre;
    vcl::TLabel* Label1;
    vcl::TLabel* Label2;
    vcl::TTcpServer TcpServer1;
    vcl::TButton* bIP;
    vcl::TLabel* Label3;
    vcl::TLabel* LWEB;
};

extern TformMenuPrincipal* formMenuPrincipal;

/*
 * Translates between host names and addresses through one socket component, and opens a web link
 * taken from a label. The constructor ties the control pointers and handlers to names in the
 * stored description, and the handlers work through those pointers. Editing either field also
 * moves the default flag to the button that reads that field.
 */
#include "UnidadMenuPrincipal.h"

#include "shell/shell.h"
#include "vcl/Button.h"
#include "vcl/Edit.h"
#include "vcl/IpSocket.h"
#include "vcl/Label.h"

TformMenuPrincipal* formMenuPrincipal = nullptr;

TformMenuPrincipal::TformMenuPrincipal(vcl::TComponent* owner)
    : vcl::TForm(owner)
{
    // Each string is a lookup key, so renaming a control or handler means changing the description
    // too.
    readDescription("TformMenuPrincipal",
        {
            field("txtIP", txtIP),
            field("txtNombre", txtNombre),
            field("bNombre", bNombre),
            field("Label1", Label1),
            field("Label2", Label2),
            field("TcpServer1", TcpServer1),
            field("bIP", bIP),
            field("Label3", Label3),
            field("LWEB", LWEB),
        },
        {
            handler("bNombreClick", &TformMenuPrincipal::bNombreClick),
            handler("bIPClick", &TformMenuPrincipal::bIPClick),
            handler("LWEBClick2", &TformMenuPrincipal::LWEBClick2),
            handler("txtIPChange", &TformMenuPrincipal::txtIPChange),
            handler("txtNombreChange", &TformMenuPrincipal::txtNombreChange),
        });
}

void TformMenuPrincipal::bNombreClick()
{
    txtNombre->setText(TcpServer1->lookupHostName(txtIP->text()));
}

void TformMenuPrincipal::bIPClick()
{
    txtIP->setText(TcpServer1->lookupHostAddr(txtNombre->text()));
}

void TformMenuPrincipal::LWEBClick2()
{
    // The maker's web address ends the link's caption.
    const std::string& caption = LWEB->caption();
    // For "see abc", rfind gives 3 and the copy starts at 4, "abc"; with no space, npos + 1 wraps
    // to 0 and keeps the whole caption.
    const std::string address = caption.substr(caption.rfind(' ') + 1);
    ShellExecuteA(handle(), nullptr, address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void TformMenuPrincipal::txtIPChange()
{
    // The flags change as a pair, so Enter triggers the lookup for the field last edited.
    bNombre->setDefaultFlag(true);
    bIP->setDefaultFlag(false);
}

void TformMenuPrincipal::txtNombreChange()
{
    bIP->setDefaultFlag(true);
    bNombre->setDefaultFlag(false);
}

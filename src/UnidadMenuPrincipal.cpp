#include "UnidadMenuPrincipal.h"

#include "shell/shell.h"

// The generated code names its form parameter after the global instance.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#include "ui_formMenuPrincipal.h"
#pragma GCC diagnostic pop

TformMenuPrincipal* formMenuPrincipal = nullptr;

namespace {

// The fields hold 8-bit text in the locale's encoding, as the lookups take it.
std::string toAnsi(const QString& text)
{
    return text.toLocal8Bit().toStdString();
}
QString fromAnsi(const std::string& text)
{
    return QString::fromLocal8Bit(text);
}

} // namespace

TformMenuPrincipal::TformMenuPrincipal(QWidget* parent)
    : vcl::TForm(parent)
{
    Ui::formMenuPrincipal description;
    description.setupUi(this);
    txtIP = description.txtIP;
    txtNombre = description.txtNombre;
    bNombre = description.bNombre;
    Label1 = description.Label1;
    Label2 = description.Label2;
    bIP = description.bIP;
    Label3 = description.Label3;
    LWEB = description.LWEB;
}

void TformMenuPrincipal::bNombreClick()
{
    txtNombre->assignText(fromAnsi(TcpServer1.lookupHostName(toAnsi(txtIP->text()))));
}

void TformMenuPrincipal::bIPClick()
{
    txtIP->assignText(fromAnsi(TcpServer1.lookupHostAddr(toAnsi(txtNombre->text()))));
}

void TformMenuPrincipal::LWEBClick2()
{
    // The maker's web address ends the link's caption.
    const std::string address = toAnsi(LWEB->text().section(QLatin1Char(' '), -1));
    shell::ShellExecuteA(this, nullptr, address.c_str(), nullptr, nullptr, shell::SW_SHOWNORMAL);
}

void TformMenuPrincipal::txtIPChange()
{
    bNombre->setDefaultFlag(true);
    bIP->setDefaultFlag(false);
}

void TformMenuPrincipal::txtNombreChange()
{
    bIP->setDefaultFlag(true);
    bNombre->setDefaultFlag(false);
}

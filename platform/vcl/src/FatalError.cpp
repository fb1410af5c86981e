#include "FatalError.h"

#include <QMessageBox>

#include <cstdint>

namespace vcl {

int fatalError(const void* address)
{
    const auto value = reinterpret_cast<std::uintptr_t>(address);
    const QString text = QStringLiteral("Runtime error %1 at %2")
                             .arg(kRuntimeErrorUnhandled)
                             .arg(value, 8, 16, QLatin1Char('0'))
                             .toUpper();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Error"), text, QMessageBox::Ok);
    box.exec();
    return kRuntimeErrorUnhandled;
}

} // namespace vcl

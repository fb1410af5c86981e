/*
 * Shows a modal error box with a run-time error number and address, then returns that number as
 * the exit code.
 */
#include "FatalError.h"

#include <QMessageBox>
#include <cstdint>

namespace vcl {

int fatalError(const void* address)
{
    const auto value = reinterpret_cast<std::uintptr_t>(address);
    // The address is upper-case hexadecimal, zero-filled to eight digits: 0x4a2f reads 00004A2F.
    const QString text
        = QStringLiteral("Runtime error %1 at %2")
              .arg(kRuntimeErrorUnhandled)
              .arg(QString::number(value, 16).toUpper().rightJustified(8, QLatin1Char('0')));
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Error"), text, QMessageBox::Ok);
    box.exec();
    return kRuntimeErrorUnhandled;
}

} // namespace vcl

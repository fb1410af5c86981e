#include "vcl/Button.h"

namespace vcl {

TButton::TButton(QWidget* parent)
    : QPushButton(parent)
{
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

void TButton::setDefaultFlag(bool on)
{
    defaultFlag_ = on;
    emit defaultFlagSet();
}

} // namespace vcl

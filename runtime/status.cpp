/*
 * Turns a status into the object's name and the one-line message that a run-time error reports.
 */
#include "runtime/status.h"

namespace rt {

QString Status::object() const
{
    const QString name = QString::fromLatin1(window);
    return control ? name + u'.' + QString::fromLatin1(control) : name;
}

QString Status::describe() const
{
    // The hex field shows the code's 32-bit pattern: -91 gives 0xFFFFFFA5.
    return QStringLiteral("Run-time error %1 (0x%2): %3 of %4 through its %5 interface failed.")
        .arg(code)
        .arg(static_cast<quint32>(code), 8, 16, QLatin1Char('0'))
        .arg(QString::fromLatin1(operation), object(), QString::fromLatin1(interface));
}

RuntimeError::RuntimeError(const Status& status)
    : std::runtime_error(status.describe().toStdString())
    , m_status(status)
{
}

} // namespace rt

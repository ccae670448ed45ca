#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace dockit {

// A failure with the text the clerk reads in the error box. The box adds the full stop.
class Error : public std::exception
{
public:
    explicit Error(QString message) : m_message(std::move(message)), m_bytes(m_message.toUtf8()) {}
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_bytes.constData(); }

private:
    QString m_message;
    QByteArray m_bytes;
};

} // namespace dockit

/*
 * Keeps a host address as text beside its port, so host names and IP literals share one type.
 * Empty text makes the address null whatever the port is. Equality compares text and port as they
 * stand, so two spellings of one IPv6 address differ.
 */
#include "nvaddress.h"

NvAddress::NvAddress()
    : m_Port(0)
{
}

NvAddress::NvAddress(const QString& address, quint16 port)
    : m_Address(address), m_Port(port)
{
}

NvAddress::NvAddress(const QHostAddress& address, quint16 port)
    : m_Address(address.toString()), m_Port(port)
{
}

QString NvAddress::address() const
{
    return m_Address;
}

quint16 NvAddress::port() const
{
    return m_Port;
}

void NvAddress::setAddress(const QString& address)
{
    m_Address = address;
}

void NvAddress::setAddress(const QHostAddress& address)
{
    m_Address = address.toString();
}

void NvAddress::setPort(quint16 port)
{
    m_Port = port;
}

bool NvAddress::isNull() const
{
    return m_Address.isEmpty();
}

QString NvAddress::toString() const
{
    if (isNull()) {
        return QStringLiteral("<NULL>");
    }

    // IPv6 literals need brackets so the port separator stays unambiguous.
    QHostAddress literal;
    if (literal.setAddress(m_Address) && literal.protocol() == QAbstractSocket::IPv6Protocol) {
        return QStringLiteral("[%1]:%2").arg(m_Address).arg(m_Port);
    }
    return QStringLiteral("%1:%2").arg(m_Address).arg(m_Port);
}

bool NvAddress::operator==(const NvAddress& other) const
{
    return m_Address == other.m_Address && m_Port == other.m_Port;
}

bool NvAddress::operator!=(const NvAddress& other) const
{
    return !operator==(other);
}

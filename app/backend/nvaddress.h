#pragma once

#include <QHostAddress>
#include <QString>

// One network address of a host with the TCP port that belongs to it.
class NvAddress
{
public:
    // The host's plain HTTP control port when none is named.
    static constexpr quint16 kDefaultHttpPort = 47989;

    NvAddress();
    NvAddress(const QString& address, quint16 port);
    NvAddress(const QHostAddress& address, quint16 port);

    QString address() const;
    quint16 port() const;

    void setAddress(const QString& address);
    void setAddress(const QHostAddress& address);
    void setPort(quint16 port);

    bool isNull() const;
    QString toString() const;

    bool operator==(const NvAddress& other) const;
    bool operator!=(const NvAddress& other) const;

private:
    QString m_Address;
    quint16 m_Port;
};

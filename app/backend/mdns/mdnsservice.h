#pragma once

#include <QByteArray>
#include <QMap>
#include <QMetaType>

// One announced service instance as a browser knows it: the instance name, the host that
// offers it and the port, with the key/value pairs of its TXT record.
class MdnsService
{
public:
    MdnsService() = default;

    // The full instance name, e.g. "Gaming PC._nvstream._tcp.local.".
    QByteArray name() const { return m_Name; }
    void setName(const QByteArray& name) { m_Name = name; }

    // The service type, e.g. "_nvstream._tcp.local.".
    QByteArray type() const { return m_Type; }
    void setType(const QByteArray& type) { m_Type = type; }

    // The host name to resolve, e.g. "gaming-pc.local.".
    QByteArray hostname() const { return m_Hostname; }
    void setHostname(const QByteArray& hostname) { m_Hostname = hostname; }

    quint16 port() const { return m_Port; }
    void setPort(quint16 port) { m_Port = port; }

    // TXT entries "key=value"; a key without '=' has an empty value.
    QMap<QByteArray, QByteArray> attributes() const { return m_Attributes; }
    void setAttributes(const QMap<QByteArray, QByteArray>& attributes) { m_Attributes = attributes; }

    bool operator==(const MdnsService& other) const = default;

private:
    QByteArray m_Name;
    QByteArray m_Type;
    QByteArray m_Hostname;
    quint16 m_Port = 0;
    QMap<QByteArray, QByteArray> m_Attributes;
};

Q_DECLARE_METATYPE(MdnsService)

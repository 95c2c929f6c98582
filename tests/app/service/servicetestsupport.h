// Shared pieces of the service tests: the secrets they use (which must never reach a log), the
// fake service's accounts and the trust seam.
#pragma once

#include "fakecorvantisservice.h"
#include "settings/downloadsources.h"

#include <QString>
#include <QStringList>

namespace ServiceTest {

// A password with every character a form encoder can get wrong.
inline QString password() { return QStringLiteral("a&b=c+d %"); }
inline QString user() { return QStringLiteral("player+1@example.com"); }
inline const char kAddress[] = "203.0.113.7";
inline const char kHostUuid[] = "6f1c2a90-3b7e-4d5a-9c1e-2a4b6d8f0e13";

// Texts that must not appear in any log of a test run: the password (plain and as sent) and
// the fake service's tokens.
inline QStringList secrets()
{
    return { password(), QStringLiteral("a%26b%3Dc%2Bd%20%25"), QString::fromLatin1(FakeCorvantisService::kTokenPrefix) };
}

inline FakeCorvantisService::Machine machine(const QString& id, const QString& address = QLatin1String(kAddress),
                                             const QString& type = QStringLiteral("bare_metal"))
{
    FakeCorvantisService::Machine m;
    m.id = id;
    m.address = address;
    m.type = type;
    return m;
}

inline FakeCorvantisService::Account account(const QList<FakeCorvantisService::Machine>& machines,
                                             FakeCorvantisService::LoginShape shape = FakeCorvantisService::LS_DATA)
{
    FakeCorvantisService::Account a;
    a.username = user();
    a.password = password();
    a.machines = machines;
    a.loginShape = shape;
    return a;
}

inline void trustFakeService(bool trusted)
{
    DownloadSources::setExtraCaCertificates(trusted ? QList<QSslCertificate> { FakeCorvantisService::caCertificate() }
                                                         : QList<QSslCertificate> {});
}

}

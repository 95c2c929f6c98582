#pragma once

// Debian's openssl program, for certificates a test needs on disk (host identities, a CA).

#include <QString>
#include <QStringList>

// Runs "openssl args..." in workDir; false (with a warning) unless it exits with 0.
bool runOpenssl(const QStringList& args, const QString& workDir);

// A self-signed RSA certificate for commonName: workDir/<name>.pem and workDir/<name>.key.
bool makeSelfSignedIdentity(const QString& workDir, const QString& name, const QString& commonName);

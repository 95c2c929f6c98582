/*
 * Runs the openssl program as a child process and builds on that to make a short-lived key and
 * certificate.
 */
#include "opensslcli.h"
#include "childprocess.h"

#include <QDebug>

bool runOpenssl(const QStringList& args, const QString& workDir)
{
    ChildProcess openssl(true);
    if (!openssl.start("openssl", args, workDir)) {
        qWarning() << "openssl could not start:" << openssl.errorString();
        return false;
    }
    if (openssl.waitForExit(30000) != 0) {
        qWarning() << "openssl" << args << "failed:" << openssl.readAll(1000);
        return false;
    }
    return true;
}

bool makeSelfSignedIdentity(const QString& workDir, const QString& name, const QString& commonName)
{
    // With -nodes the key is unencrypted and -subj supplies the name, so openssl prompts for
    // neither; relative names such as host.key land in workDir.
    return runOpenssl({ "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", name + ".key",
                        "-out", name + ".pem", "-subj", "/CN=" + commonName, "-days", "2" },
                      workDir);
}

// corvantis-testhost: a simulated GameStream host for tests, bound to a loopback address.

#include "hostconfig.h"
#include "testhost.h"
#include "tlsidentity.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

static int fail(const QString& message)
{
    fprintf(stderr, "corvantis-testhost: %s\n", qPrintable(message));
    return 2;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("corvantis-testhost");

    QCommandLineParser parser;
    parser.setApplicationDescription("Simulated GameStream host for tests (loopback only).");
    parser.addHelpOption();
    QCommandLineOption addressOpt("address", "Loopback address to bind (127.0.0.0/8 or ::1).", "addr", "127.0.0.1");
    QCommandLineOption httpOpt("http-port", "HTTP control port (0 = any free port).", "port", "47989");
    QCommandLineOption httpsOpt("https-port", "HTTPS control port (0 = any free port).", "port", "47984");
    QCommandLineOption controlOpt("control-port", "Test control port (0 = any free port).", "port", "0");
    QCommandLineOption presetOpt("preset", "Host kind: gfe7, gfe6 or sunshine.", "name", "gfe7");
    QCommandLineOption configOpt("config", "JSON file whose keys override the preset.", "file");
    QCommandLineOption certOpt("cert", "PEM certificate of the host (default: made fresh).", "file");
    QCommandLineOption keyOpt("key", "PEM private key of the host.", "file");
    parser.addOptions({ addressOpt, httpOpt, httpsOpt, controlOpt, presetOpt, configOpt, certOpt, keyOpt });
    parser.process(app);

    QHostAddress address(parser.value(addressOpt));
    if (address.isNull() || !address.isLoopback()) {
        return fail("refusing to bind " + parser.value(addressOpt) + ": only loopback addresses are allowed");
    }

    QJsonObject config = HostConfig::defaults(parser.value(presetOpt));
    if (parser.isSet(configOpt)) {
        QFile file(parser.value(configOpt));
        if (!file.open(QIODevice::ReadOnly)) {
            return fail("cannot read " + file.fileName());
        }
        QJsonParseError error;
        QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
        if (!doc.isObject()) {
            return fail("config is not a JSON object: " + error.errorString());
        }
        const QJsonObject overrides = doc.object();
        for (auto it = overrides.begin(); it != overrides.end(); ++it) {
            config[it.key()] = it.value();
        }
    }

    TlsIdentity identity;
    if (parser.isSet(certOpt) || parser.isSet(keyOpt)) {
        QString error;
        identity = TlsIdentity::load(parser.value(certOpt), parser.value(keyOpt), &error);
        if (!error.isEmpty()) {
            return fail(error);
        }
    }
    else {
        identity = TlsIdentity::generate("Corvantis Test Host");
    }

    TestHost host(address, config, identity);
    QString error;
    if (!host.start(parser.value(httpOpt).toUShort(), parser.value(httpsOpt).toUShort(),
                    parser.value(controlOpt).toUShort(), &error)) {
        return fail(error);
    }

    // One JSON line tells the starter where everything listens.
    QJsonObject ready = host.status();
    ready["ready"] = true;
    fprintf(stdout, "%s\n", QJsonDocument(ready).toJson(QJsonDocument::Compact).constData());
    fflush(stdout);

    return app.exec();
}

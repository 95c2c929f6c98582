// corvantis-testhost: a simulated GameStream host for tests, bound to a loopback address.

#include "hostconfig.h"
#include "streamhost.h"
#include "testhost.h"
#include "tlsidentity.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

// Writes to stderr so that stdout carries nothing but the ready line, and returns the exit code
// for main() to pass on.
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
    QCommandLineOption streamOpt("stream", "Also run the stream side, its options as a JSON object (stream/README.md).", "json");
    parser.addOptions({ addressOpt, httpOpt, httpsOpt, controlOpt, presetOpt, configOpt, certOpt, keyOpt, streamOpt });
    parser.process(app);

    QHostAddress address(parser.value(addressOpt));
    // Host names are not resolved, so "localhost" gives a null address and is refused like any
    // address outside loopback. This happens before anything is bound.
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
        // Replaces whole top-level values without merging: a "pairing" object in the file
        // displaces the preset's entire "pairing" object.
        for (auto it = overrides.begin(); it != overrides.end(); ++it) {
            config[it.key()] = it.value();
        }
    }

    TlsIdentity identity;
    // Either option alone leads to load(), with an empty path for the one that is missing; only
    // when both are absent is an identity generated.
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

    // Declared outside the block because the callbacks below hold a reference to it and are used
    // while app.exec() runs.
    std::unique_ptr<tstream::StreamHost> stream;
    if (parser.isSet(streamOpt)) {
        const QJsonDocument streamDoc = QJsonDocument::fromJson(parser.value(streamOpt).toUtf8());
        if (!streamDoc.isObject()) {
            return fail("--stream needs a JSON object");
        }
        QJsonObject streamJson = streamDoc.object();
        // The stream side follows the control side's address unless its own options name one.
        if (!streamJson.contains("address")) {
            streamJson["address"] = address.toString();
        }
        tstream::StreamHostOptions streamOptions;
        std::string streamError;
        if (!tstream::streamOptionsFromJson(streamJson, &streamOptions, &streamError)) {
            return fail(QString::fromStdString(streamError));
        }
        stream = std::make_unique<tstream::StreamHost>(streamOptions);
        if (!stream->start(&streamError)) {
            return fail(QString::fromStdString(streamError));
        }
        host.gameStream().onLaunch = [&stream](const QString& rikey, const QString& rikeyid) {
            const QByteArray key = QByteArray::fromHex(rikey.toLatin1());
            // The key must be 32 hex digits to give 16 bytes; with any other length the stream's
            // key is left as it was, and the session URL is still returned.
            if (key.size() == 16) {
                // The ID is parsed as a signed number and then wrapped to 32 bits, so "-1" becomes
                // 4294967295.
                stream->setStreamKey(reinterpret_cast<const uint8_t*>(key.constData()), uint32_t(rikeyid.toLongLong()));
            }
            return stream->status().value("sessionUrl").toString();
        };
        host.streamCommand = [&stream](const QJsonObject& command) { return stream->execute(command); };
        // The value is the path of a JSON file, not the scenario itself. It is handed over after
        // the stream has started and before the event loop runs.
        if (streamJson.contains("scenario")) {
            QFile file(streamJson.value("scenario").toString());
            // A file that cannot be opened yields an empty document, so it ends in the same
            // failure as one that holds no object.
            const QJsonDocument scenario = file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
            if (!scenario.isObject()) {
                return fail("cannot read the stream scenario " + file.fileName());
            }
            stream->runScenario(scenario.object());
        }
    }

    // One JSON line tells the starter where everything listens.
    QJsonObject ready = host.status();
    // Present only with --stream, so a starter can tell from the key whether a stream side exists.
    if (stream) {
        ready["stream"] = stream->status();
    }
    ready["ready"] = true;
    // Printed only after everything has started, so the ports in it are already bound. The compact
    // form keeps the object on one line.
    fprintf(stdout, "%s\n", QJsonDocument(ready).toJson(QJsonDocument::Compact).constData());
    // Output to a pipe is normally held in a buffer; without the flush the starter could wait for
    // this line until the process ends.
    fflush(stdout);

    return app.exec();
}

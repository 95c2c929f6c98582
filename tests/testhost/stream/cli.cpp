/*
 * Turns command-line arguments into a JSON object and runs a stream host from such an object. The
 * host is started first, then given its scenario, and only then is the status line printed. After
 * that a detached thread answers commands from standard input while the calling thread polls for a
 * reason to end. A failure during set-up returns 2; a normal end leaves the process with code 0
 * instead of returning.
 */
#include "cli.h"

#include "streamhost.h"

#include <QFile>
#include <QJsonDocument>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <thread>

namespace tstream {

namespace {
// The signal handler only sets this flag; the polling loop in runStreamHost() does the actual
// shutdown.
std::atomic<bool> s_Interrupted { false };
void onSignal(int) { s_Interrupted = true; }

// The entry with a null name ends the table. Code that walks it relies on that entry, as no count
// is handed out.
const CliOption s_Options[] = {
    { "profile", "host generation: sunshine, sunshine-strict, gfe, gfe-legacy, gfe6 or gfe5" },
    { "address", "loopback address to bind (default 127.0.0.1)" },
    { "rtsp-port", "RTSP port, TCP and (legacy) UDP (default 48010, 0 = any)" },
    { "video-port", "video UDP port (default 47998, 0 = any)" },
    { "audio-port", "audio UDP port (default 48000, 0 = any)" },
    { "control-port", "control UDP port (default 47999, 0 = any)" },
    { "rikey", "stream key of the launch, 32 hex digits" },
    { "rikeyid", "key id of the launch (decimal)" },
    { "input-iv", "input IV for unsealed generations, 32 hex digits (default: rikeyid then zeros)" },
    { "fec-percent", "video FEC percentage (default 20)" },
    { "max-shards", "largest number of data shards per FEC block (default 60)" },
    { "frames", "video frames to send, 0 = until stopped" },
    { "audio-packets", "audio packets to send, 0 = until stopped" },
    { "video-loss", "JSON loss schedule of the video stream" },
    { "video-zero-timestamps", "1: every video RTP timestamp is 0" },
    { "audio-loss", "JSON loss schedule of the audio stream" },
    { "record", "file that receives the JSON record" },
    { "video-dump", "file that receives the encoded video (Annex B; IVF for AV1)" },
    { "video-source", "recorded video sent in a loop instead of encoding (Annex B; IVF for AV1)" },
    { "scenario", "JSON file with scripted steps" },
    { "duration", "seconds to run, 0 = until stopped" },
    { "connect-data", "control connect data handed out in SETUP (decimal)" },
    { "rtsp-faults", "JSON object: method (or \"SETUP video\") -> status code, 0 = close unanswered" },
    { "rtsp-edits", "JSON object: method (or \"SETUP video\") -> {drop, set, drop_lines, add_lines} of its reply" },
    { "sealed-rtsp", "1: the launch URL is rtspenc:// (default 1 for sunshine-strict)" },
    { nullptr, nullptr },
};

// A name listed here is stored as a JSON number. Names must be spelled as in the table above, or
// the value falls through to the string case.
const char* s_NumericOptions[] = { "rtsp-port", "video-port", "audio-port", "control-port", "rikeyid", "fec-percent",
                                   "max-shards", "frames", "audio-packets", "video-zero-timestamps", "duration", "connect-data", "sealed-rtsp", nullptr };
}

const CliOption* streamCliOptions()
{
    return s_Options;
}

QJsonObject parseStreamArgs(const QStringList& args, QStringList* rest, QString* error)
{
    QJsonObject o;
    for (int i = 0; i < args.size(); i++) {
        const QString& a = args[i];
        const CliOption* match = nullptr;
        for (const CliOption* opt = s_Options; opt->name; opt++) {
            // Only the exact spelling matches, so "--frames=5" is not recognized and ends up in
            // `rest`.
            if (a == QString("--") + opt->name) match = opt;
        }
        if (!match) {
            rest->append(a);
            continue;
        }
        if (i + 1 >= args.size()) {
            *error = a + " needs a value";
            return {};
        }
        // The next argument is consumed whatever it looks like: in "--frames --duration" the
        // second word is taken as the value and then fails as a number.
        const QString value = args[++i];
        const QString name = match->name;
        bool numeric = false;
        for (const char** n = s_NumericOptions; *n; n++) numeric |= name == *n;
        if (numeric) {
            bool ok = false;
            // Base 0 lets the prefix choose the base: "0x10" gives 16 and "010" gives 8.
            const qint64 v = value.toLongLong(&ok, 0);
            if (!ok) {
                *error = a + " needs a number";
                return {};
            }
            o[name] = v;
        }
        else if (name.endsWith("-loss") || name == "rtsp-faults" || name == "rtsp-edits") {
            // A JSON array or scalar is refused as well as malformed text, since only an object
            // passes the check below.
            const QJsonDocument d = QJsonDocument::fromJson(value.toUtf8());
            if (!d.isObject()) {
                *error = a + " needs a JSON object";
                return {};
            }
            o[name] = d.object();
        }
        else {
            // Plain strings are stored unchecked. An option given twice keeps its last value, here
            // and in the cases above.
            o[name] = value;
        }
    }
    return o;
}

int runStreamHost(const QJsonObject& json)
{
    StreamHostOptions options;
    std::string error;
    if (!streamOptionsFromJson(json, &options, &error)) {
        fprintf(stderr, "stream host: %s\n", error.c_str());
        return 2;
    }
    StreamHost host(options);
    if (!host.start(&error)) {
        fprintf(stderr, "stream host: %s\n", error.c_str());
        return 2;
    }
    if (json.contains("scenario")) {
        QFile f(json.value("scenario").toString());
        QJsonParseError pe;
        // A file that cannot be opened yields a null document, so it takes the same error path as
        // malformed JSON.
        const QJsonDocument d = f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll(), &pe) : QJsonDocument();
        if (!d.isObject()) {
            fprintf(stderr, "stream host: cannot read the scenario %s\n", qPrintable(f.fileName()));
            return 2;
        }
        host.runScenario(d.object());
    }
    // Installed only now, so an interrupt during set-up still has its default effect and ends the
    // process.
    signal(SIGINT, onSignal);
    signal(SIGTERM, onSignal);

    QJsonObject ready = host.status();
    ready["ready"] = true;
    fprintf(stdout, "%s\n", QJsonDocument(ready).toJson(QJsonDocument::Compact).constData());
    // Standard output is usually block-buffered when it is a pipe; without the flush a parent
    // process could wait for the ready line forever.
    fflush(stdout);

    // Commands arrive as JSON lines; each gets one reply line.
    std::thread([&host] {
        std::string line;
        // End of input ends only this reader; the host runs on until one of the other stop
        // conditions holds.
        while (std::getline(std::cin, line)) {
            const QJsonDocument d = QJsonDocument::fromJson(QByteArray::fromStdString(line));
            QJsonObject reply;
            if (!d.isObject()) {
                reply["error"] = "not a JSON object";
            }
            else {
                const std::string err = host.execute(d.object());
                reply["ok"] = err.empty();
                if (!err.empty()) reply["error"] = QString::fromStdString(err);
            }
            fprintf(stdout, "%s\n", QJsonDocument(reply).toJson(QJsonDocument::Compact).constData());
            fflush(stdout);
        }
    }).detach();

    const qint64 duration = json.value("duration").toInteger(0);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(duration);
    // The short sleep bounds how late a stop is noticed to about 20 ms. A duration of 0 or less
    // sets no time limit.
    while (!s_Interrupted && !host.session().stopping) {
        if (duration > 0 && std::chrono::steady_clock::now() >= end) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Stopped explicitly because quick_exit runs no destructors of local objects.
    host.stop();
    fflush(stdout);
    // The command reader may still block on standard input; leave without unwinding it.
    std::quick_exit(0);
}

} // namespace tstream

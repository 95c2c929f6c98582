/*
 * Finds a host by name, fetches its application list through NvHTTP and prints it to standard
 * output, as bare names or as CSV rows. LauncherPrivate::handleEvent drives it: Executed starts
 * the search, ComputerFound or ComputerSeekTimedout settles it, and m_State lets only the first of
 * those two take effect. The list is fetched and printed inside the ComputerFound step itself, so
 * no further event marks its completion. Failures go to standard error, and the exit status tells
 * a calling script how the action ended.
 */
#include "listapps.h"

#include "backend/boxartmanager.h"
#include "backend/computermanager.h"
#include "cli/clihost.h"
#include "cli/streamtexts.h"
#include "backend/nvhttp.h"
#include "service/corvantisapihelpers.h"

#include <QCoreApplication>

#include <cstdio>

namespace CliListApps {

namespace {
// In milliseconds: the search for the host gives up after 30 seconds.
const int k_SeekTimeoutMs = 30000;

void writeTo(FILE* stream, const QString& text)
{
    fputs(text.toLocal8Bit().constData(), stream);
    // Flushed at once because a pipe or file is usually fully buffered; otherwise a progress line
    // could stay hidden during the network request it announces.
    fflush(stream);
}

// Returns string literals, so the pointer stays valid when printApps wraps it in a QLatin1String,
// which copies nothing.
const char* boolText(bool value)
{
    return value ? "true" : "false";
}
}

class LauncherPrivate : public CliHost::ActionPrivate<Launcher, State, Event, Event::ComputerSeekTimedout>
{
    Q_DECLARE_PUBLIC(Launcher)

public:
    explicit LauncherPrivate(Launcher* q) : ActionPrivate(q) {}

    void handleEvent(const Event& event) override
    {
        Q_Q(Launcher);
        switch (event.type) {
        case Event::Executed:
            if (!beginExecution(event.computerManager)) {
                return;
            }
            m_ComputerSeeker = CliHost::seek(q, m_ComputerManager, m_ComputerName, k_SeekTimeoutMs);
            // Made here so that it exists before ComputerFound can lead to printApps, which needs
            // it for the CSV rows.
            m_BoxArtManager = new BoxArtManager(q);
            if (m_Arguments.isVerbose()) {
                writeTo(stdout, QStringLiteral("Establishing connection to PC...\n"));
            }
            break;

        case Event::ComputerSeekTimedout:
            // A time-out that comes after the host was found must not turn a listing into a
            // failure.
            if (m_State != StateSeekComputer) {
                return;
            }
            m_State = StateFailure;
            writeTo(stderr, CliHost::seekFailure(event.errorMessage, m_ComputerName, false) + '\n');
            QCoreApplication::exit(-1);
            break;

        case Event::ComputerFound: {
            if (m_State != StateSeekComputer) {
                return;
            }
            const CliHost::State host = CliHost::read(m_ComputerManager, event.computer);
            // Tested before the pairing, so a host with both problems is reported for its
            // identity. QCoreApplication::exit only asks the event loop to end and then returns
            // here, so each failure branch needs its own return; without it the list would still
            // be requested.
            const QString trouble = CliStreamTexts::identityTrouble(host, m_ComputerName);
            if (!trouble.isEmpty()) {
                m_State = StateFailure;
                writeTo(stderr, trouble + '\n');
                QCoreApplication::exit(-1);
                return;
            }

            if (!host.paired()) {
                m_State = StateFailure;
                writeTo(stderr, Launcher::tr("Computer %1 has not been paired. Please open Corvantis Client to pair "
                                             "before retrieving games list.")
                                        .arg(host.name) +
                                    '\n');
                QCoreApplication::exit(-1);
                return;
            }

            m_Computer = event.computer;
            m_State = StateListApps;
            if (m_Arguments.isVerbose()) {
                writeTo(stdout, QStringLiteral("Loading app list...\n"));
            }

            QList<NvApp> apps;
            // A failed request arrives as an exception, which must not escape into the Qt event
            // loop. Status 1 sets it apart from the -1 used when no usable host was found.
            try {
                NvHTTP http(m_Computer);
                apps = http.getAppList();
            } catch (const std::exception& e) {
                writeTo(stderr, QString::fromLocal8Bit(e.what()) + '\n');
                QCoreApplication::exit(1);
                return;
            }

            printApps(apps);
            QCoreApplication::exit(0);
            break;
        }
        }
    }

    // Gathers the whole listing in one string and writes it once. With no applications, CSV mode
    // still prints its header line and the plain mode prints nothing.
    void printApps(QList<NvApp>& apps)
    {
        QString out;
        if (m_Arguments.isPrintCSV()) {
            // The order of these seven columns must match the order of the fields list below.
            out += QStringLiteral("Name, ID, HDR Support, App Collection Game, Hidden, Direct Launch, Boxart URL\n");
        }
        for (NvApp& app : apps) {
            if (!m_Arguments.isPrintCSV()) {
                out += Launcher::plainName(app.name) + '\n';
                continue;
            }
            const QUrl boxArt = m_BoxArtManager->loadBoxArt(m_Computer, app);
            // Joined piece by piece: a name holding "%1" must not take part in substitution.
            const QStringList fields {
                Launcher::csvField(app.name),
                QString::number(app.id),
                QLatin1String(boolText(app.hdrSupported)),
                QLatin1String(boolText(app.isAppCollectorGame)),
                QLatin1String(boolText(app.hidden)),
                QLatin1String(boolText(app.directLaunch)),
                Launcher::csvField(boxArt.toDisplayString()),
            };
            out += fields.join(',') + '\n';
        }
        writeTo(stdout, out);
    }

    BoxArtManager* m_BoxArtManager = nullptr;
    NvComputer* m_Computer = nullptr;
    ListCommandLineParser m_Arguments;
};

Launcher::Launcher(QString computer, ListCommandLineParser arguments, QObject* parent)
    : ActionLauncher(new LauncherPrivate(this), parent)
{
    Q_D(Launcher);
    d->m_ComputerName = computer;
    d->m_Arguments = arguments;
}

// Example: the name 5" Disc, Two becomes "5"" Disc, Two", which a CSV reader takes as one field
// despite the comma.
QString Launcher::csvField(const QString& text)
{
    QString quoted = text;
    quoted.replace('"', QStringLiteral("\"\""));
    return '"' + quoted + '"';
}

QString Launcher::plainName(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    // Goes by code points rather than UTF-16 units, so a character above U+FFFF is tested and
    // copied whole instead of as two surrogates.
    for (const char32_t c : text.toUcs4()) {
        if (!CorvantisApiHelpers::isControlCharacter(c)) {
            shown += QString::fromUcs4(&c, 1);
        } else if (c == U'\n') {
            shown += QLatin1String("\\n");
        } else if (c == U'\r') {
            shown += QLatin1String("\\r");
        } else if (c == U'\t') {
            shown += QLatin1String("\\t");
        } else if (c <= 0xff) {
            shown += QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
        } else if (c <= 0xffff) {
            shown += QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
        } else {
            shown += QStringLiteral("\\U%1").arg(uint(c), 8, 16, QLatin1Char('0'));
        }
    }
    return shown;
}

}

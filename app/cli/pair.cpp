/*
 * Pairs this client with one named host and reports the outcome through the launcher's signals.
 * Executed settles the PIN and starts the search; ComputerFound looks at the host's identity and
 * pairing state and either refuses or hands the record to ComputerManager::pairHost;
 * PairingCompleted then decides between success and failure. m_State makes each event count only
 * in the phase it belongs to, and m_Pairing remembers which record was asked for, so that a
 * pairing that ended up on another PC is not taken for success. The PIN value itself is never
 * written to the diagnostic lines.
 */
#include "pair.h"

#include "backend/computermanager.h"
#include "backend/nvhttp.h"
#include "cli/clihost.h"
#include "cli/commandlineparser.h"
#include "cli/streamtexts.h"

#include <cstdio>

namespace CliPair {

namespace {
// In milliseconds: the search gives up after 10 seconds.
const int k_SeekTimeoutMs = 10000;

// Diagnostic lines go straight to standard error, outside the program's log.
void debugLine(const QString& line)
{
    fputs(line.toLocal8Bit().constData(), stderr);
    fflush(stderr);
}
}

class LauncherPrivate : public CliHost::ActionPrivate<Launcher, State, Event, Event::Timedout>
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
            // Connected before any pairing can start, so its completion cannot be missed.
            // Completions that arrive outside StatePairing are dropped by the handler.
            QObject::connect(m_ComputerManager, &ComputerManager::pairingCompleted, q,
                             &Launcher::onPairingCompleted);
            // Without a PIN from the command line one is generated here, before the search, so the
            // ComputerFound step can rely on having a value.
            if (m_PredefinedPin.isEmpty()) {
                m_PredefinedPin = ComputerManager::generatePinString();
            }
            // Only 1 or 0 is logged for the credentials, not the value. Both arguments go into one
            // arg() call, which substitutes in a single pass, so a computer name containing "%2"
            // stays as it is.
            debugLine(QStringLiteral("[PAIR-DEBUG] Executed: seeking computer '%1', pin has credentials=%2\n")
                          .arg(m_ComputerName,
                               QString::number(PairCommandLineParser::hasCredentials(m_PredefinedPin) ? 1 : 0)));
            m_ComputerSeeker = CliHost::seek(q, m_ComputerManager, m_ComputerName, k_SeekTimeoutMs);
            emit q->searchingComputer();
            break;

        case Event::ComputerFound: {
            if (m_State != StateSeekComputer) {
                return;
            }
            const CliHost::State host = CliHost::read(m_ComputerManager, event.computer);
            const QString& name = host.name;
            debugLine(QStringLiteral("[PAIR-DEBUG] ComputerFound: name='%1' pairState=%2 state=%3\n")
                          .arg(name, QString::number(static_cast<int>(host.pairState)),
                               QString::number(static_cast<int>(host.state))));
            // Must come before the paired() test: a host that is still marked as paired but has
            // changed its identity is to be paired again with a PIN, not turned away as already
            // paired.
            if (host.identityChanged) {
                // The PC there proved it is another one of the list: a pairing would pair that one.
                if (!host.answeringName.isEmpty()) {
                    m_State = StateFailure;
                    debugLine(QStringLiteral("[PAIR-DEBUG] Another PC of the list answers there, emitting failed\n"));
                    emit q->failed(
                        CliStreamTexts::answeredByAnother(host.name, host.answeringAddress, host.answeringName));
                    break;
                }
                // Only a PIN takes the new certificate; credentials never go to an unknown one.
                if (PairCommandLineParser::hasCredentials(m_PredefinedPin)) {
                    m_State = StateFailure;
                    emit q->failed(HostCertificateException::identityChangedMessage());
                    break;
                }
                // State and record are set before pairHost is called, so that a completion,
                // however soon it comes, passes the StatePairing check and has a record to be
                // compared with.
                m_State = StatePairing;
                m_Pairing = event.computer;
                emit q->notice(HostCertificateException::identityChangedMessage());
                m_ComputerManager->pairHost(event.computer, m_PredefinedPin);
                // The user sees the PIN through displayPin, which keeps credentials out of the
                // text.
                emit q->pairing(name, PairCommandLineParser::displayPin(m_PredefinedPin));
            } else if (host.paired()) {
                m_State = StateFailure;
                debugLine(QStringLiteral("[PAIR-DEBUG] Already paired, emitting failed\n"));
                emit q->failed(Launcher::tr("%1 is already paired").arg(name));
            } else {
                m_State = StatePairing;
                m_Pairing = event.computer;
                debugLine(QStringLiteral("[PAIR-DEBUG] Calling pairHost() with pin\n"));
                m_ComputerManager->pairHost(event.computer, m_PredefinedPin);
                emit q->pairing(name, PairCommandLineParser::displayPin(m_PredefinedPin));
            }
            break;
        }

        case Event::Timedout:
            if (m_State != StateSeekComputer) {
                return;
            }
            // An empty message means that the time simply ran out; otherwise the search ended with
            // an error, whose text goes to seekFailure.
            if (event.errorMessage.isEmpty()) {
                debugLine(QStringLiteral("[PAIR-DEBUG] Seek timed out for '%1'\n").arg(m_ComputerName));
            }
            m_State = StateFailure;
            emit q->failed(CliHost::seekFailure(event.errorMessage, m_ComputerName));
            break;

        case Event::PairingCompleted:
            // Also drops a second completion, since every outcome below leaves StatePairing.
            if (m_State != StatePairing) {
                return;
            }
            // Records are compared by pointer, not by name, as two PCs may share a name. A
            // completion with an error skips this test, and its message is passed on whichever
            // record it names.
            if (event.errorMessage.isEmpty() && event.computer != m_Pairing) {
                // The PC that answered is another one, kept as a record of its own: the one the
                // user named is not paired, whatever was.
                const QString text = anotherPcPaired(event.computer);
                debugLine(QStringLiteral("[PAIR-DEBUG] PairingCompleted: ANOTHER PC - %1\n").arg(text));
                m_State = StateFailure;
                emit q->failed(text);
            } else if (event.errorMessage.isEmpty()) {
                debugLine(QStringLiteral("[PAIR-DEBUG] PairingCompleted: SUCCESS\n"));
                m_State = StateComplete;
                emit q->success();
            } else {
                debugLine(QStringLiteral("[PAIR-DEBUG] PairingCompleted: FAILED - %1\n").arg(event.errorMessage));
                m_State = StateFailure;
                emit q->failed(event.errorMessage);
            }
            break;
        }
    }

    // Builds the message for a pairing that landed on a record other than m_Pairing. A null paired
    // leaves its name and address empty. m_Pairing is not tested, because the only caller runs in
    // StatePairing, which is entered together with setting it.
    QString anotherPcPaired(NvComputer* paired) const
    {
        QString pairedName;
        NvAddress pairedAt;
        if (paired != nullptr) {
            // The lock covers just the copying, and it is released before the other record is
            // locked below, so the two locks are never held together.
            QReadLocker lock(&paired->lock);
            pairedName = paired->name;
            pairedAt = paired->activeAddress;
        }
        QString namedName;
        {
            QReadLocker lock(&m_Pairing->lock);
            namedName = m_Pairing->name;
        }
        return Launcher::tr("Paired %1, the PC at %2, as a PC of its own: it is another PC than %3, which was left "
                            "as it was. If %3 is gone, delete it in Corvantis Client.")
            .arg(pairedName, ComputerManager::addressText(pairedAt), namedName);
    }

    // Empty at first if the user gave none; from Executed on it holds digits or credentials, so
    // anything shown to the user must go through displayPin.
    QString m_PredefinedPin;
    // The record handed to the pairing; owned by the manager, which keeps it while the action runs.
    NvComputer* m_Pairing = nullptr;
};

// Only stores the request; the search waits for the Executed event.
Launcher::Launcher(QString computer, QString predefinedPin, QObject* parent)
    : ActionLauncher(new LauncherPrivate(this), parent)
{
    Q_D(Launcher);
    d->m_ComputerName = computer;
    d->m_PredefinedPin = predefinedPin;
}

// Turns the manager's signal into an event, so that completions pass through the same state checks
// as everything else. An empty error stands for success.
void Launcher::onPairingCompleted(NvComputer* computer, QString error)
{
    d_func()->handleEvent(CliHost::makeEvent<Event>(Event::PairingCompleted, nullptr, computer, error));
}

}

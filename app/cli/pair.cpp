#include "pair.h"

#include "backend/computermanager.h"
#include "backend/computerseeker.h"
#include "backend/nvhttp.h"
#include "cli/commandlineparser.h"

#include <QReadLocker>

#include <cstdio>

namespace CliPair {

namespace {
const int k_SeekTimeoutMs = 10000;

// Diagnostic lines go straight to standard error, outside the program's log.
void debugLine(const QString& line)
{
    fputs(line.toLocal8Bit().constData(), stderr);
    fflush(stderr);
}
}

class LauncherPrivate
{
    Q_DECLARE_PUBLIC(Launcher)

public:
    explicit LauncherPrivate(Launcher* q) : q_ptr(q) {}

    void handleEvent(const Event& event)
    {
        Q_Q(Launcher);
        switch (event.type) {
        case Event::Executed:
            if (m_State != StateInit) {
                return;
            }
            m_State = StateSeekComputer;
            m_ComputerManager = event.computerManager;
            QObject::connect(m_ComputerManager, &ComputerManager::pairingCompleted, q,
                             &Launcher::onPairingCompleted);
            if (m_PredefinedPin.isEmpty()) {
                m_PredefinedPin = ComputerManager::generatePinString();
            }
            debugLine(QStringLiteral("[PAIR-DEBUG] Executed: seeking computer '%1', pin has credentials=%2\n")
                          .arg(m_ComputerName,
                               QString::number(PairCommandLineParser::hasCredentials(m_PredefinedPin) ? 1 : 0)));
            m_ComputerSeeker = new ComputerSeeker(m_ComputerManager, m_ComputerName, q);
            QObject::connect(m_ComputerSeeker, &ComputerSeeker::computerFound, q, &Launcher::onComputerFound);
            QObject::connect(m_ComputerSeeker, &ComputerSeeker::errorTimeout, q, &Launcher::onTimeout);
            m_ComputerSeeker->start(k_SeekTimeoutMs);
            emit q->searchingComputer();
            break;

        case Event::ComputerFound: {
            if (m_State != StateSeekComputer) {
                return;
            }
            QString name;
            NvComputer::PairState pairState;
            NvComputer::ComputerState state;
            bool identityChanged;
            {
                QReadLocker lock(&event.computer->lock);
                name = event.computer->name;
                pairState = event.computer->pairState;
                state = event.computer->state;
                identityChanged = event.computer->identityChanged;
            }
            debugLine(QStringLiteral("[PAIR-DEBUG] ComputerFound: name='%1' pairState=%2 state=%3\n")
                          .arg(name, QString::number(static_cast<int>(pairState)),
                               QString::number(static_cast<int>(state))));
            if (identityChanged) {
                // Only a PIN takes the new certificate; credentials never go to an unknown one.
                if (PairCommandLineParser::hasCredentials(m_PredefinedPin)) {
                    m_State = StateFailure;
                    emit q->failed(HostCertificateException::identityChangedMessage());
                    break;
                }
                m_State = StatePairing;
                emit q->notice(HostCertificateException::identityChangedMessage());
                m_ComputerManager->pairHost(event.computer, m_PredefinedPin);
                emit q->pairing(name, PairCommandLineParser::displayPin(m_PredefinedPin));
            } else if (pairState == NvComputer::PS_PAIRED) {
                m_State = StateFailure;
                debugLine(QStringLiteral("[PAIR-DEBUG] Already paired, emitting failed\n"));
                emit q->failed(Launcher::tr("%1 is already paired").arg(name));
            } else {
                m_State = StatePairing;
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
            debugLine(QStringLiteral("[PAIR-DEBUG] Seek timed out for '%1'\n").arg(m_ComputerName));
            m_State = StateFailure;
            emit q->failed(Launcher::tr("Failed to connect to %1").arg(m_ComputerName));
            break;

        case Event::PairingCompleted:
            if (m_State != StatePairing) {
                return;
            }
            if (event.errorMessage.isEmpty()) {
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

    Launcher* q_ptr;
    QString m_ComputerName;
    QString m_PredefinedPin;
    ComputerManager* m_ComputerManager = nullptr;
    ComputerSeeker* m_ComputerSeeker = nullptr;
    State m_State = StateInit;
};

Launcher::Launcher(QString computer, QString predefinedPin, QObject* parent)
    : QObject(parent), d_ptr(new LauncherPrivate(this))
{
    Q_D(Launcher);
    d->m_ComputerName = computer;
    d->m_PredefinedPin = predefinedPin;
}

Launcher::~Launcher()
{
    delete d_ptr;
}

void Launcher::execute(ComputerManager* manager)
{
    Q_D(Launcher);
    Event event(Event::Executed);
    event.computerManager = manager;
    d->handleEvent(event);
}

bool Launcher::isExecuted() const
{
    Q_D(const Launcher);
    return d->m_State != StateInit;
}

void Launcher::onComputerFound(NvComputer* computer)
{
    Q_D(Launcher);
    Event event(Event::ComputerFound);
    event.computer = computer;
    d->handleEvent(event);
}

void Launcher::onTimeout()
{
    Q_D(Launcher);
    d->handleEvent(Event(Event::Timedout));
}

void Launcher::onPairingCompleted(NvComputer* computer, QString error)
{
    Q_D(Launcher);
    Event event(Event::PairingCompleted);
    event.computer = computer;
    event.errorMessage = error;
    d->handleEvent(event);
}

}

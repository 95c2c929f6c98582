// Shared pieces of the power-flow tests: one ordered record of everything a flow emits, so a
// case can compare the sequence itself rather than counts of separate spies.
#pragma once

#include "fakecorvantisservice.h"

#include <QObject>
#include <QSignalSpy>
#include <QStringList>
#include <QtTest>

#include <functional>

class FlowRecorder
{
public:
    // Records "name" or "name:argument" for every signal connected through on().
    template <typename Sender, typename... Args>
    void on(Sender* sender, void (Sender::*signal)(Args...), const char* name)
    {
        QObject::connect(sender, signal, sender, [this, name](Args... args) {
            QStringList parts;
            (parts.append(QVariant::fromValue(args).toString()), ...);
            m_Events.append(parts.isEmpty() ? QString::fromLatin1(name)
                                            : QString::fromLatin1(name) + ':' + parts.join(','));
        });
    }

    const QStringList& events() const { return m_Events; }
    QStringList named(const QString& name) const
    {
        QStringList out;
        for (const QString& e : m_Events) {
            if (e == name || e.startsWith(name + ':')) {
                out.append(e);
            }
        }
        return out;
    }
    int count(const QString& name) const { return int(named(name).size()); }
    bool has(const QString& event) const { return m_Events.contains(event); }
    // The events without the countdown's ticks, which vary with the machine's load.
    QStringList withoutTicks() const
    {
        QStringList out;
        for (const QString& e : m_Events) {
            if (!e.startsWith(QLatin1String("tick:")) || e == QLatin1String("tick:330")) {
                out.append(e);
            }
        }
        return out;
    }
    void clear() { m_Events.clear(); }

private:
    QStringList m_Events;
};

namespace PowerFlowTest {

// The start jobs the service received.
inline int startJobs(const FakeCorvantisService& service)
{
    int n = 0;
    for (const FakeCorvantisService::Request& r : service.requestsFor(QStringLiteral("/rest_api/job/action"))) {
        n += r.queryValue(QStringLiteral("function")) == QLatin1String("start") ? 1 : 0;
    }
    return n;
}

// A status event as the recorder writes it.
inline QString status(const QString& text) { return QStringLiteral("status:") + text; }

}

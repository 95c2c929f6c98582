/*
 * Reads a host's XML app list into one VM's record and judges whether that VM can be connected to.
 * parseVmReadiness walks the children of the root and passes each "App" to readEntry, which
 * handles some fields itself and offers the rest to readVmReadinessField. They share one
 * forward-only reader, so whoever recognises an element must consume it through its end tag, and
 * an unrecognised one must be skipped. A reader error anywhere makes the whole reply invalid.
 */
#include "vmreadiness.h"

#include "corvantisapihelpers.h"

#include <QXmlStreamReader>

namespace {

// Text where text is expected; a child element there makes the document not well-formed.
QString elementText(QXmlStreamReader& reader)
{
    return reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
}

// A text that is kept with the application and shown.
QString boundedText(QXmlStreamReader& reader)
{
    return CorvantisApiHelpers::keptText(elementText(reader));
}

// Only the exact text "1" is true; "true", " 1" or an empty element gives false.
bool flagText(QXmlStreamReader& reader)
{
    return elementText(reader) == QLatin1String("1");
}

int numberText(QXmlStreamReader& reader, int fallback)
{
    // The element is consumed whether or not it parses: "8080" gives 8080, while "abc" or an empty
    // text gives the fallback. A missing element never gets here and leaves the NvApp default.
    bool ok = false;
    const int value = elementText(reader).toInt(&ok);
    return ok ? value : fallback;
}

NvApp readEntry(QXmlStreamReader& reader)
{
    NvApp entry;
    while (reader.readNextStartElement()) {
        const QStringView name = reader.name();
        if (name == QLatin1String("VmId")) {
            entry.vmId = numberText(reader, -1);
        }
        else if (name == QLatin1String("ProxyHttpPort")) {
            entry.proxyHttpPort = numberText(reader, 0);
        }
        else if (name == QLatin1String("ProxyHttpsPort")) {
            entry.proxyHttpsPort = numberText(reader, 0);
        }
        else if (name == QLatin1String("AppType")) {
            entry.appType = boundedText(reader);
        }
        else if (name == QLatin1String("GpuMode")) {
            entry.gpuMode = boundedText(reader);
        }
        else if (name == QLatin1String("VmStatus")) {
            entry.vmStatus = boundedText(reader);
        }
        else if (!readVmReadinessField(entry, reader)) {
            // After a false return the reader still stands on the start tag, so the element is
            // skipped with its children; otherwise the loop would step into them.
            reader.skipCurrentElement();
        }
    }
    return entry;
}

} // namespace

bool readVmReadinessField(NvApp& entry, QXmlStreamReader& reader)
{
    const QStringView name = reader.name();
    if (name == QLatin1String("VmUuid")) {
        entry.vmUuid = boundedText(reader);
    }
    else if (name == QLatin1String("VmStartError")) {
        // Shown as the flow's error.
        entry.vmStartError = CorvantisApiHelpers::shownMessage(elementText(reader));
    }
    else if (name == QLatin1String("HostGpuInUse")) {
        entry.hostGpuInUse = flagText(reader);
    }
    else if (name == QLatin1String("VmGpuAttached")) {
        entry.vmGpuAttached = flagText(reader);
    }
    else if (name == QLatin1String("GuestDetected")) {
        entry.guestDetected = flagText(reader);
    }
    else if (name == QLatin1String("VmGpuStateKnown")) {
        entry.vmGpuStateKnown = flagText(reader);
    }
    else if (name == QLatin1String("ProxyReady")) {
        entry.proxyReady = flagText(reader);
    }
    else if (name == QLatin1String("HostGpuAvailable")) {
        entry.hostGpuAvailable = flagText(reader);
    }
    else {
        return false;
    }
    return true;
}

VmReadinessReply parseVmReadiness(const QByteArray& body, int vmId)
{
    QXmlStreamReader reader(body);
    // A well-formed document can still report a failure, so status_code must be exactly "200";
    // otherwise the default reply goes back, with valid false.
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("root") ||
        reader.attributes().value(QLatin1String("status_code")) != QLatin1String("200")) {
        return {};
    }

    VmReadinessReply report;
    bool taken = false;
    while (reader.readNextStartElement()) {
        const QStringView name = reader.name();
        if (name == QLatin1String("HostUuid")) {
            report.hostUuid = boundedText(reader);
        }
        else if (name == QLatin1String("VmStopIdentitySupported")) {
            report.stopIdentitySupported = flagText(reader);
        }
        else if (name == QLatin1String("App")) {
            NvApp entry = readEntry(reader);
            // Checked once the entry is read whole, since VmId and AppType may come in either
            // order.
            if (entry.appType == QLatin1String("vm") && entry.vmId == vmId) {
                // Two entries for one VM: neither can be trusted.
                if (taken) {
                    return {};
                }
                taken = true;
                report.app = entry;
                report.found = true;
            }
        }
        else {
            reader.skipCurrentElement();
        }
    }

    // The loop above ends at the root's end tag or at an error. Reading on brings out errors in
    // what follows, such as stray text after the root.
    while (!reader.atEnd()) {
        reader.readNext();
    }
    // valid with found false means the list arrived whole and the VM was not in it.
    report.valid = !reader.hasError();
    return report;
}

bool isVmReadyToConnect(const NvApp& app)
{
    // Every condition must hold; an attached GPU, for example, does not count while
    // vmGpuStateKnown is false.
    return app.appType == QLatin1String("vm") && !app.vmUuid.isEmpty() && app.vmStatus == QLatin1String("running")
        && app.vmGpuStateKnown && app.vmGpuAttached && app.hostGpuAvailable && app.guestDetected && app.proxyReady;
}

/*
 * Virtual machines are played out here without any real ones: a list of VMs is seeded from the
 * configuration, and starting and stopping them runs on a simulated clock. sync reads the
 * configuration, moves the clock and lets advance bring every VM up to date; the list and the
 * request methods do not call it, so they answer from the state it last left. start and stop only
 * note a time and a status, and the later steps follow from the elapsed time. A single owner id
 * says which VM holds the GPU, and fault switches from the configuration bend the answers.
 */
#include "vmsimulator.h"

#include "gamestreamcontrol.h"

#include <QJsonArray>
#include <QUuid>

namespace {

QString freshUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QByteArray flag(bool on)
{
    return on ? "1" : "0";
}

QJsonObject refused(const QString& key, const QString& text, const QString& nextAction = QString())
{
    // The text goes under "error" or "message" as the caller chooses, and next_action is left out
    // when there is none.
    QJsonObject body { { "status", false }, { key, text } };
    if (!nextAction.isEmpty()) {
        body["next_action"] = nextAction;
    }
    return body;
}

// A refusal configured by a fault switch: {"status": false} plus the switch's own fields.
QJsonObject configuredRefusal(const QJsonObject& fields)
{
    // The status is written after the copy, so a status among the switch's fields cannot turn the
    // refusal into a success.
    QJsonObject body = fields;
    body["status"] = false;
    return body;
}

} // namespace

VmSimulator::VmSimulator(HostConfig& config)
    : m_Config(config)
{
    m_RealClock.start();
}

// Replaces the whole state: VMs, GPU owner and host uuid start over, and any start or stop under
// way is forgotten.
void VmSimulator::seed(const QJsonObject& host)
{
    m_HostUuid = host.contains("hostUuid") ? host.value("hostUuid").toString() : m_Config.text("uuid");
    m_StopIdentitySupported = host.value("stopIdentitySupported").toBool(true);
    m_HostGpuAvailable = host.value("hostGpuAvailable").toBool(true);
    m_GpuInUseByHost = host.value("gpuInUseByHost").toBool(false);
    m_GpuOwner = host.value("gpuOwner").toInt(-1);
    m_Vms.clear();
    const QJsonArray vms = host.value("vms").toArray();
    for (const QJsonValue& value : vms) {
        const QJsonObject o = value.toObject();
        Vm vm;
        vm.id = o.value("id").toInt();
        // VM 3 gets app id 1003 unless the configuration names one.
        vm.appId = o.value("appId").toInt(1000 + vm.id);
        vm.uuid = o.contains("uuid") ? o.value("uuid").toString() : freshUuid();
        vm.name = o.value("name").toString(QStringLiteral("VM %1").arg(vm.id));
        vm.status = o.value("status").toString(QStringLiteral("stopped"));
        vm.gpuMode = o.value("gpuMode").toString(QStringLiteral("passthrough"));
        vm.proxyHttpPort = o.value("proxyHttpPort").toInt(0);
        vm.proxyHttpsPort = o.value("proxyHttpsPort").toInt(0);
        vm.startError = o.value("startError").toString();
        vm.gpuAttached = o.value("gpuAttached").toBool(false);
        vm.guestDetected = o.value("guestDetected").toBool(false);
        vm.proxyReady = o.value("proxyReady").toBool(false);
        vm.gpuStateKnown = o.value("gpuStateKnown").toBool(true);
        // Without a gpuOwner in the configuration, the first VM listed with the GPU attached
        // becomes the owner.
        if (vm.gpuAttached && m_GpuOwner < 0) {
            m_GpuOwner = vm.id;
        }
        m_Vms.append(vm);
    }
}

void VmSimulator::sync()
{
    // Comparing change counts means that only a change to vmHost reseeds; changes to other keys
    // leave running VMs alone.
    const quint64 changes = m_Config.changeCount("vmHost");
    if (!m_HasSeed || changes != m_SeedChanges) {
        m_Seeded = m_Config.json().value("vmHost").toObject();
        m_SeedChanges = changes;
        m_HasSeed = true;
        seed(m_Seeded);
    }
    // The interval since the last look ran at the scale seen then: a new scale counts from now.
    const qint64 now = m_RealClock.elapsed();
    // At scale 10, 500 real milliseconds add 5000 simulated ones, so the default boot of 20000
    // takes two seconds. A scale of 0 freezes the VMs, and negative values are raised to 0 so that
    // time cannot run backwards.
    m_SimulatedMs += double(now - m_LastRealMs) * m_TimeScale;
    m_LastRealMs = now;
    m_TimeScale = qMax(0.0, m_Config.json().value("vmTimeScale").toDouble(1.0));
    for (Vm& vm : m_Vms) {
        advance(vm);
    }
}

double VmSimulator::timing(const char* key, double fallback) const
{
    // Read from the seeded copy, so the timings always belong to the same configuration as the
    // VMs.
    return m_Seeded.value("timings").toObject().value(QLatin1String(key)).toDouble(fallback);
}

void VmSimulator::advance(Vm& vm)
{
    // A start time of -1 means that no start is in progress. By default the GPU attaches at 8000
    // ms, the VM runs at 20000, the guest is seen at 35000 and the proxy is ready at 40000. The
    // states are worked out from the elapsed time alone, so one long gap between two looks may
    // pass several steps at once.
    if (vm.startedAtMs >= 0) {
        const double t = m_SimulatedMs - vm.startedAtMs;
        const double boot = timing("bootMs", 20000);
        const double guest = boot + timing("guestMs", 15000);
        vm.gpuAttached = vm.startedWithGpu && t >= timing("gpuAttachMs", 8000);
        if (t >= boot) {
            vm.status = QStringLiteral("running");
        }
        vm.guestDetected = t >= guest;
        vm.proxyReady = t >= guest + timing("proxyMs", 5000);
        // The GPU time counts from the start on its own and may lie after the proxy's, so the
        // timer runs on until a requested GPU is attached too.
        if (vm.proxyReady && (vm.gpuAttached || !vm.startedWithGpu)) {
            vm.startedAtMs = -1; // settled
        }
    }
    // The switch is read anew on each call and the stop time is kept, so clearing it lets an
    // overdue VM stop at the next sync.
    if (vm.stoppingAtMs >= 0 && !faultsFor(vm.id).value("stuckStopping").toBool()) {
        const double t = m_SimulatedMs - vm.stoppingAtMs;
        if (t >= (vm.forceStop ? timing("forceStopMs", 1000) : timing("stopMs", 10000))) {
            vm.status = QStringLiteral("stopped");
            vm.gpuAttached = vm.guestDetected = vm.proxyReady = false;
            vm.stoppingAtMs = -1;
            // The GPU is given up only once the VM has stopped; until then other VMs are still
            // refused it.
            if (m_GpuOwner == vm.id) {
                m_GpuOwner = -1;
            }
        }
    }
}

VmSimulator::Vm* VmSimulator::find(int vmId)
{
    // The result points into the list, so it must not be kept across a reseed.
    for (Vm& vm : m_Vms) {
        if (vm.id == vmId) {
            return &vm;
        }
    }
    return nullptr;
}

QJsonObject VmSimulator::faultsFor(int vmId) const
{
    const QJsonObject all = m_Config.json().value("vmFaults").toObject();
    // Switches under "*" hold for all VMs, and a VM's own entry overrides them key by key: with
    // stuckStopping true under "*" and false under "3", VM 3 still stops.
    QJsonObject faults = all.value("*").toObject();
    const QJsonObject own = all.value(QString::number(vmId)).toObject();
    for (auto it = own.begin(); it != own.end(); ++it) {
        faults[it.key()] = it.value();
    }
    return faults;
}

bool VmSimulator::identityMatches(const Vm& vm, const QJsonObject& request) const
{
    // Both uuids must match, in any letter case. A VM without a uuid matches nothing; otherwise a
    // request that leaves out vm_uuid would compare equal to it.
    return request.value("host_uuid").toString().compare(m_HostUuid, Qt::CaseInsensitive) == 0 &&
           request.value("vm_uuid").toString().compare(vm.uuid, Qt::CaseInsensitive) == 0 && !vm.uuid.isEmpty();
}

bool VmSimulator::hostGpuInUseFor(const Vm& vm) const
{
    // A VM that owns the GPU itself does not count as a conflict.
    return m_GpuInUseByHost || (m_GpuOwner >= 0 && m_GpuOwner != vm.id);
}

QByteArray VmSimulator::appListXml() const
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root status_code=\"200\">\n";
    xml += xmlElement("HostUuid", m_HostUuid);
    xml += xmlElement("VmStopIdentitySupported", flag(m_StopIdentitySupported));
    xml += "\n";
    // The host's other applications come along, as in a real list; readers skip them.
    const QJsonArray apps = m_Config.json().value("apps").toArray();
    for (const QJsonValue& value : apps) {
        const QJsonObject app = value.toObject();
        // VMs are listed from the simulator's own state below, so configured entries of that type
        // would show up as well.
        if (app.value("AppType").toString() == QLatin1String("vm")) {
            continue;
        }
        xml += "<App>" + xmlElement("AppTitle", app.value("AppTitle").toString()) +
               xmlElement("ID", QString::number(app.value("ID").toInt()));
        if (app.contains("AppType")) {
            xml += xmlElement("AppType", app.value("AppType").toString());
        }
        xml += "</App>\n";
    }
    for (const Vm& vm : m_Vms) {
        // With the fault switch on, the GPU state is reported as unknown until the first accepted
        // start of this VM sets startRequested.
        const bool gpuStateKnown = vm.gpuStateKnown &&
                                   (vm.startRequested || !faultsFor(vm.id).value("gpuStateUnknownUntilStart").toBool());
        xml += "<App>";
        xml += xmlElement("AppTitle", vm.name);
        xml += xmlElement("ID", QString::number(vm.appId));
        xml += xmlElement("AppType", "vm");
        xml += xmlElement("VmId", QString::number(vm.id));
        xml += xmlElement("VmUuid", vm.uuid);
        xml += xmlElement("VmStatus", vm.status);
        xml += xmlElement("GpuMode", vm.gpuMode);
        xml += xmlElement("ProxyHttpPort", QString::number(vm.proxyHttpPort));
        xml += xmlElement("ProxyHttpsPort", QString::number(vm.proxyHttpsPort));
        xml += xmlElement("VmStartError", vm.startError);
        xml += xmlElement("HostGpuInUse", flag(hostGpuInUseFor(vm)));
        xml += xmlElement("VmGpuAttached", flag(vm.gpuAttached));
        xml += xmlElement("GuestDetected", flag(vm.guestDetected));
        xml += xmlElement("VmGpuStateKnown", flag(gpuStateKnown));
        xml += xmlElement("ProxyReady", flag(vm.proxyReady));
        xml += xmlElement("HostGpuAvailable", flag(m_HostGpuAvailable));
        xml += "</App>\n";
    }
    xml += "</root>\n";
    return xml;
}

VmSimulator::Answer VmSimulator::preflight(int vmId)
{
    // Only asks and changes nothing. An unknown VM is a 404, while a refusal is a 200 whose body
    // has status false.
    Vm* vm = find(vmId);
    if (vm == nullptr) {
        return { 404, refused("error", "Unknown VM") };
    }
    const QJsonObject faults = faultsFor(vmId);
    if (faults.value("preflightRefused").isObject()) {
        return { 200, configuredRefusal(faults.value("preflightRefused").toObject()) };
    }
    if (!m_HostGpuAvailable) {
        return { 200, refused("message", "No physical GPU is available on this host.", "Start Gaming/Bare Metal mode.") };
    }
    // Tested apart from use by the host so that the answer can name the VM to stop: with VM 2 as
    // owner, a request for VM 3 is told to stop VM 2.
    if (m_GpuOwner >= 0 && m_GpuOwner != vmId) {
        return { 200, refused("message", QStringLiteral("The GPU is assigned to VM %1.").arg(m_GpuOwner),
                              QStringLiteral("Stop VM %1, then prepare this VM again.").arg(m_GpuOwner)) };
    }
    if (m_GpuInUseByHost) {
        return { 200, refused("error", "The GPU is in use by host applications.", "Close the host's GPU applications.") };
    }
    // The host reports the identity it has; the client compares it with the one it asked for.
    return { 200, QJsonObject {
                      { "status", true },
                      { "protocol", faults.value("preflightProtocol").toInt(1) },
                      { "vm_id", vm->id },
                      { "vm_uuid", vm->uuid },
                      { "host_uuid", m_HostUuid },
                      { "already_assigned", m_GpuOwner == vmId },
                      { "requires_vm_restart", vm->status == QLatin1String("running") && m_GpuOwner != vmId },
                  } };
}

VmSimulator::Answer VmSimulator::start(int vmId, const QJsonObject& request)
{
    Vm* vm = find(vmId);
    if (vm == nullptr) {
        return { 404, refused("error", "Unknown VM") };
    }
    const QJsonObject faults = faultsFor(vmId);
    // The identity is checked before the fault switches, so a request with a stale uuid gets the
    // mismatch even when startRefused is set.
    if (!identityMatches(*vm, request)) {
        return { 200, refused("error", "VM identity mismatch", "Refresh the VM list.") };
    }
    if (faults.value("startRefused").isObject()) {
        return { 200, configuredRefusal(faults.value("startRefused").toObject()) };
    }
    const bool withGpu = request.value("gpu").toBool();
    if (withGpu && !m_HostGpuAvailable) {
        return { 200, refused("error", "No physical GPU is available on this host.") };
    }
    if (withGpu && hostGpuInUseFor(*vm)) {
        return { 200, refused("error", "The GPU is in use elsewhere.", "Stop the VM or application that holds it.") };
    }
    // Built before the switches below may replace the uuid, so the answer carries the old one and
    // the change shows up in the next list.
    const QJsonObject accepted { { "status", true }, { "vm_id", vm->id }, { "vm_uuid", vm->uuid },
                                { "message", "VM start requested" } };
    const bool running = vm->status == QLatin1String("running");
    // A running VM has nothing to do if no GPU is wanted or it already owns it; its state and
    // timers stay untouched.
    if (running && (!withGpu || m_GpuOwner == vmId)) {
        return { 200, accepted };
    }
    if (running && !request.value("allow_vm_restart").toBool()) {
        return { 200, refused("error", "The running VM must restart to attach the GPU.", "Allow the VM restart and try again.") };
    }

    vm->startRequested = true;
    vm->status = QStringLiteral("starting");
    vm->startError.clear();
    vm->gpuAttached = vm->guestDetected = vm->proxyReady = false;
    vm->startedAtMs = m_SimulatedMs;
    vm->startedWithGpu = withGpu;
    // Cancels a stop under way; otherwise advance would later mark the restarted VM as stopped.
    vm->stoppingAtMs = -1;
    // Ownership is taken at once, long before gpuAttached turns true, so a second VM cannot claim
    // the GPU in between.
    if (withGpu) {
        m_GpuOwner = vmId;
    }
    // The request is still answered as accepted; the failure shows only in the VM's status and
    // error text. The timer is cleared so that advance does not boot the VM after all, and the GPU
    // is given back.
    if (faults.value("startError").isString()) {
        vm->status = QStringLiteral("error");
        vm->startError = faults.value("startError").toString();
        vm->startedAtMs = -1;
        if (m_GpuOwner == vmId) {
            m_GpuOwner = -1;
        }
    }
    // From here on, requests with the uuid the client knew fail the identity check.
    if (faults.value("replaceUuidOnStart").toBool()) {
        vm->uuid = freshUuid();
    }
    if (faults.value("hostUuidChangeOnStart").toBool()) {
        m_HostUuid = freshUuid();
    }
    // The start has taken effect even when the switch asks for the connection to be dropped, so
    // the client has to learn the outcome from the list.
    return { 200, accepted, faults.value("dropConnectionOnStart").toBool() };
}

VmSimulator::Answer VmSimulator::stop(int vmId, bool force, const QJsonObject& request)
{
    Vm* vm = find(vmId);
    if (vm == nullptr) {
        return { 404, refused("error", "Unknown VM") };
    }
    const QJsonObject faults = faultsFor(vmId);
    if (!identityMatches(*vm, request)) {
        return { 200, refused("error", "VM identity mismatch") };
    }
    if (faults.value("stopRefused").isObject()) {
        return { 200, configuredRefusal(faults.value("stopRefused").toObject()) };
    }
    const QJsonObject accepted { { "status", true }, { "vm_id", vm->id }, { "vm_uuid", vm->uuid },
                                 { "message", force ? "Force stop requested" : "Stop requested" } };
    // Stopping a stopped VM succeeds without starting a countdown.
    if (vm->status == QLatin1String("stopped")) {
        return { 200, accepted };
    }
    // A forced stop may cut short a graceful one already under way.
    if (vm->stoppingAtMs < 0 || (force && !vm->forceStop)) {
        // A graceful stop at 0 would end at 10000 ms; forced at 3000, it ends at 4000 with the
        // default times. Repeating the same kind of stop does not restart the countdown.
        vm->stoppingAtMs = m_SimulatedMs;
        vm->forceStop = force;
    }
    vm->status = QStringLiteral("stopping");
    // Ends a start under way, so that advance cannot set the VM back to running. gpuAttached is
    // left alone here and falls when the stop completes.
    vm->startedAtMs = -1;
    vm->guestDetected = vm->proxyReady = false;
    return { 200, accepted, faults.value("dropConnectionOnStop").toBool() };
}

/*
 * Saves one application entry to the settings, reads it back and compares entries. The caller must
 * first place the settings on the entry's own group or array index. The start error, GPU and guest
 * states and proxy ports are not saved, so a loaded entry has their defaults and can differ from
 * the live entry it was saved from.
 */
#include "nvapp.h"

#include "service/corvantisapihelpers.h"

// These keys are the stored format: after a rename, entries saved under the old key load with the
// default value.
#define SER_APPNAME "name"
#define SER_APPID "id"
#define SER_APPHDR "hdr"
#define SER_APPCOLLECTOR "appcollector"
#define SER_HIDDEN "hidden"
#define SER_DIRECTLAUNCH "directlaunch"
#define SER_APPTYPE "apptype"
#define SER_VMID "vmid"
#define SER_VMSTATUS "vmstatus"
#define SER_VMUUID "vmuuid"
#define SER_GPUMODE "gpumode"

NvApp::NvApp(QSettings& settings)
{
    // Lists saved before their texts were bounded may hold longer ones, as host names may.
    name = CorvantisApiHelpers::keptText(settings.value(SER_APPNAME).toString());
    id = settings.value(SER_APPID).toInt();
    hdrSupported = settings.value(SER_APPHDR).toBool();
    isAppCollectorGame = settings.value(SER_APPCOLLECTOR).toBool();
    hidden = settings.value(SER_HIDDEN).toBool();
    directLaunch = settings.value(SER_DIRECTLAUNCH).toBool();
    appType = CorvantisApiHelpers::keptText(settings.value(SER_APPTYPE).toString());
    // Without the explicit -1 a missing key would read as 0 and look like a real id.
    vmId = settings.value(SER_VMID, -1).toInt();
    vmStatus = CorvantisApiHelpers::keptText(settings.value(SER_VMSTATUS).toString());
    // Kept so that the display choices of a virtual machine follow its host to a new id after a restart.
    vmUuid = CorvantisApiHelpers::keptText(settings.value(SER_VMUUID).toString());
    gpuMode = CorvantisApiHelpers::keptText(settings.value(SER_GPUMODE).toString());
}

// Writes the same keys that the constructor reads; a new stored field has to be added to both.
void NvApp::serialize(QSettings& settings) const
{
    settings.setValue(SER_APPNAME, name);
    settings.setValue(SER_APPID, id);
    settings.setValue(SER_APPHDR, hdrSupported);
    settings.setValue(SER_APPCOLLECTOR, isAppCollectorGame);
    settings.setValue(SER_HIDDEN, hidden);
    settings.setValue(SER_DIRECTLAUNCH, directLaunch);
    settings.setValue(SER_APPTYPE, appType);
    settings.setValue(SER_VMID, vmId);
    settings.setValue(SER_VMSTATUS, vmStatus);
    settings.setValue(SER_VMUUID, vmUuid);
    settings.setValue(SER_GPUMODE, gpuMode);
}

// Covers the unsaved live fields too. NvComputer::updateAppList relies on this to notice a new
// list, so a changed proxy port alone is enough, and a field left out here could change unnoticed.
bool NvApp::operator==(const NvApp& other) const
{
    return id == other.id &&
           name == other.name &&
           hdrSupported == other.hdrSupported &&
           isAppCollectorGame == other.isAppCollectorGame &&
           hidden == other.hidden &&
           directLaunch == other.directLaunch &&
           appType == other.appType &&
           vmId == other.vmId &&
           vmStatus == other.vmStatus &&
           vmUuid == other.vmUuid &&
           vmStartError == other.vmStartError &&
           vmGpuStateKnown == other.vmGpuStateKnown &&
           vmGpuAttached == other.vmGpuAttached &&
           hostGpuAvailable == other.hostGpuAvailable &&
           hostGpuInUse == other.hostGpuInUse &&
           guestDetected == other.guestDetected &&
           proxyReady == other.proxyReady &&
           gpuMode == other.gpuMode &&
           proxyHttpsPort == other.proxyHttpsPort &&
           proxyHttpPort == other.proxyHttpPort;
}

bool NvApp::operator!=(const NvApp& other) const
{
    return !operator==(other);
}

/*
 * Forwards each probe to the free function of the same name, passing the held connection.
 */
#include "settings/builder/HidDeviceProbeProvider.h"

#include "device/access/HidDeviceProbes.h"

int HidDeviceProbeProvider::ProbeHidDeviceState()
{
    return ::ProbeHidDeviceState(m_connection);
}

int HidDeviceProbeProvider::ProbeHidDeviceMode()
{
    return ::ProbeHidDeviceMode(m_connection);
}

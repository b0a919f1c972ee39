#pragma once
// Test helpers: fill every field of a DeviceProfile with a distinct value and
// list the fields in which two records differ.
#include <string>
#include <vector>

#include "device/model/DeviceProfile.h"

// Every int gets base + its position, every string a text naming field and base.
void FillDistinct(DeviceProfile& profile, int base);

// Names of the fields that differ ("Values[12]", "Firmware.Build", "SpeedDial[2]", ...).
std::vector<std::string> DifferingFields(const DeviceProfile& a, const DeviceProfile& b);

// A fast whole-record equality for loops over many product codes.
bool SameProfile(const DeviceProfile& a, const DeviceProfile& b);

std::string JoinNames(const std::vector<std::string>& names);

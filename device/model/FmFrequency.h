#pragma once
// FM frequency limits of the six FM regions (Values[34] of a DeviceProfile),
// in units of 10 kHz.

constexpr int FM_REGION_COUNT = 6;

struct FmRegionLimits
{
    int Lowest[FM_REGION_COUNT];
    int Highest[FM_REGION_COUNT];
    int Step[FM_REGION_COUNT];
};

// Worldwide, Americas, Asia, Australia, Europe, Japan.
extern const FmRegionLimits kFmRegionLimits;

// A region index from a device or a file that is outside 0..5 reads as region 0.
int ValidFmRegion(int region);

// 0 valid; 1 outside the region's band; 2 inside but off its raster, which is
// anchored at the region's lowest frequency.
int CheckFmFrequency(int region, int frequency);

/*
 * Validates FM frequencies against per-region band limits and a step raster, mapping a bad region
 * index to region 0.
 */
#include "device/model/FmFrequency.h"

const FmRegionLimits kFmRegionLimits = {
    {7600, 8750, 8750, 8750, 8750, 7600},
    {10800, 10790, 10800, 10790, 10800, 9500},
    {10, 20, 10, 20, 10, 10},
};

int ValidFmRegion(int region)
{
    return region >= 0 && region < FM_REGION_COUNT ? region : 0;
}

int CheckFmFrequency(int region, int frequency)
{
    const int r = ValidFmRegion(region);
    const int lowest = kFmRegionLimits.Lowest[r];
    const int step = kFmRegionLimits.Step[r];
    if (frequency < lowest || frequency > kFmRegionLimits.Highest[r])
        return 1;
    // Region 1 has lowest 8750 and step 20, so 8770 passes and 8760 returns 2.
    if (frequency % step != lowest % step)
        return 2;
    return 0;
}

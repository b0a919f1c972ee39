#pragma once
// How each model takes its speed-dial numbers and FM presets: which channel,
// which blocks, which check first. The lists are tested in the order the
// routes are declared; no product code is in two lists of one table.

// Speed-dial write-back.
enum class SpeedDialRoute {
    // Blocks 'Z' '[' '\' on the primary handle after checking both
    // interfaces' versions; an empty number goes out with count 0.
    BlocksZTwoInterfaces,
    // Blocks 'Z' '[' '\' after checking the primary interface's version; an
    // empty number goes out with count 1.
    BlocksZ,
    // The device's mode is asked first (it must be 0), then blocks '7' '8' '9'.
    QueryModeThenBlocks7,
    // Blocks '7' '8' '9' without a check.
    Blocks7,
    // Keys 0x2280..0x2282 of the persistent store through the DFU library.
    PersistentStore,
};

SpeedDialRoute SpeedDialRouteOf(int productCode);

// FM presets write-back.
enum class FmRoute {
    // Block 0x15 (15 words, magic 0x66E9) on the secondary handle after
    // checking both interfaces' versions.
    Block15Secondary,
    // Block 0x15 (15 words) on the primary handle after checking its version;
    // some models commit it afterwards.
    Block15,
    // The device's mode is asked first for some models, then block 'D' (15 words).
    BlockD,
    // Block 0x15 in the 11-word form, then its commit.
    Block15ElevenWords,
    // Key 0x029F of the persistent store through the DFU library.
    PersistentStore,
};

FmRoute FmRouteOf(int productCode);

// Whether the version check of a write-back compares the primary interface
// with the first module's version (else with the firmware version).
bool SpeedDialChecksModule1Version(int productCode);
bool FmChecksModule1Version(int productCode);
// Whether the FM block goes out with FM_MAGIC_DEFAULT (0x56E9, else
// FM_MAGIC_ALTERNATE 0x66E9) and is committed after the 15-word write.
bool FmSendsDefaultMagicAndCommits(int productCode);
// Whether a mode query comes before block 'D'.
bool FmQueriesModeFirst(int productCode);
// Whether the persistent store takes an FM block on this model.
bool FmHasPersistentStoreBlock(int productCode);

// The models the FM presets page serves, and those with six presets.
bool IsFmProductCode(int productCode);
bool HasSixFmPresets(int productCode);

#pragma once
// Per-model facts of a running firmware job: how the job watcher estimates its
// progress (the family of the update procedure and the tick lengths of its
// phases), how the device's return is probed, and which result box follows a
// successful update.

// The families whose stage rules differ (each product code is in at most one).
enum class WatchFamily : unsigned char {
    InterfacePackage, // package workers over one or two HID interfaces
    NoHoldKey, // HID workers that never ask to hold a key; their end counts as the library's
    HoldKeyAtEnd, // the build-numbered models that ask to hold a key once the transfer is done
    HoldOneOrTwoKeys, // update-mode models that may ask to hold one key or two, in and after the transfer
    HoldOneKey, // camera drive and HID package models that may ask to hold one key, in and after the transfer
    DualModule, // the dual-module device with its external tool
    DfuLibrary, // every other code: the DFU library
};

WatchFamily WatchFamilyOf(int productCode);
// The first five families: updated by a vendor-HID worker other than the dual-module one.
bool IsHidWorkerFamily(WatchFamily family);

// Watcher ticks of a job's start, transfer and end phases.
struct PhaseLengths
{
    int Start;
    int Transfer;
    int End;
};
PhaseLengths PhaseLengthsOf(int productCode);

// The modal box after a successful update; Kind None: no box.
enum class ResultBoxKind : unsigned char { None, PairAgain, PowerCycle, CameraReconnect };
struct ResultBox
{
    ResultBoxKind Kind;
    int IconKind;
    int Width;
    int Height;
};
ResultBox ResultBoxOf(int productCode);

// The two-module model: its estimate runs over two DFU passes.
constexpr int TWO_PASS_DFU_PRODUCT = 0x5310;

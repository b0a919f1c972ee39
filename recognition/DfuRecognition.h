#pragma once
// Recognition over the DFU library: enumerates the library's USB devices, keeps
// the maker's devices of the accepted product ids, connects to each over BCCMD,
// reads identity, version and settings from persistent-store keys (writing a
// saved profile back first), applies the production-batch corrections and fills
// the main profile; then compares the devices the library found with those the
// system lists. Synchronous; every library call returns within the library's
// own time-outs.
#include "platform/afx/CString.h"
#include "platform/dfu/DFUTransportCOM.h"
#include "recognition/RecognitionContext.h"

#include <vector>

class DfuRecognition
{
public:
    explicit DfuRecognition(RecognitionContext& context);

    // The product ids that count as the maker's DFU-library devices (the six of
    // DFU_USB_PIDS unless a test widens them to reach other models' rows).
    void SetAcceptedProductIds(const std::vector<int>& ids) { acceptedIds_ = ids; }

    // Runs the device loop between the library's init and deinit; returns the
    // recognition result (2 when nothing usable was found).
    int Run();
    // The USB consistency check, for results 0 and 1; any other result is returned unchanged.
    int CheckUsbConsistency(int result) const;

    // Counts of the run, for the check and for tests.
    int ProbedPidCount() const { return probedPidCount_; }
    int DfuDeviceCount() const { return dfuDeviceCount_; }
    int ConnectedCount() const { return connectedCount_; }
    int FailedCount() const { return failedCount_; }

private:
    // Values read from one device; the first group resets for each device, the
    // second keeps the previous device's values until read again.
    struct DeviceValues
    {
        int VersionTimesTen = 0;
        int Type = 0;
        int Build = 0;
        DeviceProfile Settings; // the twelve general settings, FM slots, speed dials
        int ProductCode = 0;
        CString Name;
        CString AddressText;
        int Major = 0;
        int Minor = 0;
    };
    enum class Next { Fill, SkipFill, EndLoop };

    int ExpectedInterfaces() const;
    int ProbeAcceptedPids();
    bool IsAccepted(int productId) const;
    int ProbedIdAt(int position) const;
    Next RecognizeConnected(int& result);
    Next RecognizeUnconnected(int& result);
    void ResetDeviceSettings();
    void Fill();

    bool ReadKey(int key, unsigned char* buffer, int length);
    bool WriteKey(int key, const unsigned char* buffer, int length);
    bool WriteWords(int key, const unsigned short* words, int count, int length);
    bool FindCameraMarker();
    void ReadAddress(CString& lap);
    void ReadName(bool codeRead);
    void ReadVersion();
    void WriteBackSavedProfile();
    void ReadBackSettings();
    void ReadFeatureBits(const std::vector<int>& bits, int sidetoneDefault = 0);
    void ReadSpeedDials();
    void ReadAndRepairFm();
    void ReadOlderSettingWords();
    void ReadRadioValues();
    void CorrectEarlierBatch();
    void WriteSpeedDials(const DeviceProfile& saved);
    void WriteFm(const DeviceProfile& saved);
    void WriteFeatureWord(const DeviceProfile& saved);
    void Provision();

    RecognitionContext& context_;
    std::vector<int> acceptedIds_;
    DFUTransportCOM transport_;
    int probedIds_[2] = {0, 0};
    int probedPidCount_ = 0;
    int dfuDeviceCount_ = 0;
    int connectedCount_ = 0;
    int failedCount_ = 0;
    int pairMismatch_ = 0;
    int nameIdentified_ = 1;
    DeviceValues device_;
};

#pragma once
// The model table: one row per product code with every per-model fact that
// more than one part of the program asks about. Ask by name:
// Model(code).Picture, Model(code).TwoInterface(). A code without a row gets
// the empty row (no names, the unknown-model picture, no flags, no sub-pages).
#include "device/model/Condition.h"
#include "device/model/ModelCatalogue.h"

// Named flags of a row.
enum ModelFlag : unsigned {
    TWO_INTERFACE = 1u << 0, // two HID command interfaces (the 0x4210 group)
    MODULE1_VERSION = 1u << 1, // the header shows the first module's version
    THREE_PART_MODULES = 1u << 2, // both modules report three-part versions, shown with the third part even when 0
    CAMERA_ORDER_VERSION = 1u << 3, // the version is a four-part w.x.y.z in camera order
    HEADER_MODEL_NAME = 1u << 4, // the header shows the catalogue name, not the device's
    PICTURE_BY_VARIANT = 1u << 5, // the picture depends on the device variant byte
    NO_SETTINGS = 1u << 6, // no settings steps at all
    SPEED_DIAL_FIRST = 1u << 7, // the first settings step is SPEED DIAL
    // has an update route of its own (a worker thread, or the inline switch
    // before the DFU library) rather than the DFU library's; the update's
    // routing table is what the program asks
    UPDATE_WORKER = 1u << 8,
    ALTERNATE_VERSION_KEY = 1u << 9, // the version is kept in the alternate version key too
    MICROPHONE_BOOSTING = 1u << 10, // the Basic sub-page has a Microphone Boosting pair
    INLINE_UPDATE_SWITCH = 1u << 11, // switched to update mode inline; its update-mode id is its own code + 1
    // The server's fourth version number is the firmware's build; the update is
    // long and ends on a held key.
    FOURTH_NUMBER_IS_BUILD = 1u << 12,
    CLASSIC_SETTINGS_ROWS = 1u << 13, // the settings list shows the classic headset rows of word 0
    REFRESH_ON_HELP_WITHOUT_BOX = 1u << 14, // a help click that opens no box still refreshes the settings page
    // The basic settings block (block 4) holds five words; the application side
    // of the update is told of both main images before the loader starts.
    FIVE_WORD_BASIC_BLOCK = 1u << 15,
    // A unit of an earlier production batch gets the earlier-batch radio table
    // written when recognised.
    EARLIER_BATCH_RADIO_TABLE = 1u << 16,
    // Of the classic BlueCore headsets, those whose Sidetone setting comes with firmware 5.0.
    SIDETONE_FROM_5_0 = 1u << 17,
    SKIPS_WATCH_TICKS = 1u << 18, // the update watcher leaves a few ticks uncounted (the camera's slow start)
    NO_DFU_HOLD_BOX = 1u << 19, // the DFU update opens no box asking to hold a key
    // A device in firmware-management mode that cannot be connected is taken as
    // this model (its own USB id less the mode bit), not as the target model.
    KEEPS_OWN_CODE_IN_MANAGEMENT_MODE = 1u << 20,
};

// The key the device's hold notice names, and the pair of the two-key notice.
enum class HoldKey : unsigned char { Phone, Center, Minus, L, Pairing };
enum class HoldKeyPair : unsigned char { JogDialPhone, PlusMinus, CenterPlus, LR, PttPairing };

// Which setting groups the change test compares (the differ's layouts).
enum class SettingsLayout : unsigned char {
    None,
    FeatureBasicVoxFm6,
    FeatureVox,
    BasicFm,
    Basic,
    Radio,
    FeatureSmartVolumeVox,
    FeatureSmartVolumeVoxFm,
    FeatureVoxBasicSmartVolumeFm,
    FeatureBasic,
    FeatureBasicFm,
    FeatureVoxFm,
    FeatureSmartVolumeVoxFrom1_1Fm,
    FeatureVoxFrom1_1Fm,
    FeatureBasicFrom1_4Fm,
    FeatureBasicFrom2_6Fm,
    FeatureCameraFm,
    FeatureAutoStartRecordingFm,
    FeatureFm,
    Feature,
};

// Which family's factory-defaults table holds the model's rows.
enum class DefaultsFamily : unsigned char { None, ClassicHeadset, BasicWord, Feature, Compact };

struct SubPageList
{
    int Count;
    int Kinds[MAX_SUB_PAGES];
};

// The model's DEVICE SETTING sub-pages: IfHolds when the condition holds, else Otherwise.
struct SubPageRule
{
    Condition When;
    SubPageList IfHolds;
    SubPageList Otherwise;
};

constexpr int PICTURE_UNKNOWN_MODEL = 186;
constexpr int PICTURE_BY_VARIANT_ID = 0; // the picture comes from the variant byte

struct ModelRow
{
    int Code;
    const wchar_t* DisplayName; // nullptr: not in the catalogue
    const wchar_t* InternalId; // nullptr: the same as the display name
    int Picture; // bitmap resource id of the header picture
    unsigned Flags; // ModelFlag bits
    HoldKey HoldButton;
    HoldKeyPair HoldButtons;
    int SuccessorOf; // the target code this code also answers to; 0 none
    Condition SettingsOpen; // the settings steps are open when this holds
    SubPageRule SubPages;
    SettingsLayout Settings;
    DefaultsFamily Defaults;

    bool InCatalogue() const { return DisplayName != nullptr; }
    bool TwoInterface() const { return (Flags & TWO_INTERFACE) != 0; }
    bool ShowsModule1Version() const { return (Flags & MODULE1_VERSION) != 0; }
    bool ThreePartModules() const { return (Flags & THREE_PART_MODULES) != 0; }
    bool CameraOrderVersion() const { return (Flags & CAMERA_ORDER_VERSION) != 0; }
    bool HeaderShowsModelName() const { return (Flags & HEADER_MODEL_NAME) != 0; }
    bool PictureByVariant() const { return (Flags & PICTURE_BY_VARIANT) != 0; }
    bool NoSettings() const { return (Flags & NO_SETTINGS) != 0; }
    bool SpeedDialFirst() const { return (Flags & SPEED_DIAL_FIRST) != 0; }
    bool UsesUpdateWorker() const { return (Flags & UPDATE_WORKER) != 0; }
    bool HasAlternateVersionKey() const { return (Flags & ALTERNATE_VERSION_KEY) != 0; }
    bool HasMicrophoneBoosting() const { return (Flags & MICROPHONE_BOOSTING) != 0; }
    bool SwitchesToUpdateInline() const { return (Flags & INLINE_UPDATE_SWITCH) != 0; }
    bool FourthNumberIsBuild() const { return (Flags & FOURTH_NUMBER_IS_BUILD) != 0; }
    bool HasClassicSettingsRows() const { return (Flags & CLASSIC_SETTINGS_ROWS) != 0; }
    bool RefreshesOnHelpWithoutBox() const { return (Flags & REFRESH_ON_HELP_WITHOUT_BOX) != 0; }
    bool HasFiveWordBasicBlock() const { return (Flags & FIVE_WORD_BASIC_BLOCK) != 0; }
    bool NeedsEarlierBatchRadioTable() const { return (Flags & EARLIER_BATCH_RADIO_TABLE) != 0; }
    bool HasSidetoneFrom5_0() const { return (Flags & SIDETONE_FROM_5_0) != 0; }
    bool SkipsWatchTicks() const { return (Flags & SKIPS_WATCH_TICKS) != 0; }
    bool UpdatesWithoutHoldBox() const { return (Flags & NO_DFU_HOLD_BOX) != 0; }
    bool KeepsOwnCodeInManagementMode() const { return (Flags & KEEPS_OWN_CODE_IN_MANAGEMENT_MODE) != 0; }
    // The vendor-HID family: the same models, recognised and read over vendor HID.
    bool IsVendorHid() const { return UsesUpdateWorker(); }
};

// The row of a product code; the empty row (Code 0) when the table has none.
const ModelRow& Model(int productCode);

// Every row, in product-code order (for tests and sweeps).
struct ModelRows
{
    const ModelRow* Rows;
    int Count;
};
ModelRows AllModels();

// 1 when a device of productCode serves the target: the same code, or the code
// of a successor model that answers to the target's code.
int MatchesTargetProductCode(int targetProduct, int productCode);

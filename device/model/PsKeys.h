#pragma once
// Persistent-store keys of the DFU-library devices that the program reads and
// writes over BCCMD. Lengths are in bytes; 16-bit words are stored least
// significant byte first.

constexpr int PS_KEY_BD_ADDRESS = 0x0001; // 8: LAP high byte, LAP low word, UAP, NAP
constexpr int PS_KEY_BATCH_FIX_0017 = 0x0017; // 2: radio value of a production batch
constexpr int PS_KEY_BATCH_FIX_0021 = 0x0021;
constexpr int PS_KEY_BATCH_FIX_002D = 0x002D;
constexpr int PS_KEY_BATCH_TABLE = 0x0031; // 30, 38, 50 or 60: radio table
constexpr int PS_KEY_BATCH_FIX_01F6 = 0x01F6;
constexpr int PS_KEY_BATCH_FIX_0209 = 0x0209;
constexpr int PS_KEY_BATCH_FIX_0242 = 0x0242;
constexpr int PS_KEY_LMP_FEATURES = 0x00EF; // 8: LMP feature mask (EDR on or off)
constexpr int PS_KEY_DEVICE_NAME = 0x0108; // 256: 8-bit name, zero-terminated
constexpr int PS_KEY_FEATURE_WORD = 0x028E; // 4: feature word, then 0
constexpr int PS_KEY_VERSION_ALT = 0x0293; // 4: byte 0 = version x 10
constexpr int PS_KEY_SETTING_WORD_A = 0x0298; // 2: Intercom VOX (older firmware)
constexpr int PS_KEY_SETTING_WORD_B = 0x0299; // 2: VOX Phone (older firmware)
constexpr int PS_KEY_FM_BLOCK = 0x029F; // 30: FM block, 15 words
constexpr int PS_KEY_PRODUCT_CODE = 0x02A3; // 2
constexpr int PS_KEY_FIRMWARE_VERSION = 0x02A4; // 4: byte 0 version x 10, byte 2 build, byte 3 type
constexpr int PS_KEY_MODEL_VALUE_MS = 0x02AA; // 2: Audio Channel Timeout in ms
constexpr int PS_KEY_MODEL_VALUE_X1000 = PS_KEY_MODEL_VALUE_MS;
constexpr int PS_KEY_MODEL_VALUE = 0x02AC; // 2: Radio Transmit Gain
constexpr int PS_KEY_USB_IDENTITY = 0x02BD; // 6: 0x00FF, 0x0001, 0x0001
constexpr int PS_KEY_USB_VENDOR_ID = 0x02BE; // 2
constexpr int PS_KEY_USB_PRODUCT_ID = 0x02BF; // 2
constexpr int PS_KEY_USB_PRODUCT_NAME = 0x02C2; // 32: 16 UTF-16 units of the display name
constexpr int PS_KEY_USB_IDENTITY_2 = 0x02C7; // 6: as 0x02BD
constexpr int PS_KEY_USB_DFU_PRODUCT_ID = 0x02CB; // 2: product code with bit 15 set
constexpr int PS_KEY_USB_IDENTITY_3 = 0x02D4; // 6: as 0x02BD
constexpr int PS_KEY_SPEED_DIAL_1 = 0x2280; // 40: 20 units, one character each
constexpr int PS_KEY_SPEED_DIAL_2 = 0x2281;
constexpr int PS_KEY_SPEED_DIAL_3 = 0x2282;

constexpr int PS_SPEED_DIAL_BYTES = 40;
constexpr int PS_USB_PRODUCT_NAME_BYTES = 32;
// Every write starts from a cleared buffer of this size.
constexpr int PS_WRITE_BUFFER_BYTES = 512;
constexpr int PS_FM_BLOCK_WORDS = 15;
// The FM block's other first word: the persistent store's, and what the FM
// page sends to most models (FM_MAGIC_DEFAULT is the profile's).
constexpr int FM_MAGIC_ALTERNATE = 0x66E9;

// The two LMP feature masks of key 0x00EF.
constexpr unsigned char PS_EDR_MASK_ON[8] = {0xFF, 0xFE, 0x8F, 0xFE, 0x98, 0xFF, 0x59, 0x83};
constexpr unsigned char PS_EDR_MASK_OFF[8] = {0xFF, 0xFE, 0x8F, 0xF8, 0x18, 0x1E, 0x59, 0x83};

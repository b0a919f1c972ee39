#pragma once
// Report layouts, command bytes and status values of the vendor HID protocol.
// Requests: byte 0 report id 1, byte 1 command, byte 2 block/image id or first
// parameter, byte 3 word count or second parameter, data from byte 4.
// Replies: byte 2 status, then command-specific bytes (block replies: [3] block
// id, [4] count, words from byte 5). 16-bit words travel most significant byte first.

#include "device/model/HidBlockMap.h"
#include "platform/afx/AfxTypes.h"

constexpr int HID_REQUEST_SIZE = 1023;
constexpr int HID_REPLY_SIZE = 67;
constexpr int HID_SHORT_REPORT_SIZE = 65;
constexpr BYTE HID_REPORT_ID = 1;

// Most 16-bit words a report can carry after its header.
constexpr int HID_REQUEST_MAX_WORDS = 509; // (1023 - 4) / 2
constexpr int HID_REPLY_MAX_WORDS = (HID_REPLY_SIZE - 5) / 2; // 31
constexpr int HID_SHORT_REQUEST_MAX_WORDS = (HID_SHORT_REPORT_SIZE - 4) / 2; // 30
constexpr int HID_SHORT_REPLY_MAX_WORDS = (HID_SHORT_REPORT_SIZE - 5) / 2; // 30

constexpr BYTE HID_STATUS_OK = 0;
constexpr BYTE HID_STATUS_BUSY = 1;
// Put into the status byte before a read, so a read that delivers nothing counts as failure.
constexpr BYTE HID_STATUS_NONE = 0xFF;

constexpr int HID_USAGE_PAGE_VENDOR = 0xFF00;
constexpr int HID_USAGE_VENDOR = 1;

enum HidCommand : BYTE {
    HID_CMD_NULL = 0x00,
    HID_CMD_GET_VERSION = 0x01,
    HID_CMD_GET_BD_ADDRESS = 0x02,
    HID_CMD_READ_BLOCK = 0x03,
    HID_CMD_WRITE_BLOCK = 0x04,
    HID_CMD_BEGIN_IMAGE = 0x05,
    HID_CMD_IMAGE_DATA = 0x06,
    HID_CMD_END_IMAGE = 0x07,
    HID_CMD_RESET = 0x08,
    HID_CMD_UPDATE_DONE = 0x0A,
    HID_CMD_GET_READY = 0x0D,
    HID_CMD_SWITCH_TO_UPDATE = 0x0E,
    HID_CMD_IMAGE_DATA_LAST = 0x0E,
    HID_CMD_ENTER_LOADER_MODE = 0x0F,
    HID_CMD_PREPARE_BLOCK = 0x10,
    HID_CMD_COMMIT_BLOCK = 0x11,
    HID_CMD_QUERY_MODE = 0x12,
    HID_CMD_ENTER_UPDATE_MODE = 0x13,
    HID_CMD_CAMERA_STORAGE_MODE = 0x20,
    HID_CMD_CAMERA_STORAGE_EXIT = 0x21,
    HID_CMD_CAMERA_STORAGE_STATE = 0x22,
    HID_CMD_DUAL_OPEN = 0x30,
    HID_CMD_DUAL_IDENTIFY = 0x32,
    HID_CMD_DUAL_CAN_BEGIN = 0x33,
    HID_CMD_DUAL_CAN_END = 0x34,
    HID_CMD_AFTER_SECOND_LOADER = 0x47,
    HID_CMD_ENTER_BOOTLOADER = 0x50,
    HID_CMD_AFTER_LOADER_IMAGE = 0x52,
    HID_CMD_AFTER_LOADER_RESET = 0x53,
    HID_CMD_SET_VOICE_PROMPT = 0x59,
    HID_CMD_CHECK_BLOCK_CRC = 0x5A,
    HID_CMD_CHECK_IMAGE_CRC = 0x5B,
    // A loader's greeting is the null command; its hand-back to the application the prepare command.
    HID_CMD_LOADER_HELLO = HID_CMD_NULL,
    HID_CMD_LOADER_DONE = HID_CMD_PREPARE_BLOCK,
};

// The standard channel's reports, and the loader channel's (same layout, 65 bytes each way).
typedef BYTE HidRequestReport[HID_REQUEST_SIZE];
typedef BYTE HidReplyReport[HID_REPLY_SIZE];
typedef BYTE HidShortReport[HID_SHORT_REPORT_SIZE];

// Identity blocks named by recognition and the probes (the settings blocks are
// in device/model/HidBlockMap.h).
constexpr BYTE HID_BLOCK_VARIANT = 0x05;
constexpr BYTE HID_BLOCK_HARDWARE_VERSION = 0x06;
// The name: block 0x1D on most models, 0x3C on those that answer there.
constexpr BYTE HID_BLOCK_NAME_USUAL = 0x1D;
constexpr BYTE HID_BLOCK_NAME = 0x3C;

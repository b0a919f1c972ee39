#pragma once
// A fault that an emulated vendor-HID device applies to the requests it receives.
// Faults wait in a queue; the first one whose command matches a request is applied
// and counts down its repetitions.
//
//   device->InjectFault(HidFault::Busy(2));                         // next request: two busy replies, then the answer
//   device->InjectFault(HidFault::Status(2).ForCommand(0x03));      // next block read fails with status 2
//   device->InjectFault(HidFault::NoReply().Repeat(3));             // three requests get no reply at all

#include <cstdint>

enum class HidFaultKind {
    Busy, // Value busy replies (status 1) before the real answer
    Status, // the answer carries status Value; the request has no effect
    NoReply, // nothing is answered; the request has no effect
    LateReply, // the answer comes Value milliseconds late
    ShortReply, // only the first Value bytes of the answer are sent
    WrongCount, // the answer's word-count byte (byte 4) says Value
    Unplug, // the device is pulled out on receiving the request, without answering
};

struct HidFault
{
    HidFaultKind Kind = HidFaultKind::NoReply;
    int Value = 0;
    int Command = -1; // -1: any command
    int Times = 1;

    static HidFault Busy(int replies) { return {HidFaultKind::Busy, replies}; }
    static HidFault Status(int status) { return {HidFaultKind::Status, status}; }
    static HidFault NoReply() { return {HidFaultKind::NoReply, 0}; }
    static HidFault LateReply(int delayMs) { return {HidFaultKind::LateReply, delayMs}; }
    static HidFault ShortReply(int bytes) { return {HidFaultKind::ShortReply, bytes}; }
    static HidFault WrongCount(int count) { return {HidFaultKind::WrongCount, count}; }
    static HidFault UnplugOnRequest() { return {HidFaultKind::Unplug, 0}; }

    HidFault& ForCommand(int command)
    {
        Command = command;
        return *this;
    }
    HidFault& Repeat(int times)
    {
        Times = times;
        return *this;
    }
};

#pragma once
// Production batches told apart by the low 24 bits (the LAP) of a device's
// Bluetooth address, and the radio persistent-store values that the DFU-library
// path writes into a unit of a later batch, and the table it writes into a unit
// of an earlier one.
#include "platform/afx/CString.h"

class DFUTransportCOM;

// The LAP text read as the devices' tests read it: its first six characters as
// a hexadecimal number, up to the first character that is not a hex digit.
long ParseLapText(const CString& lap);

// 1 when targetProduct has a later-batch threshold and the LAP lies above it.
int IsLaterProductionBatch(const CString& lap, int targetProduct);
// 1 for target 0x5060 and a LAP within 3323F1..333584.
int MatchesAddressBatch5060(const CString& lap, int targetProduct);
// 1 for target 0x4210 and a LAP within 333D55..334B7D or 2E9057..2E90BA.
int MatchesAddressBatch4210(const CString& lap, int targetProduct);

// Writes the later-batch radio keys of targetProduct's group, in column order,
// each from its own cleared buffer; a code of no group writes nothing. Returns
// the number of keys written.
int WriteLaterBatchCorrections(DFUTransportCOM& transport, int targetProduct);
// Writes the earlier-batch radio table to key 0x0031 (60 bytes).
void WriteEarlierBatchTable(DFUTransportCOM& transport);

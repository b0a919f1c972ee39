#pragma once
// DFU images for tests and the demo: the model identity text at byte 16,
// padded with spaces, image bytes after it, and the standard DFU 1.1 file
// suffix (device, product and vendor ids, "UFD", length 16, CRC-32).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// identity as "<internal id>#<code>"; length is the size before the suffix
// (at least 48); productId goes into the suffix.
std::vector<uint8_t> BuildDfuImage(const std::string& identity, size_t length, unsigned seed, int productId);

// Appends a valid DFU suffix to bytes.
void AppendDfuSuffix(std::vector<uint8_t>& bytes, int productId);

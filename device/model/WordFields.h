#pragma once
// The bit-field encodings that the setting accessors use inside a 16-bit
// device word held in an int. Setters touch only the bits they name.

namespace word_fields {

inline unsigned Bits(int word)
{
    return static_cast<unsigned>(word);
}

inline int ReadField(int word, int shift, int width)
{
    return static_cast<int>((Bits(word) >> shift) & ((1u << width) - 1u));
}

inline void WriteField(int& word, int shift, int width, int value)
{
    const unsigned mask = ((1u << width) - 1u) << shift;
    word = static_cast<int>((Bits(word) & ~mask) | ((static_cast<unsigned>(value) << shift) & mask));
}

inline bool TestBit(int word, int bit)
{
    return ((Bits(word) >> bit) & 1u) != 0;
}

inline void WriteBit(int& word, int bit, bool on)
{
    WriteField(word, bit, 1, on ? 1 : 0);
}

// Single bit: 1 when set; the setter clears for 0 and sets for anything else.
inline int GetFlag(int word, int bit)
{
    return TestBit(word, bit) ? 1 : 0;
}

inline void SetFlag(int& word, int bit, int value)
{
    WriteBit(word, bit, value != 0);
}

// Number field: values above `highest` read as `substitute`; the setter writes
// only values within [lowest, highest].
inline int GetNumber(int word, int shift, int width, int highest, int substitute)
{
    const int value = ReadField(word, shift, width);
    return value <= highest ? value : substitute;
}

inline void SetNumber(int& word, int shift, int width, int lowest, int highest, int value)
{
    if (value >= lowest && value <= highest)
        WriteField(word, shift, width, value);
}

// Three-way pair (bits a < b): 1 = a alone, 2 = b alone, 0 = none or both.
inline int GetThreeWay(int word, int a, int b)
{
    const bool hasA = TestBit(word, a);
    const bool hasB = TestBit(word, b);
    if (hasA && !hasB)
        return 1;
    if (hasB && !hasA)
        return 2;
    return 0;
}

inline void SetThreeWay(int& word, int a, int b, int value)
{
    if (value < 0 || value > 2)
        return;
    WriteBit(word, a, value == 1);
    WriteBit(word, b, value == 2);
}

constexpr int NO_GUARD_BIT = -1;

// Equalizer code: 1..3 in bits a (low) and b (high) with c and the guard d
// clear, 4 for c alone, 0 for every other pattern.
inline int GetEqualizer(int word, int a, int b, int c, int d)
{
    const int number = (TestBit(word, a) ? 1 : 0) | (TestBit(word, b) ? 2 : 0);
    const bool hasC = TestBit(word, c);
    const bool hasD = d != NO_GUARD_BIT && TestBit(word, d);
    if (hasD)
        return 0;
    if (!hasC)
        return number;
    return number == 0 ? 4 : 0;
}

inline void SetEqualizer(int& word, int a, int b, int c, int d, int value)
{
    if (value < 0 || value > 4)
        return;
    const int number = value == 4 ? 0 : value;
    WriteBit(word, a, (number & 1) != 0);
    WriteBit(word, b, (number & 2) != 0);
    WriteBit(word, c, value == 4);
    if (d != NO_GUARD_BIT)
        WriteBit(word, d, false);
}

} // namespace word_fields

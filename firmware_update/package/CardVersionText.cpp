/*
 * Parses the card's version file. It drops every CR and LF byte, then reads major from the text
 * before the first '.' and minor from the text between the first and second '.', each through
 * LeadingNumber.
 */
#include "firmware_update/package/CardVersionText.h"

#include <climits>
#include <string>

namespace {

// Leading decimal digits after optional blanks and sign, as the C library's
// reading of a number does; saturates instead of overflowing.
int LeadingNumber(const std::string& field)
{
    size_t i = 0;
    while (i < field.size() && (field[i] == ' ' || field[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-'))
        negative = field[i++] == '-';
    long long value = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
        value = value * 10 + (field[i] - '0');
        // value is a long long, so checking it after each digit catches the first step past
        // INT_MAX; "-2147483648" saturates to INT_MIN, which is its own value.
        if (value > INT_MAX)
            return negative ? INT_MIN : INT_MAX;
    }
    return static_cast<int>(negative ? -value : value);
}

} // namespace

CardVersion ParseCardVersion(const char* text, size_t length)
{
    std::string joined;
    joined.reserve(length);
    for (size_t i = 0; i < length; ++i)
        if (text[i] != '\r' && text[i] != '\n')
            joined += text[i];
    const size_t dot = joined.find('.');
    CardVersion version;
    // Example: "4.12\r\n" joins to "4.12" with dot at 1, so major reads "4" and minor reads "12".
    // Without a dot, substr takes the whole text and Minor stays 0.
    version.Major = LeadingNumber(joined.substr(0, dot));
    if (dot != std::string::npos) {
        const size_t next = joined.find('.', dot + 1);
        version.Minor =
            LeadingNumber(joined.substr(dot + 1, next == std::string::npos ? std::string::npos : next - dot - 1));
    }
    return version;
}

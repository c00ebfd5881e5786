// Texts the game shows and stores: grouped numbers, timers, date-time seconds, list splitting.
#include "profile/StringKit.h"

#include <cinttypes>
#include <climits>
#include <cstdio>

#include "framework/base/Clock.h"

namespace {

// Converts between the game's texts and its numbers: grouped integers, timers, server dates and
// separated lists. parseInt is the base of the reading side; it never fails but stops at the first
// character it cannot use, and the date and list readers rely on that. The functions keep no
// state, and the two list fillers append to the caller's vector without clearing it.
bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Seconds per unit of the server date-time text, in the order the text gives them.
constexpr uint32_t kDateUnitSeconds[] = {31536000u, 2592000u, 86400u, 3600u, 60u, 1u};
// Entry i stands between date fields i and i + 1, so five separators part six fields.
constexpr std::string_view kDateSeparators[] = {"-", "-", " ", ":", ":"};

}  // namespace

// Skips leading blanks, takes one optional sign and reads digits up to the first other character:
// " -12ab" gives -12, while "" and "abc" give 0.
int StringKit::parseInt(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int64_t value = 0;
    // The negative limit is one larger, so INT_MIN itself can be read; it needs 64 bits because
    // its magnitude does not fit an int.
    const int64_t limit = negative ? -static_cast<int64_t>(INT_MIN) : INT_MAX;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        // Clamping after each digit keeps the next multiplication by ten far inside 64 bits,
        // however long the text is.
        if (value > limit) value = limit;
    }
    return static_cast<int>(negative ? -value : value);
}

std::string StringKit::itoa(int n) {
    return std::to_string(n);
}

std::string StringKit::itoa_str(int n) {
    return itoa(n);
}

std::string StringKit::getNumString(int n) {
    const std::string text = itoa(n);
    // Only the digits are grouped, so a sign never gets a separator after it.
    const size_t firstDigit = (n < 0) ? 1 : 0;
    const size_t digits = text.size() - firstDigit;
    std::string grouped = text.substr(0, firstDigit);
    for (size_t i = 0; i < digits; ++i) {
        // A comma goes in wherever a multiple of three digits remains: 1234567 gets one before i =
        // 1 and i = 4, giving 1,234,567.
        if (i > 0 && (digits - i) % 3 == 0) grouped.push_back(',');
        grouped.push_back(text[firstDigit + i]);
    }
    return grouped;
}

// Undoes getNumString by dropping the commas, which would otherwise end the parse early: "1,250"
// gives 1250, not 1.
int StringKit::getIntFromString(std::string_view text) {
    std::string digits;
    digits.reserve(text.size());
    for (char c : text) {
        if (c != ',') digits.push_back(c);
    }
    return parseInt(digits);
}

std::string StringKit::getTimeStringHHMMSS(int64_t seconds) {
    // Negating as unsigned is defined even for the lowest int64_t. The sign is lost, so -5 shows
    // as 00:00:05.
    const uint64_t s = seconds < 0 ? 0 - static_cast<uint64_t>(seconds) : seconds;
    char text[48];
    // Hours are not wrapped into days: 90061 seconds give 25:01:01.
    std::snprintf(text, sizeof text, "%02" PRIu64 ":%02" PRIu64 ":%02" PRIu64, s / 3600,
                  s % 3600 / 60, s % 60);
    return text;
}

// Counts every year as 365 days and every month as 30, with month and day taken at face value, so
// "1970-01-01 00:00:00" gives 2592000 + 86400 = 2678400. The result is therefore not Unix time.
int StringKit::getTimeWithFormatNNMMDDHHMMSS(std::string_view text) {
    int fields[6] = {parseInt(text), 0, 0, 0, 0, 0};
    std::string_view rest = text;
    for (int i = 0; i < 5; ++i) {
        const size_t at = rest.find(kDateSeparators[i]);
        // A text cut short leaves the missing fields at 0 instead of reading past its end.
        if (at == std::string_view::npos) break;
        rest.remove_prefix(at + 1);
        fields[i + 1] = parseInt(rest);
    }
    // Unsigned arithmetic makes an early year or a large total wrap in a defined way, where int
    // would overflow.
    uint32_t total = (static_cast<uint32_t>(fields[0]) - 1970u) * kDateUnitSeconds[0];
    for (int i = 1; i < 6; ++i)
        total += static_cast<uint32_t>(fields[i]) * kDateUnitSeconds[i];
    return static_cast<int>(total);
}

int64_t StringKit::getcurrentTimeSceconds() {
    return fw::Clock::nowSeconds();
}

std::vector<std::string> StringKit::splitString(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    setStringArrayFromString(pieces, text, separator);
    return pieces;
}

void StringKit::setIntegerArrayFromString(std::vector<int>& list, std::string_view text,
                                          std::string_view separator) {
    // Piece by piece in place: no copies of the pieces.
    while (!separator.empty()) {
        const size_t at = text.find(separator);
        if (at == std::string_view::npos) break;
        // Empty pieces are skipped, so "1,,2" split at "," adds 1 and 2. An empty separator skips
        // the loop, and the whole text is read as one number.
        if (at > 0) list.push_back(parseInt(text.substr(0, at)));
        text.remove_prefix(at + separator.size());
    }
    if (!text.empty()) list.push_back(parseInt(text));
}

void StringKit::setStringArrayFromString(std::vector<std::string>& list, std::string_view text,
                                         std::string_view separator) {
    // An empty separator is found at position 0 every time and would remove nothing, so the loop
    // below would never end.
    if (separator.empty()) {
        list.emplace_back(text);
        return;
    }
    for (size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator)) {
        list.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    // Unlike the integer version, empty pieces are kept: "a,,b" gives "a", "" and "b", and an
    // empty text gives one empty string.
    list.emplace_back(text);
}

// Checks a server-time reply against the date-time form before it is converted.
#include "engine/ServerDateText.h"

#include <cctype>

namespace {

struct Field {
    char separatorBefore;  // '\0' for the first field
    size_t minDigits, maxDigits;
    int lowest, highest;
};

// year-month-day hour:minute:second; a leap second is allowed.
constexpr Field kFields[] = {{'\0', 4, 4, 1970, 2099}, {'-', 1, 2, 1, 12}, {'-', 1, 2, 1, 31},
                             {' ', 1, 2, 0, 23},       {':', 1, 2, 0, 59}, {':', 1, 2, 0, 60}};

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Reads one field at the front of `text` and drops it.
bool readField(std::string_view& text, const Field& field) {
    if (field.separatorBefore != '\0') {
        if (text.empty() || text.front() != field.separatorBefore) return false;
        text.remove_prefix(1);
    }
    size_t digits = 0;
    int value = 0;
    while (digits < text.size() && digits < field.maxDigits &&
           std::isdigit(static_cast<unsigned char>(text[digits]))) {
        value = value * 10 + (text[digits] - '0');
        ++digits;
    }
    text.remove_prefix(digits);
    return digits >= field.minDigits && value >= field.lowest && value <= field.highest;
}

}  // namespace

bool ServerDateText::matches(std::string_view text) {
    text = trimmed(text);
    for (const Field& field : kFields) {
        if (!readField(text, field)) return false;
    }
    return text.empty();
}

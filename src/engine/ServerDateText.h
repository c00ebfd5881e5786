// The form of the server-time reply: "year-month-day hour:minute:second" (four-digit year, the
// other fields one or two digits, each within its calendar range), blanks around it allowed.
#pragma once

#include <string_view>

class ServerDateText {
public:
    // True when the whole text is a date-time of that form; anything else (binary, an HTML page,
    // absurd numbers) is not an answer.
    static bool matches(std::string_view text);
};

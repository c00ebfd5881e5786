// Texts the game shows and stores: grouped numbers, HH:MM:SS timers, the server's date-time text
// as seconds, wall-clock seconds, decimal conversion and splitting of comma-separated lists.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class StringKit {
public:
    StringKit() = delete;

    // Decimal conversion as the data files use it: leading blanks, an optional sign, the leading
    // digits; 0 when there are none. Values beyond 32 bits saturate instead of overflowing.
    static int parseInt(std::string_view text);

    static std::string itoa(int n);
    static std::string itoa_str(int n);
    // "1,234,567": the decimal text with "," between groups of three digits.
    static std::string getNumString(int n);
    // The value of a text written by getNumString (every "," removed first).
    static int getIntFromString(std::string_view text);
    // "HH:MM:SS" of the absolute value; hours are not capped.
    static std::string getTimeStringHHMMSS(int64_t seconds);
    // "YYYY-MM-DD HH:MM:SS" as a simplified second count (365-day years, 30-day months), only
    // for comparing two such texts with each other. Wraps in 32 bits.
    static int getTimeWithFormatNNMMDDHHMMSS(std::string_view text);
    // Whole seconds since 1970, from the framework's clock.
    static int64_t getcurrentTimeSceconds();

    // The pieces between separators, empty ones included; an empty separator gives the whole text.
    static std::vector<std::string> splitString(std::string_view text, std::string_view separator);
    // Appends each non-empty piece, converted by parseInt.
    static void setIntegerArrayFromString(std::vector<int>& list, std::string_view text,
                                          std::string_view separator);
    // Appends every piece, empty ones included.
    static void setStringArrayFromString(std::vector<std::string>& list, std::string_view text,
                                         std::string_view separator);
};

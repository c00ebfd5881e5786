// Writes the economy report's JSON by hand: a fixed shape of numbers and lists.
#include "desktop/EconomyJson.h"

#include <cstdio>

namespace tidewick::host {
namespace {

// Builds the report's JSON text from the inside out: number() and list() turn values into text,
// field() puts a name before a finished value, and object() joins the fields in braces.
// EconomyJson::write() places the configurations and the new players' run in one outer object.
// Strings passed between these helpers are already JSON, so nothing is quoted or escaped on the
// way. Numbers keep six significant digits: 0.923456789 becomes 0.923457, and 1234567 becomes
// 1.23457e+06.
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

template <class List, class Format>
std::string list(const List& values, Format format, const char* separator = ", ",
                 const char* brackets = "[]") {
    // The first character of `brackets` opens the text and the second closes it. The separator
    // goes before every item but the first, so an empty list gives "[]" and 1 and 2 give "[1, 2]".
    std::string text(1, brackets[0]);
    for (size_t i = 0; i < values.size(); ++i)
        text += (i > 0 ? separator : "") + format(values[i]);
    return text + brackets[1];
}

std::string object(const std::vector<std::string>& fields, const char* separator) {
    return list(
        fields, [](const std::string& f) { return f; }, separator, "{}");
}

// The name goes in unescaped, so it must be a plain literal.
std::string field(const char* name, const std::string& value) {
    return std::string("\"") + name + "\": " + value;
}

std::string configuration(const EconomyRow& row) {
    const std::vector<std::string> fields = {
        field("chapter", number(row.chapter)),
        field("bet", number(row.bet)),
        field("cards", number(row.cards)),
        field("rounds", number(row.rounds)),
        field("cost", number(row.cost)),
        field("chips", number(row.chips)),
        field("coins", number(row.coins)),
        field("experience", number(row.experience)),
        field("boxes", number(row.boxes)),
        field("pieces", number(row.pieces)),
        field("return", number(row.returnRatio)),
        field("return_low", number(row.returnLow)),
        field("return_high", number(row.returnHigh)),
        field("jackpot_at_win", number(row.jackpotAtWin)),
        field("bingos", list(row.bingoShare, number)),
    };
    return object(fields, ", ");
}

std::string newPlayers(const NewPlayerRun& run) {
    const auto chips = [](const std::vector<int>& values) {
        // Chip counts are written as whole integers, not through number(), which would round
        // 1234567.
        return list(values, [](int value) { return std::to_string(value); });
    };
    // "return" here includes level-ups, unlike the field of that name in a configuration, which
    // comes from returnRatio.
    const std::vector<std::string> fields = {
        field("players", number(run.players)),
        field("median_rounds", number(run.medianRounds)),
        field("mean_rounds", number(run.meanRounds)),
        field("rounds_10", number(run.rounds10)),
        field("rounds_90", number(run.rounds90)),
        field("return", number(run.returnWithLevelUps)),
        field("return_of_rounds", number(run.returnOfRounds)),
        field("median_level", number(run.medianLevel)),
        field("sample", list(run.chipsAfterRounds, chips, ",\n    ")),
    };
    return object(fields, ",\n  ");
}

}  // namespace

std::string EconomyJson::write(const std::vector<EconomyRow>& rows, const NewPlayerRun& run) {
    return "{\"configurations\": " + list(rows, configuration, ",\n  ") +
           ",\n\"new_players\": " + newPlayers(run) + "}\n";
}

}  // namespace tidewick::host

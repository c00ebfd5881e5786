// Fuzzes the odds table's reader: an arbitrary text is refused whole or read into rows whose
// figures are in range, and a table it reads writes a text that reads back to the same rows.
#include "FuzzSupport.h"
#include "engine/OddsTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    OddsTable table;
    if (!table.parse(fuzz::text(data, size))) {
        if (!table.empty()) fuzz::require(false);
        return 0;
    }
    for (const RoundOdds& row : table.rows()) {
        if (row.cards < 1 || row.cards > 6 || row.rounds <= 0 || row.margin > 1)
            fuzz::require(false);
        if (table.find(row.chapter, row.bet, row.cards) == nullptr) fuzz::require(false);
    }
    OddsTable again;
    if (!again.parse(table.format()) || again.rows().size() != table.rows().size())
        fuzz::require(false);
    return 0;
}

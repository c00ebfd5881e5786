// Reads the shipped odds table from the assets, with one warning when it cannot.
#include "shell/ShippedOdds.h"

#include "framework/base/Log.h"
#include "framework/resources/FileUtils.h"

OddsTable ShippedOdds::load() {
    OddsTable table;
    const std::string text = fw::FileUtils::getInstance()->getStringFromFile(OddsTable::kFileName);
    if (text.empty()) {
        fw::Log::warning("ShippedOdds", std::string("no odds table: ") + OddsTable::kFileName);
    } else if (!table.parse(text)) {
        fw::Log::warning("ShippedOdds",
                         std::string("the odds table is broken: ") + OddsTable::kFileName);
    }
    return table;
}

// Every key and value of a settings store, read from its file as an outside tool would (each
// value as SQLite quotes it, so 5, 5.0 and '5' differ): what two runs' stores are compared by.
#pragma once

#include <map>
#include <string>

namespace fwtest {

std::map<std::string, std::string> storeContents(const std::string& path);

}  // namespace fwtest

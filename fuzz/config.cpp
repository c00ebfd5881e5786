// Fuzzes what the game reads from files and the settings store: the XML record registry over
// arbitrary documents, the "props" text, and the number and date-time conversions. Every input
// also checks the round trips that saved data relies on.
#include <cstddef>
#include <cstdint>
#include <string>

#include "config/ChapterDataFactory.h"
#include "config/Sample.h"
#include "config/ThemeFactory.h"
#include "config/XmlParser.h"
#include "framework/base/AutoreleasePool.h"
#include "framework/base/Log.h"
#include "profile/StringKit.h"
#include "profile/User.h"

namespace {

// A trap stops the process in every build, unlike assert, which NDEBUG removes, so the fuzzer
// records the input as a crash.
void require(bool condition) {
    if (!condition) __builtin_trap();
}

void fuzzRegistry(const std::string& text) {
    fw::RefPtr<XmlParser> reader = fw::create<XmlParser>();
    // Loading has to succeed for any text, however malformed; what was read is judged by the
    // records below.
    require(reader->initWithText(text));
    for (SampleFactory* factory : {static_cast<SampleFactory*>(ChapterDataFactory::instance),
                                   static_cast<SampleFactory*>(ThemeFactory::instance)}) {
        for (const auto& [sid, record] : factory->getDictionary()) {
            // Each registered record must be creatable by its own id and carry that id.
            Sample* copy = factory->createSample(sid);
            require(copy != nullptr && copy->getSid() == sid && !copy->toString().empty());
        }
        // The factories outlive one input, so their records are cleared to keep runs independent
        // and repeatable.
        factory->getDictionary().clear();
    }
    fw::AutoreleasePool::getInstance().clear();
}

void fuzzProps(const std::string& text) {
    const User::Props props = User::parseProps(text);
    const User::Props again = User::parseProps(User::formatProps(props));
    for (const auto& [id, count] : props)
        require(again.at(id) == count);
    // Formatting may add an entry for id 2 when there is none, and nothing else. Props {5: 3} must
    // come back with two entries, {2: 1, 5: 3} also with two, and empty props with one.
    require(again.size() == props.size() + (props.count(2) == 0 ? 1 : 0));
}

void fuzzConversions(const std::string& text) {
    // Whatever number the text yields serves as the sample for both round trips.
    const int number = StringKit::parseInt(text);
    require(StringKit::getIntFromString(StringKit::getNumString(number)) == number);
    require(StringKit::parseInt(StringKit::itoa(number)) == number);
    // Results are dropped here, as these calls only have to survive arbitrary text.
    StringKit::getIntFromString(text);
    StringKit::getTimeWithFormatNNMMDDHHMMSS(text);
    // The factor spreads the int over nearly the whole 64-bit range without overflow: 2147483648
    // times it is about 8.59e18, below the limit of about 9.22e18.
    StringKit::getTimeStringHHMMSS(static_cast<int64_t>(number) * 4000000007LL);
    std::vector<int> numbers;
    StringKit::setIntegerArrayFromString(numbers, text, ",");
    std::vector<std::string> pieces;
    StringKit::setStringArrayFromString(pieces, text, ":");
    // Splitting must lose nothing, empty pieces included: "a::b" gives "a", "" and "b", so 2
    // separators plus 2 characters make 4. Empty text must give one empty piece, since with none
    // the subtraction would wrap and the check fail.
    size_t length = pieces.size() - 1;  // one separator between each two pieces
    for (const std::string& piece : pieces)
        length += piece.size();
    require(length == text.size());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fw::Log::setSink([](fw::LogLevel, std::string_view, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    fuzzRegistry(text);
    fuzzProps(text);
    fuzzConversions(text);
    return 0;
}

// Texts across the native interface: UTF-8 on the game's side, UTF-16 on Java's.
#include "host/bridge/jni/JniStrings.h"

namespace tidewick {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of a UTF-8 sequence from its first byte, and the payload bits of that byte.
struct Lead {
    int length;
    char32_t bits;
};

// Length 0 marks a byte that cannot start a sequence: continuation bytes 0x80 to 0xBF, 0xC0 and
// 0xC1, which could only begin overlong forms, and 0xF5 upwards, which would pass U+10FFFF. For
// example, 0xE2 gives length 3 and bits 0x02.
Lead readLead(unsigned char byte) {
    if (byte < 0x80) return {1, byte};
    if (byte >= 0xC2 && byte < 0xE0) return {2, char32_t(byte & 0x1F)};
    if (byte >= 0xE0 && byte < 0xF0) return {3, char32_t(byte & 0x0F)};
    if (byte >= 0xF0 && byte < 0xF5) return {4, char32_t(byte & 0x07)};
    return {0, 0};
}

// Decodes one code point at `i` and moves past it; a malformed sequence yields U+FFFD and
// moves past its first byte only.
char32_t decodeUtf8(std::string_view text, size_t& i) {
    const Lead lead = readLead(static_cast<unsigned char>(text[i]));
    char32_t code = lead.bits;
    // The length check comes before the loop so that a sequence cut off by the end of the text is
    // not read past it.
    if (lead.length == 0 || i + lead.length > text.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k < lead.length; ++k) {
        const auto byte = static_cast<unsigned char>(text[i + k]);
        if ((byte & 0xC0) != 0x80) {
            // Stepping one byte keeps what follows a broken lead: E2 41 gives U+FFFD and then 'A'.
            ++i;
            return kReplacement;
        }
        // E2 82 AC runs 0x2, 0x82, 0x20AC, the euro sign.
        code = (code << 6) | (byte & 0x3F);
    }
    // Indexed by sequence length, this refuses overlong forms: E0 80 80 decodes to 0, below the
    // 0x800 that three bytes need. Surrogates are refused too, as they are not characters in
    // themselves.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool valid =
        code >= kSmallest[lead.length] && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
    i += valid ? lead.length : 1;
    return valid ? code : kReplacement;
}

// Expects a valid code point; utf16ToUtf8 replaces lone surrogates before calling it. U+1F600
// becomes F0 9F 98 80.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::u16string JniStrings::utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Always enough, since no sequence yields more UTF-16 units than it has bytes.
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const char32_t code = decodeUtf8(utf8, i);
        if (code < 0x10000) {
            out += static_cast<char16_t>(code);
        } else {
            // U+1F600 leaves 0xF600 after the subtraction: the top ten bits, 0x3D, give D83D and
            // the low ten, 0x200, give DE00.
            out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string JniStrings::utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        if (isHighSurrogate(unit) && i + 1 < utf16.size() && isLowSurrogate(utf16[i + 1])) {
            // The ++i consumes the low surrogate, so the loop does not meet it again as a lone
            // one.
            appendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (utf16[++i] - 0xDC00));
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

jstring JniStrings::toJava(JNIEnv* env, std::string_view utf8) {
    const std::u16string utf16 = utf8ToUtf16(utf8);
    // The length is passed explicitly, so a zero character inside the text does not end it.
    return env->NewString(reinterpret_cast<const jchar*>(utf16.data()),
                          static_cast<jsize>(utf16.size()));
}

std::string JniStrings::toUtf8(JNIEnv* env, jstring text) {
    if (text == nullptr) return {};
    const jsize length = env->GetStringLength(text);
    std::u16string utf16(static_cast<size_t>(length), u'\0');
    // Copies into our own buffer, so there are no string characters to release afterwards.
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(utf16.data()));
    return utf16ToUtf8(utf16);
}

}  // namespace tidewick

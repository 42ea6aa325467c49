/*
 * Converts file names between bytes and QString. Decoding walks the bytes one UTF-8 character at a
 * time and turns a byte that starts none into a lone low surrogate; encoding converts the
 * stretches of text between such surrogates and puts the single bytes back. Both sides depend on
 * the same escape range, U+DC80 to U+DCFF.
 */
#include "file_name_bytes.h"

namespace velox {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// The length of the UTF-8 character that starts at bytes[i], or 0 if none does (overlong
// forms, surrogates and code points past U+10FFFF are not UTF-8).
int Utf8Length(const QByteArray& bytes, qsizetype i) {
    // Plain char may be signed, and a negative byte would fail every range test below.
    const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = byte(i);
    int length = 0;
    char32_t code = 0;
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only begin overlong forms of ASCII, so two-byte leads start at 0xC2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    if (i + length > bytes.size()) return 0;
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0u) != 0x80u) return 0;
        code = (code << 6) | (byte(i + k) & 0x3Fu);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code > 0x10FFFF) return 0;
    return length;
}

}  // namespace

QString DecodeFileName(const QByteArray& bytes) {
    QString name;
    name.reserve(bytes.size());
    qsizetype i = 0;
    while (i < bytes.size()) {
        const int length = Utf8Length(bytes, i);
        if (length == 0) {
            // Byte 0xFF becomes U+DCFF. Only this one byte is used up, so a character starting at
            // the next byte is still found.
            name += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[i])));
            ++i;
        } else {
            name += QString::fromUtf8(bytes.constData() + i, length);
            i += length;
        }
    }
    return name;
}

QByteArray EncodeFileName(const QString& name) {
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype start = 0;
    // Goes one step past the end, so that the text after the last escape is converted too.
    for (qsizetype i = 0; i <= name.size(); ++i) {
        // A low surrogate that follows a high one is half of an ordinary character and stays in
        // the text.
        const bool escaped = i < name.size() && name[i].unicode() >= kEscapeBase + 0x80 &&
                             name[i].unicode() <= kEscapeBase + 0xFF &&
                             (i == 0 || !name[i - 1].isHighSurrogate());
        if (i < name.size() && !escaped) continue;
        bytes += QStringView(name).mid(start, i - start).toUtf8();
        if (escaped) bytes += static_cast<char>(name[i].unicode() - kEscapeBase);
        start = i + 1;
    }
    return bytes;
}

}  // namespace velox

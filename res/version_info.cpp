// The program's version information. The build links this object into the program file, which
// then carries the block below in its ELF section; the About window reads it from there.

#include "copyright.h"
#include "version_blob.h"

namespace {

using velox::version_blob::FixedPart;
using velox::version_blob::StringEntry;

// U.S. English (0409), code page 1252 (04E4).
constexpr std::string_view kBlock = "040904E4";

// The fixed numeric version stays at 1.0.0.0; the version the user reads is FileVersion below.
constexpr FixedPart kFixed{
    .fileVersion = "1.0.0.0",
    .productVersion = "1.0.0.0",
    .fileOS = "32-bit Windows",
    .fileType = "application",
    .fileFlags = "",
};

constexpr StringEntry kStrings[] = {
    {"CompanyName", "Quillon Example Works"},
    {"FileDescription",
     "Special Relativity Demonstration.  This program uses the Lorentz transformations to "
     "calculate the position, shape and time of clocks that travel relative to a fixed "
     "reference frame."},
    {"FileVersion", "1.4"},
    {"InternalName", "Velox"},
    {"LegalCopyright", velox::kCopyrightNotice},
    {"LegalTrademarks", ""},
    {"OriginalFilename", "Velox.exe"},
    {"ProductName", ""},
    {"ProductVersion", "1.4"},
    {"Comments", "mostly finished"},
    {"Author", "Pat Example"},
    {"URL", "https://velox.example.org/"},
};

constexpr std::size_t kSize = velox::version_blob::EncodedSize(kBlock, kFixed, kStrings);

// Nothing refers to this object: `used` keeps the compiler from dropping it and `retain` keeps
// a linker that collects unused sections from doing so.
[[gnu::section(VELOX_VERSION_SECTION), gnu::used, gnu::retain]] const auto kVersionBlock =
    velox::version_blob::Encode<kSize>(kBlock, kFixed, kStrings);

}  // namespace

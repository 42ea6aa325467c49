#pragma once

namespace velox {

// The product's copyright notice: status panel 1 at start, the ReadMe's title line and the
// version information all show this one text.
inline constexpr char kCopyrightNotice[] = "Copyright (C) 2026 The Velox Authors";

}  // namespace velox

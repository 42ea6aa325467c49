#pragma once

namespace velox {

// Call first thing in main. A standard stream that the caller closed (velox >&-) gets
// /dev/null in its place, so that no file Velox opens later takes its number and receives what
// was meant for the stream; standard output remembers that it was closed, for a clear message
// instead of writing into nothing.
void GuardStandardStreams();

// Whether standard output was closed when Velox started.
bool StandardOutputClosed();

}  // namespace velox

#pragma once

namespace tessera {

// The index of the first command-line argument that does not survive decoding to text and encoding back to the
// file system's bytes (a name that is not valid in the system's 8-bit encoding), or -1 when all of them do.
// Such an argument would name a different file than the one the user typed, so programs refuse it instead.
int firstUndecodableArgument(int argc, const char* const* argv);

} // namespace tessera

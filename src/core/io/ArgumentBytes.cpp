/*
 * Passes each argument, argv[0] included, through Qt's file name decoding and encoding, stopping
 * at the first mismatch.
 */
#include "core/io/ArgumentBytes.h"

#include <QByteArray>
#include <QFile>

namespace tessera {

int firstUndecodableArgument(int argc, const char* const* argv)
{
    for (int i = 0; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        if (QFile::encodeName(QFile::decodeName(bytes)) != bytes)
            return i;
    }
    return -1;
}

} // namespace tessera

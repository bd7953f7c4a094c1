// The store of lines already read ("read_lines.dat"), as a start reads it.
#include <cstdint>
#include <cstdlib>

#include "reader/read_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString why;
    const auto hashes = ReadLines::Parse(bytes, &why);
    if (!hashes && why.isEmpty()) std::abort();
    return 0;
}

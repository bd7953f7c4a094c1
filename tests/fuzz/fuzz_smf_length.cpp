// The music files' length reader: any bytes in a ".mid" file of the asset
// directory. A file it takes as playable lasts a finite, non-negative time.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "sound/smf_length.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<double> seconds = SmfPlayingSeconds(bytes);
    if (seconds && (!std::isfinite(*seconds) || *seconds < 0)) std::abort();
    return 0;
}

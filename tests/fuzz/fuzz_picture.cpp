// A picture file's check and decoding: any bytes in a "*.dat" picture of
// the asset directory. A picture that passes is a real image.
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>

#include "window/picture_file.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The decoders of JPEG come as plugins, found through the application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    // The decoders' complaints about broken data are what the fuzzer feeds
    // them all day; printed, they would fill its log with a megabyte a run.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString why;
    const QImage image = DecodePicture(bytes, &why);
    if (image.isNull() ? why.isEmpty() : (image.width() <= 0 || image.height() <= 0)) std::abort();
    return 0;
}

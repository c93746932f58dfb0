#pragma once
// Shared by the fuzz targets: the input as text, and a failed property as a
// crash libFuzzer reports (with the input saved as an artefact).
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

inline QByteArray girdi(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

#define OZELLIK(kosul)                                                                  \
    do {                                                                                \
        if (!(kosul)) {                                                                 \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", #kosul, __FILE__, __LINE__); \
            std::abort();                                                               \
        }                                                                               \
    } while (0)

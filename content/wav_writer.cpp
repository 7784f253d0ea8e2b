// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/wav_writer.h"

#include "content/little_endian.h"

#include <QtEndian>

namespace Wav {

// Writes a 44-byte header followed by the samples. For 22050 samples, dataBytes is 44100, the RIFF
// size is 36 + 44100 = 44136, and the file is 44144 bytes long.
QByteArray pcm16Mono(const std::vector<qint16>& samples, int sampleRate)
{
    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray file;
    file.reserve(44 + int(dataBytes));
    file.append("RIFF");
    LittleEndian::append<quint32>(file, 36 + dataBytes);
    file.append("WAVEfmt ");
    LittleEndian::append<quint32>(file, 16);
    LittleEndian::append<quint16>(file, 1);   // PCM
    LittleEndian::append<quint16>(file, 1);   // mono
    LittleEndian::append<quint32>(file, quint32(sampleRate));
    // Byte rate for 16-bit mono is the rate × 2 bytes: 22050 Hz gives 44100.
    LittleEndian::append<quint32>(file, quint32(sampleRate) * 2);
    LittleEndian::append<quint16>(file, 2);   // bytes per frame
    LittleEndian::append<quint16>(file, 16);  // bits per sample
    file.append("data");
    LittleEndian::append<quint32>(file, dataBytes);
    for (const qint16 sample : samples)
        LittleEndian::append<quint16>(file, quint16(sample));
    return file;
}

// Walks the chunks from offset 12 and accepts the first data chunk that comes after a fmt chunk;
// other chunks are skipped.
Info inspect(const QByteArray& file)
{
    Info info;
    // Returns a copy of info marked invalid; fields set before the refusal remain.
    auto refuse = [&info](const QString& why) {
        info.valid = false;
        info.problem = why;
        return info;
    };
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return refuse(QStringLiteral("to nie jest plik WAV (brak nagłówka RIFF/WAVE)"));
    qsizetype at = 12;
    bool haveFormat = false;
    while (at + 8 <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(file.constData() + at + 4);
        const qsizetype body = at + 8;
        // The comparison is 64-bit against the bytes left, so a huge size cannot overflow body +
        // size.
        if (qint64(size) > file.size() - body)
            return refuse(QStringLiteral("blok „%1” wychodzi poza koniec pliku").arg(QString::fromLatin1(id)));
        const char* bytes = file.constData() + body;
        if (id == "fmt ") {
            if (size < 16)
                return refuse(QStringLiteral("za krótki blok „fmt ”"));
            if (qFromLittleEndian<quint16>(bytes) != 1)
                return refuse(QStringLiteral("dźwięk nie jest zapisany jako zwykłe PCM"));
            info.channels = qFromLittleEndian<quint16>(bytes + 2);
            info.sampleRate = int(qFromLittleEndian<quint32>(bytes + 4));
            info.bitsPerSample = qFromLittleEndian<quint16>(bytes + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return refuse(QStringLiteral("blok „data” przed blokiem „fmt ”"));
            // Only 16-bit PCM with at least one channel and at least 8000 Hz passes. Samples are
            // read as they stand, so with two channels they stay interleaved.
            if (info.channels < 1 || info.sampleRate < 8000 || info.bitsPerSample != 16)
                return refuse(QStringLiteral("nieobsługiwany format dźwięku (%1 kan., %2 Hz, %3 bitów)")
                                  .arg(info.channels)
                                  .arg(info.sampleRate)
                                  .arg(info.bitsPerSample));
            if (size == 0)
                return refuse(QStringLiteral("plik nie zawiera próbek"));
            // size / 2 drops an odd trailing byte.
            info.samples.resize(size / 2);
            for (size_t i = 0; i < info.samples.size(); ++i)
                info.samples[i] = qFromLittleEndian<qint16>(bytes + 2 * i);
            info.valid = true;
            return info;
        }
        // Chunks are padded to even length: a 5-byte chunk at offset 12 moves the walk to 12 + 8 +
        // 5 + 1 = 26.
        at = body + size + (size & 1);
    }
    return refuse(QStringLiteral("brak bloku „data”"));
}

}  // namespace Wav

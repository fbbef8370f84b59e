#include "standin/generator/Recordings.h"

#include "standin/content/Catalogue.h"
#include "standin/generator/Canvas.h"

#include <QProcess>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace standin {

namespace {

constexpr int sampleRate = 22050;
constexpr int frameRate = 15;
constexpr QSize frameSize(640, 360);
constexpr double fullTurn = 2 * std::numbers::pi;

// One character to a beat: a step of the major scale, or "-" to let the note ring on.
constexpr const char* tunes[Catalogue::melodyCount] = {
    "1358653-2465432-1358686-5323211-",
    "5356853-6532123-5356868-6535321-",
    "3-235-3-2-126-5-3-568-653-212-1-",
    "1231345-6865345-6543432-1353221-",
};

struct Scene {
    const char* title;
    const char* hero;
    const char* companion;
    int palette;
};

constexpr Scene scenes[Catalogue::clipCount] = {
    {"云豚小课堂", "🐬", "🐠", 4}, {"一起动起来", "🐰", "🌷", 0}, {"快乐小剧场", "🐻", "🎈", 2}};

// A music box's note: a tone and its octave, fading fast.
std::vector<float> chime(int step) {
    constexpr int semitones[] = {0, 2, 4, 5, 7, 9, 11, 12};
    constexpr double tonicHertz = 523.25;
    const double hertz = tonicHertz * std::exp2(semitones[step] / 12.0);
    std::vector<float> samples(sampleRate * 3 / 2);
    for (size_t index = 0; index < samples.size(); ++index) {
        const double time = double(index) / sampleRate;
        const double loudness = 0.22 * std::min(1.0, time * 200) * std::exp(-4 * time);
        const double phase = fullTurn * hertz * time;
        samples[index] = float(loudness * (std::sin(phase) + 0.25 * std::sin(2 * phase)));
    }
    return samples;
}

// Mono samples as floats.
QByteArray melody(const QByteArray& tune) {
    constexpr size_t beatLength = sampleRate * 3 / 8;
    static const std::vector<float> chimes[] = {chime(0), chime(1), chime(2), chime(3),
                                                chime(4), chime(5), chime(6), chime(7)};
    std::vector<float> samples(size_t(sampleRate) * Catalogue::melodySeconds);
    for (size_t start = 0; start < samples.size(); start += beatLength) {
        const char note = tune[qsizetype(start / beatLength) % tune.size()];
        if (note == '-')
            continue;
        const std::vector<float>& sound = chimes[note - '1'];
        const size_t length = std::min(sound.size(), samples.size() - start);
        float* target = samples.data() + start;
        std::transform(target, target + length, sound.data(), target, std::plus<>());
    }
    return {reinterpret_cast<const char*>(samples.data()), qsizetype(samples.size() * sizeof(float))};
}

// Two seconds that end as they begin; the video repeats them.
constexpr int loopFrames = 2 * frameRate;

QByteArray animation(const Scene& scene) {
    QByteArray frames;
    for (int index = 0; index < loopFrames; ++index) {
        const double turn = fullTurn * index / loopFrames;
        Canvas canvas(frameSize, scene.palette);
        canvas.sky();
        canvas.sparkles(scene.palette, 14);
        canvas.hills(0.8);
        canvas.cloud({0.14 + 0.01 * std::sin(turn), 0.2}, 0.28);
        canvas.cloud({0.87 - 0.01 * std::sin(turn), 0.3}, 0.22);
        canvas.heading(scene.title, {0.5, 0.17}, 0.13, true);
        canvas.emoji(scene.hero, {0.5, 0.7 - 0.15 * std::abs(std::sin(turn))}, 0.4, 10 * std::sin(turn));
        for (const double x : {0.2, 0.8})
            canvas.emoji(scene.companion, {x, 0.74}, 0.22, 14 * std::cos(turn));
        const QImage frame = canvas.finish();
        frames.append(reinterpret_cast<const char*>(frame.constBits()), frame.sizeInBytes());
    }
    return frames;
}

void encode(const QString& ffmpeg, const QStringList& arguments, const QByteArray& input) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(ffmpeg, QStringList{"-y", "-loglevel", "error"} + arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        throw std::runtime_error("ffmpeg could not make " + arguments.last().toStdString());
}

} // namespace

void makeRecordings(const QString& ffmpeg, const QString& folder) {
    const auto melodyPath = [&](int index) { return folder + '/' + Catalogue::melodyFile(index); };
    const QString sound =
        QString("-f f32le -ar %1 -ac 1 -i - -c:a libmp3lame -b:a 48k -compression_level 7").arg(sampleRate);
    for (int index = 0; index < Catalogue::melodyCount; ++index)
        encode(ffmpeg, sound.split(' ') << melodyPath(index), melody(tunes[index]));

    const QString frames = QString("-f rawvideo -pix_fmt bgr0 -s %1x%2 -r %3 -i - -i")
                               .arg(frameSize.width())
                               .arg(frameSize.height())
                               .arg(frameRate);
    const QString video =
        QString("-vf format=yuv420p,loop=-1:%1 -t %2 -c:v libx264 -preset ultrafast -crf 26 -g %1 "
                "-threads 1 -c:a aac -aac_coder fast -b:a 48k -movflags +faststart")
            .arg(loopFrames)
            .arg(Catalogue::clipSeconds);
    for (int index = 0; index < Catalogue::clipCount; ++index) {
        const QString path = folder + '/' + Catalogue::clipFile(index);
        encode(ffmpeg, frames.split(' ') << melodyPath(index) << video.split(' ') << path,
               animation(scenes[index]));
    }
}

} // namespace standin

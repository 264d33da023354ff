/*
 * Plays a queue of sound files from one folder, one at a time, through a single QSoundEffect. Play
 * queues the files that exist and starts the first only if nothing was playing. After that the
 * effect's signals drive the queue: a sound that stops or fails to load makes PlayNext take the
 * next path, and a newly set source that becomes ready is played.
 */
#include "controls/qt_sound_player.h"

#include <QAudioDevice>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <utility>

namespace controls {

QtSoundPlayer::QtSoundPlayer(QString soundFolder, QObject* parent)
    : QObject(parent),
      soundFolder_(std::move(soundFolder)),
      effect_(std::make_unique<QSoundEffect>()) {
    connect(effect_.get(), &QSoundEffect::playingChanged, this, [this] {
        if (!effect_->isPlaying()) {
            PlayNext();
        }
    });
    // A file that cannot be read or played ends at once, and the next one follows.
    connect(effect_.get(), &QSoundEffect::statusChanged, this, [this] {
        if (effect_->status() == QSoundEffect::Error) {
            PlayNext();
        } else if (effect_->status() == QSoundEffect::Ready && !effect_->isPlaying()) {
            effect_->play();
        }
    });
}

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::Play(const std::vector<std::string>& fileNames) {
    // This is taken before queuing because isPlaying counts the queue, and it would be true as
    // soon as any file was added.
    const bool wasIdle = !isPlaying();
    for (const std::string& name : fileNames) {
        const QString path = QDir(soundFolder_).filePath(QString::fromStdString(name));
        // A missing file plays nothing.
        if (QFileInfo::exists(path)) {
            queue_.push_back(path);
        }
    }
    if (wasIdle && isAvailable()) {
        PlayNext();
    } else if (!isAvailable()) {
        queue_.clear();
    }
}

bool QtSoundPlayer::isPlaying() const {
    return effect_->isPlaying() || !queue_.empty() || effect_->status() == QSoundEffect::Loading;
}

bool QtSoundPlayer::isAvailable() const {
    return !QMediaDevices::audioOutputs().isEmpty();
}

void QtSoundPlayer::PlayNext() {
    if (queue_.empty()) {
        return;
    }
    const QUrl next = QUrl::fromLocalFile(queue_.front());
    queue_.pop_front();
    // A file already loaded and ready is replayed directly instead of being set as the source
    // again.
    if (effect_->source() == next && effect_->status() == QSoundEffect::Ready) {
        effect_->play();
        return;
    }
    // Playing starts once the file is loaded (statusChanged).
    effect_->setSource(next);
}

}  // namespace controls

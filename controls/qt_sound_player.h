#pragma once

// The program's sound player: plays the wave files of a folder with QtMultimedia, one
// after another from a queue, each to its end, while the window goes on.

#include <QObject>
#include <QString>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "controls/sound_player.h"

class QSoundEffect;

namespace controls {

class QtSoundPlayer final : public QObject, public SoundPlayer {
    Q_OBJECT

public:
    explicit QtSoundPlayer(QString soundFolder, QObject* parent = nullptr);
    ~QtSoundPlayer() override;

    void Play(const std::vector<std::string>& fileNames) override;
    bool isPlaying() const override;
    bool isAvailable() const override;

private:
    void PlayNext();

    QString soundFolder_;
    std::deque<QString> queue_;
    std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace controls

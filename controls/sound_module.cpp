// The entry point of the sound module: the program's sound player, made on request.

#include <QString>

#include "controls/qt_sound_player.h"
#include "controls/sound_module.h"

extern "C" __attribute__((visibility("default"))) controls::SoundPlayer* vantrx_NewSoundPlayer(
    const char* soundFolderUtf8) {
    return new controls::QtSoundPlayer(QString::fromUtf8(soundFolderUtf8));
}

#pragma once

// The program's sound player lives in a module of its own, loaded when a window first asks
// for sound, so that a run that plays none never loads QtMultimedia and what it pulls in.
// The module is found where the program's own libraries are.

namespace controls {

class SoundPlayer;

inline constexpr const char* kSoundModuleFile = "libvantrx_sound.so";
inline constexpr const char* kNewSoundPlayerSymbol = "vantrx_NewSoundPlayer";

// Makes a player of the wave files in the folder (UTF-8); the caller owns it.
using NewSoundPlayerFunction = SoundPlayer* (*)(const char* soundFolderUtf8);

}  // namespace controls

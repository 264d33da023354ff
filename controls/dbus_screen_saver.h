#pragma once

// The program's screen saver: held off through the desktop's org.freedesktop.ScreenSaver
// service on the session bus. Where there is no bus or no such service, nothing happens.

#include <cstdint>
#include <optional>

#include "controls/screen_saver.h"

namespace controls {

class DBusScreenSaver final : public ScreenSaver {
public:
    ~DBusScreenSaver() override { Release(); }
    void Inhibit() override;
    void Release() override;

private:
    std::optional<std::uint32_t> cookie_;
};

}  // namespace controls

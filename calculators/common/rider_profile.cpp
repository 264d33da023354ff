#include "calculators/common/rider_profile.h"

#include "core/number_text.h"
#include "storage/ini_file.h"

namespace calculators::common {

std::string RiderProfile::Text(RiderSetting setting) const {
    return storage::ReadIniString(kRiderSection, setting.key, setting.defaultText, mainIni_.toRead);
}

double RiderProfile::Number(RiderSetting setting) const {
    return core::nfnCleanDecimalString(Text(setting));
}

void RiderProfile::Write(RiderSetting setting, std::string_view text) const {
    storage::WriteIniString(kRiderSection, setting.key, text, mainIni_.toWrite);
}

void RiderProfile::WriteNumber(RiderSetting setting, double value) const {
    Write(setting, core::NumberToText(value, '.'));
}

}  // namespace calculators::common

// Any bytes as a ride file, read in either notation; a file that reads whole is saved as
// the main window saves it and read again, and every field comes back as it was read.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/list_item.h"
#include "storage/ride_file.h"

namespace {

using storage::RideField;
using Fields = std::map<RideField, std::string>;

// The value each field is left with: a later assignment of a field replaces an earlier.
Fields FinalValues(const storage::RideFileRead& read) {
    Fields fields;
    for (const auto& [field, text] : read.assignments) {
        fields[field] = text;
    }
    return fields;
}

std::string ValueOr(const Fields& fields, RideField field) {
    const auto found = fields.find(field);
    return found == fields.end() ? std::string() : found->second;
}

storage::RideTexts TextsOf(const Fields& fields) {
    storage::RideTexts texts;
    texts.dragCoefficient = ValueOr(fields, RideField::DragCoefficient);
    texts.frontalArea = ValueOr(fields, RideField::FrontalArea);
    texts.rollingCoefficient = ValueOr(fields, RideField::RollingCoefficient);
    texts.weightKg = ValueOr(fields, RideField::WeightKg);
    texts.transmissionEfficiency = ValueOr(fields, RideField::TransmissionEfficiency);
    texts.restingKcal = ValueOr(fields, RideField::RestingKcal);
    texts.calorificEfficiency = ValueOr(fields, RideField::CalorificEfficiency);
    texts.dynamo = ValueOr(fields, RideField::Dynamo);
    texts.crankLength = ValueOr(fields, RideField::CrankLength);
    texts.tyreCircumference = ValueOr(fields, RideField::TyreCircumference);
    texts.tyreName = ValueOr(fields, RideField::TyreName);
    return texts;
}

// What a field holds after a save and a load: numbers as they were, the crank length
// (kept as its text) with full stops for separators, the texts as the writer promises.
std::string AfterReload(RideField field, const std::string& text, char separator) {
    switch (field) {
        case RideField::CrankLength:
            return fuzz::ItemAsReadBack(core::DecimalToDot(text, separator));
        case RideField::TyreName:
            return fuzz::ItemAsReadBack(text);
        default:
            return text;
    }
}

void CheckSaveAndReload(std::string_view bytes, char separator) {
    const std::filesystem::path file = fuzz::ScratchFile("ride.wnd");
    fuzz::WriteBytes(file, bytes);
    const storage::RideFileRead read = storage::ReadRideFile(file, separator);
    if (read.error) {
        return;
    }
    const Fields fields = FinalValues(read);
    const std::filesystem::path saved = fuzz::ScratchFile("saved.wnd");
    fuzz::Expect(!storage::WriteRideFile(saved, TextsOf(fields), separator),
                 "a ride file can be saved");
    const storage::RideFileRead reread = storage::ReadRideFile(saved, separator);
    fuzz::Expect(!reread.error, "a saved ride file reads whole");
    const Fields reloaded = FinalValues(reread);
    for (const auto& [field, text] : fields) {
        fuzz::ExpectEqual(AfterReload(field, text, separator), ValueOr(reloaded, field),
                          "a saved field reads back as it was");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckSaveAndReload(bytes, '.');
    CheckSaveAndReload(bytes, ',');
    return 0;
}

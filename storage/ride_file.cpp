/*
 * Reads and writes the ride set-up file. ReadRideFile loads the file within the size bound and
 * runs ReadFields over a RideReader. The reader pulls list-input fields and appends each field and
 * its text to RideFileRead.assignments as it goes. When a field is missing, the read stops and the
 * error is set, but the earlier assignments stay. FormatRideFile writes the current layout, one
 * field to each CR LF line, with filler lines where the reader skips fields; WriteRideFile saves
 * that text with WriteFileAtomically.
 */
#include "storage/ride_file.h"

#include "core/number_text.h"
#include "storage/atomic_file.h"
#include "storage/bounded_file.h"
#include "storage/list_input.h"

namespace storage {

namespace {

// Each mark is compared exactly, letter case included, with the file's first field.
constexpr const char* kCurrentMark = "Vantrix 1.1";
constexpr const char* kVersion102Mark = "Vantrix v1.02";
constexpr const char* kLineEnd = "\r\n";

// Reads the fields in the order of the format and records each assignment as it is made,
// so that a file that ends early still leaves the fields read before the end.
class RideReader {
public:
    RideReader(std::string_view text, char decimalSeparator, RideFileRead& read)
        : input_(text), decimalSeparator_(decimalSeparator), read_(read) {}

    // False once the text is used up; the field is then left as it was.
    bool Next(std::string& field) {
        std::optional<std::string> next = input_.NextField();
        if (!next) {
            return false;
        }
        field = std::move(*next);
        return true;
    }
    // Reads and discards count fields, and fails if the text ends first.
    bool Skip(int count) {
        std::string spare;
        for (int i = 0; i < count; ++i) {
            if (!Next(spare)) {
                return false;
            }
        }
        return true;
    }
    // A number field goes in as its value's normal text in the user's notation.
    void SetNumber(RideField field, std::string_view stored) {
        read_.assignments.emplace_back(
            field, core::NumberToText(core::nfnCleanDecimalString(stored), decimalSeparator_));
    }
    bool ReadNumber(RideField field) {
        std::string stored;
        if (!Next(stored)) {
            return false;
        }
        SetNumber(field, stored);
        return true;
    }
    bool ReadText(RideField field) {
        std::string stored;
        if (!Next(stored)) {
            return false;
        }
        read_.assignments.emplace_back(field, std::move(stored));
        return true;
    }

private:
    ListInput input_;
    char decimalSeparator_;
    RideFileRead& read_;
};

// Field counts by version: "Vantrix 1.1" is the mark, drag, area, a skip, five numbers and three
// skips (12 so far), then dynamo, crank, tyre circumference, tyre name and four skips, 20 in all.
// "Vantrix v1.02" is the same 12, then dynamo and seven skips. The oldest form has no mark and
// ends after the common fields, 11 in all.
bool ReadFields(RideReader& reader) {
    std::string first;
    if (!reader.Next(first)) {
        return false;
    }
    const bool isCurrent = first == kCurrentMark;
    const bool isVersion102 = first == kVersion102Mark;
    // In the oldest form the first field is already the drag coefficient.
    std::string drag = first;
    if ((isCurrent || isVersion102) && !reader.Next(drag)) {
        return false;
    }
    reader.SetNumber(RideField::DragCoefficient, drag);
    // Every read lists Dynamo as "0.55" first. Files with a mark add their stored dynamo as a
    // later assignment.
    reader.SetNumber(RideField::Dynamo, "0.55");

    const bool commonRead = reader.ReadNumber(RideField::FrontalArea) && reader.Skip(1) &&
                            reader.ReadNumber(RideField::RollingCoefficient) &&
                            reader.ReadNumber(RideField::WeightKg) &&
                            reader.ReadNumber(RideField::TransmissionEfficiency) &&
                            reader.ReadNumber(RideField::RestingKcal) &&
                            reader.ReadNumber(RideField::CalorificEfficiency) && reader.Skip(3);
    if (!commonRead) {
        return false;
    }
    if (isVersion102) {
        return reader.ReadNumber(RideField::Dynamo) && reader.Skip(7);
    }
    if (isCurrent) {
        return reader.ReadNumber(RideField::Dynamo) && reader.ReadText(RideField::CrankLength) &&
               reader.ReadNumber(RideField::TyreCircumference) &&
               reader.ReadText(RideField::TyreName) && reader.Skip(4);
    }
    // Anything after the common fields of the oldest form is not read.
    return true;
}

// A field is one line of the file: a line break inside it would move every later field.
std::string OneLine(std::string_view text) {
    std::string line(text);
    for (char& c : line) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return line;
}

}  // namespace

// The same error text is given for a missing, oversized or short file.
RideFileRead ReadRideFile(const std::filesystem::path& file, char decimalSeparator) {
    RideFileRead read;
    const std::optional<std::string> contents = ReadBoundedFile(file);
    bool complete = false;
    if (contents) {
        RideReader reader(*contents, decimalSeparator, read);
        complete = ReadFields(reader);
    }
    if (!complete) {
        read.error = "Error opening " + file.string();
    }
    return read;
}

// The line lambda keeps each field on its own line, and the number lambda turns the user's
// separator into a full stop first.
std::string FormatRideFile(const RideTexts& texts, char decimalSeparator) {
    std::string out;
    auto line = [&out](std::string_view text) {
        out += OneLine(text);
        out += kLineEnd;
    };
    auto number = [&line, decimalSeparator](std::string_view text) {
        line(core::DecimalToDot(text, decimalSeparator));
    };
    line(kCurrentMark);
    number(texts.dragCoefficient);
    number(texts.frontalArea);
    // A blank filler line stands for a field the reader skips; it reads back as an empty field.
    line(" ");
    number(texts.rollingCoefficient);
    number(texts.weightKg);
    number(texts.transmissionEfficiency);
    number(texts.restingKcal);
    number(texts.calorificEfficiency);
    for (int i = 0; i < 3; ++i) {
        line(" ");
    }
    number(texts.dynamo);
    // The crank length is kept as its text, so it is written as the item it was read as.
    line(ListItem(core::DecimalToDot(texts.crankLength, decimalSeparator)));
    number(texts.tyreCircumference);
    line(ListItem(texts.tyreName));
    for (int i = 0; i < 4; ++i) {
        // These four lines fill the four fields the reader skips at the end; each reads back as
        // "0".
        line(" 0 ");
    }
    return out;
}

std::optional<std::string> WriteRideFile(const std::filesystem::path& file, const RideTexts& texts,
                                         char decimalSeparator) {
    // A reason from WriteFileAtomically means the save failed.
    if (const auto reason = WriteFileAtomically(file, FormatRideFile(texts, decimalSeparator))) {
        return "Could not save " + file.string() + ": " + *reason;
    }
    return std::nullopt;
}

}  // namespace storage

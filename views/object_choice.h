#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "level/png_image.h"

namespace rw {

// The arithmetic and files behind the object chooser: bank and object numbers step round
// 0–255, and each bank keeps an overview picture beside its objects' pictures.

// value + step, wrapped into 0–255 whatever value held before.
std::int32_t WrapStep(std::int32_t value, int step);

std::string BankPicturePath(const std::string& gameFolder, std::int32_t bank);
std::string ObjectPicturePath(const std::string& gameFolder, std::int32_t bank, std::int32_t obj);

// The picture with the transparency its file carries, or none when the file is missing or unreadable.
std::optional<TPngImage> ReadPicture(const std::string& path);

}  // namespace rw

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "editing/level_document.h"
#include "tests/support/fixtures.h"

namespace rw::test {

// A small saved level, opened into a document as the editor opens one.
class TDocumentFixture {
public:
    TDocumentFixture();
    // A level that `build` fills, saved and opened.
    explicit TDocumentFixture(const std::function<void(TPWLevel&)>& build);

    TPWRoom& Room(std::int32_t x, std::int32_t y) const { return *document->Level().RoomAt(x, y); }
    // The three files as a save writes them now.
    std::string SavedFiles();

    TTempFolder folder;
    std::unique_ptr<TLevelDocument> document;
};

}  // namespace rw::test

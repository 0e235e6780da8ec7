#pragma once

#include <memory>
#include <vector>

#include "analysis/multi_room_param.h"
#include "editing/edit_sequence.h"
#include "editing/record_edit.h"

namespace rw {

// One change of a room parameter over many rooms, as the parameter tool plans it: the changed
// parameter bytes of each room with their old and new values.
class TParamEdit final : public TEditSequence {
public:
    // The edit that stores the writes, loading the tilesets they name first (which may throw
    // TError); none when no write changes a byte.
    static std::unique_ptr<TParamEdit> Make(TLevelDocument& document, const std::vector<TParamWrite>& writes);

    std::string Name() const override { return "Change Parameters"; }

private:
    using TEditSequence::TEditSequence;
};

}  // namespace rw

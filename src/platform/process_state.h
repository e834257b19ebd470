#pragma once
// Values that outlive a scene (match-wide state, tournament levels, tap gates, ...), one
// object per type, owned by the running game so every test starts clean.
#include <memory>
#include <vector>

#include "platform/type_slot.h"

namespace tarvenia {

class ProcessState {
public:
    template <class T>
    T& get() {
        const std::size_t slot = typeSlot<T>();
        if (slot < values_.size() && values_[slot]) return *static_cast<T*>(values_[slot].get());
        // Made before the table grows: a constructor may ask for other values.
        auto made = std::make_shared<T>();
        if (slot >= values_.size()) values_.resize(slot + 1);
        values_[slot] = made;
        return *made;
    }

private:
    std::vector<std::shared_ptr<void>> values_;  // by type slot; empty until first asked for
};

}  // namespace tarvenia

#pragma once
// Values that outlive a scene (match-wide state, tournament levels, tap gates, ...), one
// object per type, owned by the running game so every test starts clean.
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace tarvenia {

class ProcessState {
public:
    template <class T>
    T& get() {
        auto [it, inserted] = values_.try_emplace(std::type_index(typeid(T)));
        if (inserted) it->second = std::make_shared<T>();
        return *static_cast<T*>(it->second.get());
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> values_;
};

}  // namespace tarvenia

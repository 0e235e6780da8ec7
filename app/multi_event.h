#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace rw {

// An ordered list of handlers, each a member function bound to an object, all called with one
// sender when the owner fires. The same handler may be registered more than once; the event does
// not own the objects its handlers are bound to. Not thread-safe.
template <typename Sender>
class TMultiEvent {
public:
    struct THandler {
        void* object = nullptr;
        void (*routine)(void* object, Sender& sender) = nullptr;
        bool operator==(const THandler&) const = default;
    };

    template <auto Method, typename Object>
    static THandler Bind(Object* object)
    {
        return {object, [](void* bound, Sender& sender) { (static_cast<Object*>(bound)->*Method)(sender); }};
    }

    template <auto Method, typename Object>
    void Add(Object* object) { Add(Bind<Method>(object)); }

    template <auto Method, typename Object>
    void Remove(Object* object) { Remove(Bind<Method>(object)); }

    void Add(THandler handler)
    {
        if (Count() == capacity_) {
            capacity_ = Count() + Count() / 2 + 8;
            handlers_.reserve(static_cast<std::size_t>(capacity_));
        }
        handlers_.push_back(handler);
    }

    // Withdraws the first matching registration; the last one takes its place.
    void Remove(THandler handler)
    {
        auto found = std::find(handlers_.begin(), handlers_.end(), handler);
        if (found == handlers_.end())
            return;
        *found = handlers_.back();
        handlers_.pop_back();
    }

    // Handlers added while firing wait for the next firing. One removed while firing may leave the
    // list shorter than it was at the start, so the bound is checked on every step.
    void Fire(Sender& sender)
    {
        const std::size_t countAtStart = handlers_.size();
        for (std::size_t i = 0; i < countAtStart && i < handlers_.size(); ++i) {
            const THandler handler = handlers_[i];
            handler.routine(handler.object, sender);
        }
    }

    void Clear()
    {
        handlers_.clear();
        handlers_.shrink_to_fit();
        capacity_ = 0;
    }

    int Count() const { return static_cast<int>(handlers_.size()); }
    int Capacity() const { return capacity_; }

private:
    std::vector<THandler> handlers_;
    int capacity_ = 0;
};

}  // namespace rw

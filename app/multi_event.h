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
        if (count_ == capacity_) {
            capacity_ = count_ + count_ / 2 + 8;
            slots_.reserve(static_cast<std::size_t>(capacity_));
        }
        slots_.push_back({handler});
        ++count_;
    }

    // Withdraws the first matching registration; the last one takes its place. While the event
    // fires, registrations must not move under the running loops, so the slot is only marked and
    // the gaps are filled from the end when the outermost Fire returns.
    void Remove(THandler handler)
    {
        auto found = std::find_if(slots_.begin(), slots_.end(),
                                  [&](const TSlot& slot) { return !slot.withdrawn && slot.handler == handler; });
        if (found == slots_.end())
            return;
        --count_;
        if (firingDepth_ > 0) {
            found->withdrawn = true;
            return;
        }
        *found = slots_.back();
        slots_.pop_back();
    }

    // Calls every registration present at the start and not withdrawn before its turn, exactly
    // once; handlers added while firing wait for the next firing. Handlers may fire it again.
    void Fire(Sender& sender)
    {
        const std::size_t countAtStart = slots_.size();
        TFiring firing(*this);
        for (std::size_t i = 0; i < countAtStart; ++i) {
            if (slots_[i].withdrawn)
                continue;
            const THandler handler = slots_[i].handler;
            handler.routine(handler.object, sender);
        }
    }

    void Clear()
    {
        count_ = 0;
        capacity_ = 0;
        if (firingDepth_ > 0) {
            for (TSlot& slot : slots_)
                slot.withdrawn = true;
            return;
        }
        slots_.clear();
        slots_.shrink_to_fit();
    }

    int Count() const { return count_; }
    int Capacity() const { return capacity_; }

private:
    struct TSlot {
        THandler handler;
        bool withdrawn = false;
    };

    // Counts nested firings and compacts the list when the last one ends, also by an exception.
    class TFiring {
    public:
        explicit TFiring(TMultiEvent& event) : event_(event) { ++event_.firingDepth_; }
        ~TFiring()
        {
            if (--event_.firingDepth_ == 0)
                event_.FillGaps();
        }
        TFiring(const TFiring&) = delete;
        TFiring& operator=(const TFiring&) = delete;

    private:
        TMultiEvent& event_;
    };

    void FillGaps()
    {
        for (std::size_t i = 0; i < slots_.size();) {
            if (slots_.back().withdrawn) {
                slots_.pop_back();
                continue;
            }
            if (slots_[i].withdrawn) {
                slots_[i] = slots_.back();
                slots_.pop_back();
            }
            ++i;
        }
    }

    std::vector<TSlot> slots_;
    int count_ = 0;
    int capacity_ = 0;
    int firingDepth_ = 0;
};

}  // namespace rw

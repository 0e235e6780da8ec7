#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

namespace rw {

inline constexpr std::size_t HugePageSize = std::size_t{2} << 20;

// Memory aligned to a huge page, in whole huge pages, that the kernel may back with them: the
// first touch of large memory then costs one fault a huge page instead of one a small page.
// Throws std::bad_alloc when the system has no memory left.
void* MapHugePages(std::size_t bytes);
// `bytes` as given to MapHugePages.
void UnmapHugePages(void* start, std::size_t bytes) noexcept;

// For vectors that grow to many megabytes, such as the findings over a whole level: blocks of
// a huge page or more come from MapHugePages, smaller ones from the usual heap.
template <typename T>
struct THugePageAllocator {
    using value_type = T;

    THugePageAllocator() = default;
    template <typename U>
    THugePageAllocator(const THugePageAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count)
    {
        if (count > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_array_new_length();
        const std::size_t bytes = count * sizeof(T);
        return static_cast<T*>(bytes >= HugePageSize ? MapHugePages(bytes) : ::operator new(bytes));
    }

    void deallocate(T* start, std::size_t count) noexcept
    {
        const std::size_t bytes = count * sizeof(T);
        if (bytes >= HugePageSize)
            UnmapHugePages(start, bytes);
        else
            ::operator delete(start);
    }

    template <typename U>
    bool operator==(const THugePageAllocator<U>&) const noexcept
    {
        return true;
    }
};

// Bytes left uninitialised, for whole files of many megabytes: from huge pages from
// HugePageSize on, else from the heap. Size() is what the owner has filled, up to Capacity().
class THugeBuffer {
public:
    explicit THugeBuffer(std::size_t capacity);
    THugeBuffer(THugeBuffer&& other) noexcept;
    THugeBuffer& operator=(THugeBuffer&&) = delete;
    ~THugeBuffer();

    std::uint8_t* Data() { return data_; }
    const std::uint8_t* Data() const { return data_; }
    std::size_t Capacity() const { return capacity_; }
    std::size_t Size() const { return size_; }
    void SetSize(std::size_t size) { size_ = size; }
    // Hands the memory of the huge pages wholly inside [offset, offset + bytes) back to the
    // system, for bytes that were read and are needed no more; they read as zero after.
    void Release(std::size_t offset, std::size_t bytes);

private:
    std::uint8_t* data_;
    std::size_t capacity_;
    std::size_t size_ = 0;
    bool mapped_;
};

}  // namespace rw

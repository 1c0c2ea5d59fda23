#pragma once

#include <memory>
#include <new>
#include <type_traits>
#include <utility>

// An allocator for std::vector whose resize leaves new elements as the memory
// holds them instead of value-initialising them; every other construction
// (copies, arguments) is the ordinary one. For types with a trivial copy and a
// trivial destructor (TComplex), which the memory from the allocation already
// holds, so that a grid whose every element is written afterwards is not
// written twice: filling a million TComplex with 0 + 0i costs two x87 stores a
// point and touches every page before the evaluation does.
template <typename T>
class TUnfilledAllocator : public std::allocator<T> {
public:
    using value_type = T;
    template <typename U>
    struct rebind {
        using other = TUnfilledAllocator<U>;
    };

    TUnfilledAllocator() noexcept = default;
    template <typename U>
    TUnfilledAllocator(const TUnfilledAllocator<U>& /*other*/) noexcept {}

    // Value-initialisation: nothing is written.
    template <typename U>
    void construct(U* /*at*/) noexcept {
        static_assert(std::is_trivially_copyable_v<U> && std::is_trivially_destructible_v<U>);
    }
    template <typename U, typename... Arguments>
    void construct(U* at, Arguments&&... arguments) {
        ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
    }
};

template <typename T, typename U>
bool operator==(const TUnfilledAllocator<T>& /*a*/, const TUnfilledAllocator<U>& /*b*/) noexcept {
    return true;
}

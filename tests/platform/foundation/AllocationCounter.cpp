#include "tests/platform/foundation/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The replacements live alone in this file: where GCC can inline them into their callers it
// reports the malloc/free pairing as mismatched new and delete.

namespace {

std::atomic<std::size_t> allocations{0};

void* countedAllocation(std::size_t size) noexcept {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

// Every plain form is replaced, so that each block meets the deallocation of its own family.
void* operator new(std::size_t size) {
    if (void* block = countedAllocation(size)) {
        return block;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return countedAllocation(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return countedAllocation(size);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}

namespace platform::foundation {

std::size_t allocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

}  // namespace platform::foundation

#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace skelvane {

// A first-in first-out queue in one ring of slots that it reuses: once it has held n items, up to
// n more come and go without an allocation. It grows by doubling and never shrinks. An item is
// destroyed when it is taken out or erased, not when its slot is next used. Taking from an empty
// queue is a programming error and aborts.
template <class T>
class RingQueue {
    static_assert(std::is_nothrow_move_constructible_v<T>, "items are moved between slots");

  public:
    RingQueue() = default;
    RingQueue(const RingQueue&) = delete;
    RingQueue& operator=(const RingQueue&) = delete;
    ~RingQueue() {
        clear();
        if (slots_ != nullptr) {
            std::allocator<T>().deallocate(slots_, capacity_);
        }
    }

    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }

    void push(T&& item) {
        if (size_ == capacity_) {
            grow();
        }
        ::new (static_cast<void*>(slot(size_))) T(std::move(item));
        ++size_;
    }

    T take() {
        if (size_ == 0) {
            std::abort();
        }
        T* first = slot(0);
        T item = std::move(*first);
        first->~T();
        head_ = (head_ + 1) & (capacity_ - 1);
        --size_;
        return item;
    }

    // Removes every item for which `predicate` holds; the others keep their order.
    template <class Predicate>
    void eraseIf(Predicate predicate) {
        std::size_t kept = 0;
        for (std::size_t index = 0; index < size_; ++index) {
            T* item = slot(index);
            if (predicate(std::as_const(*item))) {
                item->~T();
                continue;
            }
            if (kept != index) {
                ::new (static_cast<void*>(slot(kept))) T(std::move(*item));
                item->~T();
            }
            ++kept;
        }
        size_ = kept;
    }

    void clear() {
        for (std::size_t index = 0; index < size_; ++index) {
            slot(index)->~T();
        }
        size_ = 0;
        head_ = 0;
    }

  private:
    // The slot `index` places behind the oldest item; the capacity is a power of two.
    T* slot(std::size_t index) const { return slots_ + ((head_ + index) & (capacity_ - 1)); }

    void grow() {
        const std::size_t grown = capacity_ == 0 ? 8 : capacity_ * 2;
        T* fresh = std::allocator<T>().allocate(grown);
        for (std::size_t index = 0; index < size_; ++index) {
            T* item = slot(index);
            ::new (static_cast<void*>(fresh + index)) T(std::move(*item));
            item->~T();
        }
        if (slots_ != nullptr) {
            std::allocator<T>().deallocate(slots_, capacity_);
        }
        slots_ = fresh;
        capacity_ = grown;
        head_ = 0;
    }

    T* slots_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t head_ = 0;
    std::size_t size_ = 0;
};

}  // namespace skelvane

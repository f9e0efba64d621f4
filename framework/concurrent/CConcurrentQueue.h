#pragma once

// A lock-free multi-producer, multi-consumer queue for handing work between worker threads and
// the user-interface thread. Items pushed by one thread come out in the order that thread pushed
// them; items of different producers may interleave in any order. Whoever holds a queue of
// pointers owns what is still in it and frees it when the queue is drained for the last time.

#include <concurrentqueue/concurrentqueue.h>

#include <cstddef>
#include <new>
#include <utility>

template<class T>
class CConcurrentQueue
{
public:
    CConcurrentQueue() = default;
    CConcurrentQueue(const CConcurrentQueue&) = delete;
    CConcurrentQueue& operator=(const CConcurrentQueue&) = delete;

    // True when the queue held nothing at the moment of the call; another thread may push at once.
    bool IsEmpty() const { return m_queue.size_approx() == 0; }
    std::size_t ApproximateSize() const { return m_queue.size_approx(); }

    // Never fails short of running out of memory (which throws std::bad_alloc).
    void Push(const T& item) { Enqueue(item); }
    void Push(T&& item) { Enqueue(std::move(item)); }

    // Takes the next item when there is one; false leaves `item` untouched.
    bool TryPop(T& item) { return m_queue.try_dequeue(item); }

private:
    template<class U>
    void Enqueue(U&& item)
    {
        if (!m_queue.enqueue(std::forward<U>(item))) {
            throw std::bad_alloc();
        }
    }

    moodycamel::ConcurrentQueue<T> m_queue;
};

/*
 * Checks that the queue delivers every item pushed from several threads exactly once, in each
 * producer's own push order, and that it holds move-only items. A failed pop must leave its target
 * untouched.
 */
#include "framework/concurrent/CConcurrentQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

TEST(CConcurrentQueue, ManyProducersOneConsumerGetsEveryItemOnce)
{
    constexpr int kProducers = 4;
    constexpr int kPerProducer = 20'000;
    CConcurrentQueue<int> queue;
    EXPECT_TRUE(queue.IsEmpty());

    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p) {
        producers.emplace_back([&queue, p] {
            for (int i = 0; i < kPerProducer; ++i) {
                // Producer p pushes p * kPerProducer + i, so item / kPerProducer names the
                // producer, and its values rise strictly in push order.
                queue.Push(p * kPerProducer + i);
            }
        });
    }

    std::vector<int> seen(kProducers * kPerProducer, 0);
    std::vector<int> lastOfProducer(kProducers, -1);
    bool inOrder = true;
    int received = 0;
    while (received < kProducers * kPerProducer) {
        int item = -1;
        // TryPop does not wait, so the consumer yields and retries until all items have arrived.
        if (!queue.TryPop(item)) {
            std::this_thread::yield();
            continue;
        }
        ++received;
        ++seen[item];
        const int producer = item / kPerProducer;
        inOrder = inOrder && item > lastOfProducer[producer];
        lastOfProducer[producer] = item;
    }
    for (std::thread& producer : producers) {
        producer.join();
    }

    EXPECT_TRUE(inOrder); // each producer's items come out in the order it pushed them
    // Every slot seen exactly once means no item was lost and none delivered twice.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), kProducers * kPerProducer);
    int rest = 0;
    EXPECT_FALSE(queue.TryPop(rest));
    EXPECT_TRUE(queue.IsEmpty());
}

TEST(CConcurrentQueue, HoldsMoveOnlyItems)
{
    CConcurrentQueue<std::unique_ptr<int>> queue;
    queue.Push(std::make_unique<int>(7));
    queue.Push(std::make_unique<int>(8));
    EXPECT_FALSE(queue.IsEmpty());
    std::unique_ptr<int> item;
    ASSERT_TRUE(queue.TryPop(item));
    EXPECT_EQ(*item, 7);
    ASSERT_TRUE(queue.TryPop(item));
    EXPECT_EQ(*item, 8);
    EXPECT_FALSE(queue.TryPop(item));
    EXPECT_EQ(*item, 8); // a failed pop leaves the target as it was
}

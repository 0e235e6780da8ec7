#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/multi_event.h"

namespace rw {
namespace {

struct TSender {
    std::vector<std::string> calls;
};

using TEvent = TMultiEvent<TSender>;

struct TListener {
    std::string name;
    void Notify(TSender& sender) { sender.calls.push_back(name); }
    void Other(TSender& sender) { sender.calls.push_back(name + "'"); }
};

TEST(MultiEventTest, SameHandlerTwiceIsCalledTwiceAndRemovedOnce)
{
    TEvent event;
    TListener a{"a"};
    event.Add<&TListener::Notify>(&a);
    event.Add<&TListener::Notify>(&a);
    TSender sender;
    event.Fire(sender);
    EXPECT_EQ(sender.calls, (std::vector<std::string>{"a", "a"}));

    event.Remove<&TListener::Notify>(&a);
    sender.calls.clear();
    event.Fire(sender);
    EXPECT_EQ(sender.calls, (std::vector<std::string>{"a"}));
}

TEST(MultiEventTest, RemoveMatchesBothRoutineAndObject)
{
    TEvent event;
    TListener a{"a"}, b{"b"};
    event.Add<&TListener::Notify>(&a);
    event.Add<&TListener::Notify>(&b);
    event.Add<&TListener::Other>(&b);
    event.Remove<&TListener::Notify>(&b);
    event.Remove<&TListener::Notify>(&b);  // no longer registered: nothing happens
    TSender sender;
    event.Fire(sender);
    EXPECT_EQ(sender.calls, (std::vector<std::string>{"a", "b'"}));
}

TEST(MultiEventTest, RemoveMovesTheLastRegistrationIntoTheGap)
{
    TEvent event;
    TListener a{"a"}, b{"b"}, c{"c"}, d{"d"};
    for (TListener* listener : {&a, &b, &c, &d})
        event.Add<&TListener::Notify>(listener);
    event.Remove<&TListener::Notify>(&b);
    TSender sender;
    event.Fire(sender);
    EXPECT_EQ(sender.calls, (std::vector<std::string>{"a", "d", "c"}));
}

TEST(MultiEventTest, CapacityGrowsByHalfPlusEight)
{
    TEvent event;
    TListener a{"a"};
    EXPECT_EQ(event.Capacity(), 0);
    event.Add<&TListener::Notify>(&a);
    EXPECT_EQ(event.Capacity(), 8);
    for (int i = 1; i < 9; ++i)
        event.Add<&TListener::Notify>(&a);
    EXPECT_EQ(event.Count(), 9);
    EXPECT_EQ(event.Capacity(), 20);
    event.Clear();
    EXPECT_EQ(event.Count(), 0);
    EXPECT_EQ(event.Capacity(), 0);
}

// Handlers that change the list while it fires.
struct TReentrant {
    TEvent* event;
    TListener* other;
    std::string name;
    void AddOther(TSender& sender)
    {
        sender.calls.push_back(name);
        event->Add<&TListener::Notify>(other);
    }
    void RemoveAll(TSender& sender)
    {
        sender.calls.push_back(name);
        event->Clear();
    }
};

TEST(MultiEventTest, HandlerAddedWhileFiringWaitsForTheNextFiring)
{
    TEvent event;
    TListener late{"late"};
    TReentrant adder{&event, &late, "adder"};
    event.Add<&TReentrant::AddOther>(&adder);
    TSender sender;
    event.Fire(sender);
    EXPECT_EQ(sender.calls, (std::vector<std::string>{"adder"}));
    event.Remove<&TReentrant::AddOther>(&adder);
    event.Fire(sender);
    EXPECT_EQ(sender.calls, (std::vector<std::string>{"adder", "late"}));
}

TEST(MultiEventTest, HandlerThatEmptiesTheListEndsTheFiringSafely)
{
    TEvent event;
    TListener after{"after"};
    TReentrant clearer{&event, nullptr, "clearer"};
    event.Add<&TReentrant::RemoveAll>(&clearer);
    event.Add<&TListener::Notify>(&after);
    TSender sender;
    event.Fire(sender);
    EXPECT_EQ(sender.calls, (std::vector<std::string>{"clearer"}));
}

}  // namespace
}  // namespace rw

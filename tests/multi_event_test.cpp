/*
 * Tests TMultiEvent, a list of registrations that each pair a member function with an object and
 * are called with a sender when the event fires. Listeners append their names to the sender's
 * calls, so each test compares the order of calls. The tests cover duplicates, removal that
 * matches both function and object, removal that moves the last registration into the gap, and
 * capacity growth. A table of scripted listeners then changes the list while it fires: removing,
 * adding, clearing and firing again. A handler that throws must end the firing without leaving the
 * list in a firing state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/multi_event.h"

namespace rw {
namespace {

// Holds the names of the handlers called, in call order.
struct TSender {
    std::vector<std::string> calls;
};

using TEvent = TMultiEvent<TSender>;

struct TListener {
    std::string name;
    void Notify(TSender& sender) { sender.calls.push_back(name); }
    // The prime mark tells this handler's calls apart from Notify's for the same object.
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

    // One Remove takes away only one of the two identical registrations.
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
    // Only b's Notify registration matches, so b's Other registration is still called.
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
    // d moves into b's slot, so removal does not keep the order of registration.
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
    // The first growth is 0 + 0/2 + 8 = 8 slots.
    EXPECT_EQ(event.Capacity(), 8);
    for (int i = 1; i < 9; ++i)
        event.Add<&TListener::Notify>(&a);
    EXPECT_EQ(event.Count(), 9);
    // The ninth Add finds all 8 slots full and grows to 8 + 8/2 + 8 = 20.
    EXPECT_EQ(event.Capacity(), 20);
    event.Clear();
    EXPECT_EQ(event.Count(), 0);
    // Clear releases the storage as well as the registrations.
    EXPECT_EQ(event.Capacity(), 0);
}

// Listeners that change the list while it fires: each acts once, at its first call.
struct TScripted {
    std::string name;
    std::function<void()> action;
    void Notify(TSender& sender)
    {
        sender.calls.push_back(name);
        // The action is emptied before it runs, so it acts once even when it fires the event again
        // and re-enters this handler.
        if (action)
            std::exchange(action, nullptr)();
    }
};

struct TFiringFixture {
    TEvent event;
    std::map<std::string, TScripted> listeners;
    TSender sender;

    // std::map keeps its elements at fixed addresses, so pointers already registered stay valid as
    // more names are added.
    TScripted* Listener(const std::string& name)
    {
        TScripted& listener = listeners[name];
        listener.name = name;
        return &listener;
    }
    void Add(const std::string& name) { event.Add<&TScripted::Notify>(Listener(name)); }
    void Remove(const std::string& name) { event.Remove<&TScripted::Notify>(Listener(name)); }
    // Clears the earlier calls and returns only those of this firing.
    std::vector<std::string> Fire()
    {
        sender.calls.clear();
        event.Fire(sender);
        return sender.calls;
    }
};

using TNames = std::vector<std::string>;
using TAction = std::function<void(TFiringFixture&)>;

// `actions` pairs a listener's name with what it does at its first call; `calls` and `nextCalls`
// are the expected calls of the first and second firings.
struct TChangeWhileFiringCase {
    const char* what;
    TNames registrations;
    std::vector<std::pair<std::string, TAction>> actions;
    TNames calls;
    TNames nextCalls;
};

TEST(MultiEventTest, ChangesWhileFiringSkipNoRegistrationThatIsStillThere)
{
    auto remove = [](std::string name) { return [name](TFiringFixture& f) { f.Remove(name); }; };
    auto add = [](std::string name) { return [name](TFiringFixture& f) { f.Add(name); }; };
    // This fires inside the current firing without clearing the calls, so the nested calls land
    // between the outer ones.
    auto fireAgain = [](TFiringFixture& f) { f.event.Fire(f.sender); };
    // In these cases, a registration removed during a firing is skipped if not yet reached, and
    // its slot is filled only after the firing ends. One added during a firing is not called until
    // the next firing. In "removal inside a nested firing", the outer firing goes on after the
    // nested one and skips b, giving a, a, b, c, d, c, d.
    const TChangeWhileFiringCase cases[] = {
        {"first removes itself", {"a", "b", "c", "d"}, {{"a", remove("a")}}, {"a", "b", "c", "d"}, {"d", "b", "c"}},
        {"middle removes itself", {"a", "b", "c", "d"}, {{"b", remove("b")}}, {"a", "b", "c", "d"}, {"a", "d", "c"}},
        {"one removes an earlier one", {"a", "b", "c", "d"}, {{"c", remove("a")}}, {"a", "b", "c", "d"}, {"d", "b", "c"}},
        {"one removes a later one", {"a", "b", "c", "d"}, {{"a", remove("c")}}, {"a", "b", "d"}, {"a", "b", "d"}},
        {"one removes the last one", {"a", "b", "c", "d"}, {{"a", remove("d")}}, {"a", "b", "c"}, {"a", "b", "c"}},
        {"one removes itself, then adds", {"a", "b", "c", "d"},
         {{"b", [](TFiringFixture& f) { f.Remove("b"); f.Add("e"); }}}, {"a", "b", "c", "d"}, {"a", "e", "c", "d"}},
        {"one adds", {"a", "b"}, {{"a", add("e")}}, {"a", "b"}, {"a", "b", "e"}},
        {"the same handler twice, removed once", {"a", "a", "b"}, {{"a", remove("a")}}, {"a", "a", "b"}, {"b", "a"}},
        {"nested firing", {"a", "b", "c"}, {{"b", fireAgain}}, {"a", "b", "a", "b", "c", "c"}, {"a", "b", "c"}},
        {"removal inside a nested firing", {"a", "b", "c", "d"}, {{"a", fireAgain}, {"b", remove("b")}},
         {"a", "a", "b", "c", "d", "c", "d"}, {"a", "d", "c"}},
        {"clearing, then adding", {"a", "b", "c"},
         {{"b", [](TFiringFixture& f) { f.event.Clear(); f.Add("d"); }}}, {"a", "b"}, {"d"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        TFiringFixture fixture;
        for (const auto& name : test.registrations)
            fixture.Add(name);
        for (const auto& [actor, action] : test.actions)
            fixture.Listener(actor)->action = [&fixture, action = action] { action(fixture); };
        EXPECT_EQ(fixture.Fire(), test.calls);
        EXPECT_EQ(fixture.Fire(), test.nextCalls);
        // The count after the second firing equals the calls made, so no gaps are left in the
        // list.
        EXPECT_EQ(fixture.event.Count(), static_cast<int>(test.nextCalls.size()));
    }
}

TEST(MultiEventTest, AHandlerThatThrowsEndsTheFiringCleanly)
{
    TFiringFixture fixture;
    for (const char* name : {"a", "b", "c", "d"})
        fixture.Add(name);
    fixture.Listener("a")->action = [&fixture] { fixture.Remove("a"); };
    fixture.Listener("b")->action = [] { throw std::runtime_error("handler failed"); };
    // b throws after a has removed itself. The throw reaches the caller, and the gap left by a is
    // then filled by d, giving d, b, c.
    EXPECT_THROW(fixture.Fire(), std::runtime_error);
    fixture.Remove("d");  // no longer firing: the last registration takes the freed slot at once
    // d is removed from d, b, c and c moves into its slot, leaving c, b.
    EXPECT_EQ(fixture.Fire(), (TNames{"c", "b"}));
}

}  // namespace
}  // namespace rw

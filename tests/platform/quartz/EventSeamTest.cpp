#include <vector>

#include <gtest/gtest.h>

#include "platform/quartz/EventServices.h"
#include "platform/quartz/sim/Event.h"
#include "system/Session.h"

namespace {

namespace quartz = platform::quartz;
namespace sys = skelvane::system;

struct Seen {
    quartz::EventType typeArgument;
    quartz::Event event;
};

// Records what the tap was handed, then passes on a changed copy: Option added, user data moved.
std::vector<Seen>* seen = nullptr;
quartz::Event* recordAndChange(quartz::EventTapProxy, quartz::EventType type, quartz::Event* event,
                               void*) {
    seen->push_back(Seen{type, *event});
    event->setFlags(event->flags() | quartz::flagMaskAlternate);
    event->setIntegerField(quartz::EventField::eventSourceUserData,
                           event->integerField(quartz::EventField::eventSourceUserData) + 1);
    return event;
}

class EventSeam : public ::testing::Test {
  protected:
    EventSeam() {
        seen = &recorded;
        // Only a trusted process's active tap answers.
        session.trust.setTrusted(true);
        tap = quartz::tapCreate(quartz::EventTapLocation::session,
                                quartz::EventTapPlacement::headInsert,
                                quartz::EventTapOptions::defaultTap,
                                quartz::eventMaskBit(quartz::EventType::keyDown) |
                                    quartz::eventMaskBit(quartz::EventType::flagsChanged),
                                recordAndChange, nullptr);
        platform::runloop::RunLoop::current().addSource(
            quartz::machPortCreateRunLoopSource(tap, 0),
            platform::runloop::RunLoopMode::commonModes);
        quartz::tapEnable(tap, true);
    }
    ~EventSeam() override { seen = nullptr; }

    sys::Session session;
    std::vector<Seen> recorded;
    quartz::MachPortRef tap;
};

TEST_F(EventSeam, EveryCarriedFieldCrossesBothWays) {
    // A flag bit the session has no name for travels too.
    constexpr sys::KeyFlags unnamed = 0x8;
    const sys::KeyEvent cases[] = {
        {sys::KeyEventType::keyDown, true, 8, sys::keyflags::command | unnamed, 42},
        {sys::KeyEventType::keyDown, false, 0xFFFF, 0, -7},
        {sys::KeyEventType::flagsChanged, false, 0, sys::keyflags::shift | sys::keyflags::capsLock,
         0},
    };
    for (const auto& sent : cases) {
        recorded.clear();
        session.events.postAtHardwareLevel(sent, "test");
        ASSERT_TRUE(session.mainThread.settle());
        ASSERT_EQ(recorded.size(), 1u);
        const quartz::Event& got = recorded.front().event;
        EXPECT_EQ(recorded.front().typeArgument, got.type());
        EXPECT_EQ(got.type(), sent.type == sys::KeyEventType::keyDown
                                  ? quartz::EventType::keyDown
                                  : quartz::EventType::flagsChanged);
        EXPECT_EQ(got.integerField(quartz::EventField::keyboardEventKeycode), sent.keyCode);
        EXPECT_EQ(got.integerField(quartz::EventField::keyboardEventAutorepeat),
                  sent.autorepeat ? 1 : 0);
        EXPECT_EQ(got.integerField(quartz::EventField::eventSourceUserData), sent.userData);
        EXPECT_EQ(got.flags(), sent.flags);

        sys::KeyEvent passedOn = sent;
        passedOn.flags |= sys::keyflags::option;
        passedOn.userData += 1;
        const auto received = session.finder().takeUnchecked();
        ASSERT_FALSE(received.empty());
        EXPECT_EQ(received.back(), passedOn);
    }
}

TEST_F(EventSeam, ATapSeesOnlyTheTypesItAskedFor) {
    session.events.postAtHardwareLevel(sys::KeyEvent{sys::KeyEventType::keyUp, false, 8, 0, 0},
                                       "test");
    ASSERT_TRUE(session.mainThread.settle());
    EXPECT_TRUE(recorded.empty());
    const auto received = session.finder().takeUnchecked();
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received.back().type, sys::KeyEventType::keyUp);
}

TEST_F(EventSeam, ACreatedEventPostedBySkelvaneArrivesAsCreated) {
    // The system delivers only what a trusted process posts.
    session.trust.setTrusted(true);
    auto event = quartz::createKeyboardEvent(nullptr, 9, false);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->type(), quartz::EventType::keyUp);
    EXPECT_EQ(event->flags(), 0u);
    event->setFlags(quartz::flagMaskCommand);
    event->setIntegerField(quartz::EventField::eventSourceUserData, 5);
    // Only a trusted process's posts reach the stream.
    session.trust.setTrusted(true);
    quartz::post(quartz::EventTapLocation::hid, event.get());
    ASSERT_TRUE(session.mainThread.settle());
    const auto received = session.finder().takeUnchecked();
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received.back(),
              (sys::KeyEvent{sys::KeyEventType::keyUp, false, 9, sys::keyflags::command, 5}));

    session.faults.eventCreateFails = true;
    EXPECT_EQ(quartz::createKeyboardEvent(nullptr, 9, true), nullptr);
}

}  // namespace

#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "system/Journal.h"
#include "system/KeyboardLayout.h"
#include "system/MainThread.h"

namespace skelvane::system {

// The keyboard input source the user has selected. A change of layout is announced to the
// observers of the selected-input-source notification, each in a piece of main-thread work of
// its own.
class InputSources {
  public:
    InputSources(MainThread& mainThread, Journal journal)
        : mainThread_(mainThread), journal_(journal) {}

    const KeyboardLayout& layout() const { return KeyboardLayout::of(layout_); }

    // Before anything observes it: no announcement.
    void setLayout(KeyboardLayout::Id id) { layout_ = id; }
    // The user selects another layout; observers are told when their work comes.
    void selectLayout(KeyboardLayout::Id id) {
        layout_ = id;
        journal_.note("input sources", "the user selects the keyboard layout " +
                                           std::string(KeyboardLayout::nameOf(id)));
        for (const auto& observer : observers_) {
            mainThread_.enqueue(WorkItem{WorkKind::notification, Owner::skelvane,
                                         "the selected keyboard input source changed",
                                         [block = observer.block] { block(); }});
        }
    }

    void addObserver(std::function<void()> block) { observers_.push_back({std::move(block)}); }
    void removeObservers() { observers_.clear(); }

  private:
    struct Observer {
        std::function<void()> block;
    };

    MainThread& mainThread_;
    Journal journal_;
    KeyboardLayout::Id layout_ = KeyboardLayout::Id::us;
    std::vector<Observer> observers_;
};

}  // namespace skelvane::system

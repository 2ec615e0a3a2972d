#pragma once

#include <QPlainTextEdit>
#include <vector>

#include "system/KeyEvent.h"

namespace skelvane::desktop {

// The window of the text editor stand-in: it types what its application received, by key
// position on a US layout, so that a keystroke outside Finder can be tried while a cut is pending.
class EditorView : public QPlainTextEdit {
  public:
    explicit EditorView(QWidget* parent);

    void received(const std::vector<system::KeyEvent>& events);
};

}  // namespace skelvane::desktop

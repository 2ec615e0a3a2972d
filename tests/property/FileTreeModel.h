#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "simulator/scenario/Chord.h"
#include "simulator/scenario/Scenario.h"
#include "tests/simulator/Statements.h"

namespace skelvane::property {

// What the user does in a generated Finder session. Picks choose among what exists when the
// step comes, so that a shrunk sequence still names real folders and items.
enum class FinderAction { open, select, copy, cut, paste, move, escape };

struct FinderStep {
    FinderAction action = FinderAction::copy;
    int pick = 0;            // open: which folder
    std::vector<int> picks;  // select: which items of the open folder
};

// The sandbox before Skelvane starts: optionally the top-level folder "V" as another volume,
// then folders (parents made as needed) and files, in this order.
struct TreeSetup {
    bool volume = false;
    std::vector<std::string> folders;
    std::vector<std::pair<std::string, std::string>> files;  // path, content
};

// A reference model of Finder's file operations and of the part of Skelvane that decides whether
// a paste moves, written from the documented rules and sharing no code with system/: the files
// as a map from path to content, Finder's open folder, selection and pasteboard with its change
// count, and a pending cut. Finder is frontmost throughout, and Skelvane trusted and running.
class FileTreeModel {
  public:
    explicit FileTreeModel(const TreeSetup& setup);

    // The statement that carries out `step` now, after applying it; nothing when it cannot happen
    // (a selection in an empty folder).
    std::optional<scenario::StatementBody> apply(const FinderStep& step);

    // Every folder and file, sorted by path, folders with a trailing '/', files with their
    // content: "a/ | a/x.txt=\"f1\"".
    std::string tree() const;

    // What the operations so far have done, for the test's statistics.
    struct Counts {
        int moves = 0;
        int movesAcrossVolumes = 0;
        int copies = 0;
        int skippedClashes = 0;
        int refusedIntoItself = 0;
        int disabledCopies = 0;
    };
    const Counts& counts() const { return counts_; }

  private:
    struct Item {
        bool folder = false;
        std::string content;
    };

    bool exists(const std::string& path) const;
    bool isFolder(const std::string& path) const;
    std::vector<std::string> folders() const;
    std::vector<std::string> children(const std::string& folder) const;
    std::string volumeOf(const std::string& path) const;
    void copyTree(const std::string& from, const std::string& to);
    void removeTree(const std::string& path);

    void finderCopy();
    void finderPaste(bool move);

    std::map<std::string, Item> items_;
    std::set<std::string> volumes_;
    std::string open_;  // "" for the sandbox folder
    std::vector<std::string> selection_;
    std::vector<std::string> pasteboard_;
    long changeCount_ = 0;
    bool cutPending_ = false;
    long changeCountAtCut_ = 0;
    Counts counts_;
};

std::vector<scenario::Statement> setupStatements(const TreeSetup& setup);

// How rapidcheck shows a setup and a step.
void showValue(const TreeSetup& setup, std::ostream& out);
void showValue(const FinderStep& step, std::ostream& out);

}  // namespace skelvane::property

#pragma once

#include <QHBoxLayout>
#include <QPoint>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace skelvane::desktop {

// Finder's path bar: the root folder and each folder down to the open one, every enclosing folder
// a button that opens it.
class PathBar : public QWidget {
  public:
    explicit PathBar(QWidget* parent);

    // Shows `root` and the folders of `relative` below it ("" for the root itself).
    void show(const std::filesystem::path& root, const std::string& relative);

    // Called with the folder whose button was clicked.
    std::function<void(const std::filesystem::path& folder)> onOpen;

    // "finder:path:NAME" for each folder shown, in global coordinates.
    std::map<std::string, QPoint> targets() const;

  private:
    QHBoxLayout* layout_;
};

}  // namespace skelvane::desktop

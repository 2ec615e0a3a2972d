#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

namespace skelvane::desktop {

// The window of a stand-in for the browser or the mail application: it shows the address it was
// handed (a web address in the address field, or a mail's recipient) and does nothing else.
class AddressView : public QWidget {
  public:
    // `label` names the field: "Address" or "To".
    AddressView(QWidget* parent, const QString& label);

    void show(const QString& address);
    QString address() const { return address_->text(); }

  private:
    QLabel* address_;
};

}  // namespace skelvane::desktop

#include "simulator/desktop/AddressView.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace skelvane::desktop {

AddressView::AddressView(QWidget* parent, const QString& label) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    auto* row = new QHBoxLayout();
    auto* name = new QLabel(label + ":", this);
    name->setStyleSheet("color: rgba(0,0,0,128);");
    address_ = new QLabel(this);
    address_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    address_->setStyleSheet(
        "QLabel { background: white; border: 1px solid rgba(0,0,0,40); border-radius: 6px; "
        "padding: 3px 8px; }");
    row->addWidget(name);
    row->addWidget(address_, 1);
    column->addLayout(row);
    auto* note = new QLabel("A stand-in: it shows the address it was handed.", this);
    note->setStyleSheet("color: rgba(0,0,0,128);");
    column->addWidget(note);
    column->addStretch(1);
}

void AddressView::show(const QString& address) {
    // Plain text: an address is never markup.
    address_->setTextFormat(Qt::PlainText);
    address_->setText(address);
}

}  // namespace skelvane::desktop

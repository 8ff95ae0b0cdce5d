/*
 * Shows the line in a critical message box, whose own event loop holds the caller until it is
 * closed.
 */
#include "app/startup/toolkit/refusal_window.h"

#include <QMessageBox>
#include <QString>

namespace quorlendix {

void ShowRefusal(const std::string& line)
{
    QMessageBox message(QMessageBox::Critical, QStringLiteral("Quorlendix"), QString::fromStdString(line),
                        QMessageBox::Close);
    message.exec();
}

}  // namespace quorlendix

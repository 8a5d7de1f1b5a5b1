#include "app/Message.h"

void showMessage(QWidget* window, const QString& objectName, QMessageBox::Icon icon,
                 const QString& title, const QString& text)
{
    for (QMessageBox* box : window->findChildren<QMessageBox*>(objectName)) {
        if (box->isVisible()) {
            box->setIcon(icon);
            box->setWindowTitle(title);
            box->setText(text);
            box->raise();
            box->activateWindow();
            return;
        }
    }
    auto* box = new QMessageBox(icon, title, QString(), QMessageBox::Ok, window);
    box->setObjectName(objectName);
    // A message may hold words from outside the program (a name, a path, a print server's
    // answer): shown as they are, never as markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void closeMessage(QWidget* window, const QString& objectName)
{
    for (QMessageBox* box : window->findChildren<QMessageBox*>(objectName))
        box->close();
}

#include "app/Message.h"

void showMessage(QWidget* window, const QString& objectName, QMessageBox::Icon icon,
                 const QString& title, const QString& text)
{
    for (QMessageBox* box : window->findChildren<QMessageBox*>(objectName)) {
        if (box->isVisible()) {
            box->setText(text);
            box->raise();
            box->activateWindow();
            return;
        }
    }
    auto* box = new QMessageBox(icon, title, text, QMessageBox::Ok, window);
    box->setObjectName(objectName);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void closeMessage(QWidget* window, const QString& objectName)
{
    for (QMessageBox* box : window->findChildren<QMessageBox*>(objectName))
        box->close();
}

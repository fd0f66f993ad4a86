#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The about box: program title, version and banner. OK, Enter and Escape close it.
class frmInfo : public QDialog {
    Q_OBJECT
public:
    explicit frmInfo(QWidget* owner = nullptr);
    void Form_Load();

    QLabel* lblTitle = nullptr;
    QLabel* Label5 = nullptr; // "V" and the version
    QLabel* Image1 = nullptr; // banner
    QPushButton* cmdOK = nullptr;
};

// The About command: shows the box modal with the main window as owner; each display is a new box.
void mnuHelpInfo_Click();

#pragma once

#include <QDialog>
#include <string>

class QPushButton;

namespace rw {

struct TMainWindowDialogs;

// "About Roomwright": the program's credits and buttons that open the game's page, the game's
// support forums and the program's home page. A button without an address is disabled.
class TdlgAbout : public QDialog {
public:
    struct TAddresses {
        std::string GamePage;
        std::string SupportForums;
        std::string HomePage;
    };

    TdlgAbout(const TAddresses& addresses, TMainWindowDialogs& dialogs, QWidget* parent = nullptr);

private:
    QPushButton* AddressButton(const char* name, const QString& caption, const std::string& address);

    TMainWindowDialogs& dialogs_;
};

}  // namespace rw

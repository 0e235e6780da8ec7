#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <string>

#include "level/new_level.h"

class QLabel;
class QLineEdit;

namespace rw {

// "New level:": the new level's folder, made inside a parent folder the user may browse for, and
// the world's name and author. The name follows the folder name until the user types one of
// their own. Enter is OK.
class TdlgNewLevel : public QDialog {
public:
    // Picks a folder starting at the given one; empty when cancelled.
    using TChooseFolder = std::function<std::string(QWidget& parent, const std::string& folder)>;

    TdlgNewLevel(const std::string& parentFolder, TChooseFolder chooseFolder, QWidget* parent);

    // The folder the level's folder goes into, ending in '/'.
    const std::string& ParentFolder() const { return parentFolder_; }
    // The name of the level's folder, as the file system spells it.
    std::string FolderName() const;
    TNewLevel Level() const;

private:
    void Browse();
    void FolderTyped(const QString& folder);

    std::string parentFolder_;
    TChooseFolder chooseFolder_;
    // The folder name that the name field last took over.
    QString followedFolder_;
    QLineEdit* eFolder = nullptr;
    QLabel* lParent = nullptr;
    QLineEdit* eName = nullptr;
    QLineEdit* eAuthor = nullptr;
};

}  // namespace rw

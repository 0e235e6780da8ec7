#pragma once

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "level/installed_levels.h"

class QTreeWidget;

namespace rw {

// Lets the user choose one of the levels installed in the game. The folders are listed at
// once; their names and authors follow as a background reader finds them.
class TdlgInstalledLevelList : public QDialog {
public:
    // Without a caption the dialog keeps "Installed Levels:".
    explicit TdlgInstalledLevelList(std::string gameFolder, const QString& caption = {});
    ~TdlgInstalledLevelList() override;

    // The scan's negative result without showing anything, or the dialog's own result.
    int ShowModal();
    // Lists the levels and starts reading their names: isLevelsFound or why there is none.
    TInstalledScan Scan();

    // The chosen level's folder, ending in '/'; set when the dialog ends with OK.
    const std::string& SelectedFolder() const { return selectedFolder_; }
    const std::vector<TWorldDesc>& Entries() const { return entries_; }
    QTreeWidget& List() const { return *lvWorld; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ShowParams(std::size_t index, const std::string& name, const std::string& author);
    void tlOKClick();

    const std::string gameFolder_;
    std::vector<TWorldDesc> entries_;
    std::string selectedFolder_;
    QTreeWidget* lvWorld;
    // Last, so that it stops before the entries and the list it reports to go.
    std::unique_ptr<TWorldParamUpdater> updater_;
};

}  // namespace rw

#pragma once

#include <QMetaObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editing/cell_clip.h"

namespace rw {

class TPWRoom;
class TPWRoomView;
class TVGImage;
class TVGRect;

// The clipboard's name for copied cells; the bytes are SerializeClip's.
inline constexpr const char* CellClipMimeType = "application/x-roomwright-cells";

// The cells of the room view that an author selects, copies, cuts, pastes and clears. The
// selection is a dashed frame on the view and belongs to the room shown; a paste is a picture
// of the copied cells that follows the pointer until a press places or drops it. Copies go to
// the system clipboard, with a picture of the cells beside them, so that they paste into other
// rooms, levels and running editors, and into image editors as a picture. The level's changes
// go to the owner as writes to push as one command each.
class TCellTool {
public:
    struct THooks {
        std::function<void(std::string name, TPWRoom& room, const std::vector<TByteWrite>& writes)> Write;
        std::function<void(const QString& text)> Report;
        // The selection, the paste or the clipboard changed what the commands can do.
        std::function<void()> StateChanged;
    };

    TCellTool(TPWRoomView& view, THooks hooks);
    ~TCellTool();

    const std::optional<TCellRect>& Selection() const { return selection_; }
    // A drag from `cell` of the room shown; a cell outside it drops the selection.
    void BeginSelection(QPoint cell);
    void ExtendSelection(QPoint cell);
    void Select(const TCellRect& cells);
    void SelectAll();
    void DropSelection();

    void Copy();
    void Cut();
    void Clear();

    // Whether the clipboard holds cells, to paste into the room shown.
    bool CanPaste() const;
    bool Pasting() const { return paste_.has_value(); }
    // Takes the clipboard's cells; a damaged or foreign copy is reported and starts nothing.
    void StartPaste();
    // The paste's top-left cell follows the pointer at this point of the view.
    void MovePaste(QPoint point);
    void PlacePaste(QPoint cell);
    void CancelPaste();

private:
    void ShowSelection();
    // Puts the selected cells on the clipboard and says so with the verb; false when nothing went.
    bool CopyAs(const QString& verb);
    std::array<bool, LayerCount> VisibleLayers() const;
    void ClearIn(const char* name);
    void StateChanged() const { hooks_.StateChanged(); }

    TPWRoomView& view_;
    THooks hooks_;
    std::optional<QPoint> anchor_;
    std::optional<TCellRect> selection_;
    std::optional<TCellClip> paste_;
    std::unique_ptr<TVGRect> selectionFrame_;
    std::unique_ptr<TVGImage> pastePreview_;
    QMetaObject::Connection clipboardWatch_;
};

}  // namespace rw

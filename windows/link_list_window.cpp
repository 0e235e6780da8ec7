/*
 * Shows the findings of a link check as rows and keeps them matched to the level document. Each
 * finding becomes a TLinkRow that copies it and puts each named field in the column FieldColumns
 * gives it. ShowResults replaces every row at once inside Fill. ShowLevel moves the OnChange
 * subscription to the new document and empties the list. DocumentChanged runs CheckLinks again
 * only when rooms were inserted or removed while rows show, and activating a row goes to the room
 * of its stored finding.
 */
#include "windows/link_list_window.h"

#include <QTreeWidget>
#include <algorithm>
#include <array>
#include <string_view>

#include "editing/level_document.h"
#include "views/qt_convert.h"

namespace rw {

namespace {

// Every field a finding may carry, in the order of the columns after Kind.
constexpr std::array<std::string_view, 10> FieldColumns = {"RoomX",   "RoomY",   "X",   "Y",   "Index",
                                                           "ToRoomX", "ToRoomY", "ToX", "ToY", "Edge"};

// A row with its own copy of the finding.
class TLinkRow : public QTreeWidgetItem {
public:
    explicit TLinkRow(const TLinkFinding& finding) : Finding(finding)
    {
        setText(0, ToQString(std::string(LinkKindName(finding.Kind))));
        for (const TLinkField& field : Fields(finding)) {
            // The column is the field name's position in FieldColumns plus one, because column 0
            // holds the kind. For example, "ToX" is at position 7 and lands in column 8.
            const auto column = std::ranges::find(FieldColumns, field.Name) - FieldColumns.begin();
            // A field holds either an integer or a string, and each is turned into text its own
            // way.
            const QString text = std::holds_alternative<std::int64_t>(field.Value)
                                     ? QString::number(std::get<std::int64_t>(field.Value))
                                     : ToQString(std::get<std::string>(field.Value));
            setText(static_cast<int>(column) + 1, text);
        }
    }

    // The row holds a copy of the finding, so RowActivated can still read it after the vector
    // passed to ShowResults is gone.
    const TLinkFinding Finding;
};

}  // namespace

TfrmLinkList::TfrmLinkList(TfrmMain& main, TSettings& settings)
    : TItemListWindow(main, settings, lwsLinkList, "frmLinkList", QStringLiteral("Unassigned Events:"),
                      {{"Kind", 170}, {"Room X"}, {"Room Y"}, {"X", 40}, {"Y", 40}, {"Index", 40}, {"To Room X"},
                       {"To Room Y"}, {"To X", 40}, {"To Y", 40}, {"Edge", 50}},
                      Qt::Window)
{
}

void TfrmLinkList::ShowResults(const std::vector<TLinkFinding>& findings)
{
    Fill([&] {
        // The old rows go first, so a new check never mixes with the rows of an earlier one.
        List().clear();
        QList<QTreeWidgetItem*> rows;
        // All rows are added in one addTopLevelItems call rather than one insertion per finding.
        rows.reserve(static_cast<qsizetype>(findings.size()));
        for (const TLinkFinding& finding : findings)
            rows.push_back(new TLinkRow(finding));
        List().addTopLevelItems(rows);
    });
}

// Leaving the document here removes this window from its OnChange before the window is destroyed.
TfrmLinkList::~TfrmLinkList() { ShowLevel(nullptr); }

void TfrmLinkList::ShowLevel(TLevelDocument* document)
{
    // The old document must drop this handler before the pointer is replaced, or it would keep
    // calling into this window.
    if (document_)
        document_->OnChange.Remove<&TfrmLinkList::DocumentChanged>(this);
    document_ = document;
    if (document_)
        document_->OnChange.Add<&TfrmLinkList::DocumentChanged>(this);
    // Findings of one level never stay in view for another, so the list starts empty.
    ShowResults({});
}

void TfrmLinkList::DocumentChanged(const TLevelChange& change)
{
    // document_ is set whenever this handler is subscribed. An empty list stays empty, because
    // only a list that shows findings is checked again.
    if ((!change.Inserted.empty() || !change.Removed.empty()) && List().topLevelItemCount() > 0)
        ShowResults(CheckLinks(document_->Level()));
}

void TfrmLinkList::RowActivated(QTreeWidgetItem& row)
{
    // Every row comes from ShowResults as a TLinkRow, so the cast reaches the finding it copied.
    const TLinkFinding& finding = static_cast<const TLinkRow&>(row).Finding;
    // A finding that HasRoom rejects leaves the current room as it is.
    if (HasRoom(finding))
        GoToRoom(finding.RoomX, finding.RoomY);
}

}  // namespace rw

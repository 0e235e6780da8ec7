/*
 * Registers duplicate, set-param, delete-rooms and move-rooms. Each subcommand's parser writes
 * into an arguments struct held by a shared_ptr, and the run lambda reads it. A run loads the
 * level, selects rooms from the --select rectangles, changes the level, saves it to OUTDIR and
 * prints one JSON object holding the saved path and a count. Offsets, --set assignments and
 * parameter names are checked before the level is loaded, so a TUsageError comes before any
 * loading. Deleting and moving go through a TLevelDocument and the Redo of an edit.
 */
#include <algorithm>
#include <array>
#include <memory>
#include <tuple>

#include <CLI/CLI.hpp>

#include "analysis/link_checker.h"
#include "analysis/multi_room_param.h"
#include "analysis/room_duplicator.h"
#include "analysis/room_selection.h"
#include "app/text.h"
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/json_text.h"
#include "cli/level_loading.h"
#include "cli/links_json.h"
#include "editing/delete_rooms_edit.h"
#include "editing/move_rooms_edit.h"
#include "level/level.h"

namespace rw::cli {

namespace {

// Looks up NAME in a table of pointers to bool members. The name must match exactly and the value
// must be exactly "0" or "1"; "ModOutWarps=1" sets ModOutWarps to true. Since Duplicate applies
// the assignments in order, a later one for the same name wins.
void SetDuplicatorSetting(TRoomDuplicatorSettings& settings, const std::string& assignment)
{
    const std::pair<const char*, bool TRoomDuplicatorSettings::*> names[] = {
        {"ModRelContainedShifts", &TRoomDuplicatorSettings::ModRelContainedShifts},
        {"ModAbsContainedShifts", &TRoomDuplicatorSettings::ModAbsContainedShifts},
        {"ModContainedWarps", &TRoomDuplicatorSettings::ModContainedWarps},
        {"ModRelOutShifts", &TRoomDuplicatorSettings::ModRelOutShifts},
        {"ModAbsOutShifts", &TRoomDuplicatorSettings::ModAbsOutShifts},
        {"ModOutWarps", &TRoomDuplicatorSettings::ModOutWarps},
    };
    const std::size_t equals = assignment.find('=');
    // With no '=', substr(0, npos) is the whole text and the value is empty, so no entry matches
    // and the usage error is thrown.
    const std::string value = equals == std::string::npos ? "" : assignment.substr(equals + 1);
    for (const auto& [name, setting] : names)
        if (assignment.substr(0, equals) == name && (value == "0" || value == "1")) {
            settings.*setting = value == "1";
            return;
        }
    throw TUsageError("--set takes NAME=0 or NAME=1 with NAME one of ModRelContainedShifts, ModAbsContainedShifts, "
                      "ModContainedWarps, ModRelOutShifts, ModAbsOutShifts, ModOutWarps; not \"" + assignment + "\"");
}

// The result is the parameter's index in ParamNames, compared with SameText; an unknown name
// throws.
int ParamNumber(const std::string& name)
{
    for (std::size_t i = 0; i < ParamNames.size(); ++i)
        if (SameText(name, ParamNames[i]))
            return static_cast<int>(i);
    throw TUsageError("a parameter is one of Music, AtmosA, AtmosB, TilesetA, TilesetB, Background; not \"" + name + "\"");
}

struct TDuplicateArguments {
    std::string Level;
    std::string OutDir;
    std::string Offset;
    std::vector<std::string> Select;
    std::vector<std::string> Set;
};

// The offset and settings are parsed before the level is loaded. Collision is tested before
// Execute changes the level, and Execute runs whether or not the target was free.
void Duplicate(const TDuplicateArguments& args, const TGlobalOptions& options)
{
    const auto offset = ParseNumberList(args.Offset, 2, "--offset");
    TRoomDuplicatorSettings settings;
    for (const std::string& assignment : args.Set)
        SetDuplicatorSetting(settings, assignment);
    const auto level = LoadLevel(args.Level, options);
    const TRoomSelection selection = SelectRooms(*level, args.Select);
    // The duplicator is told whether any --select rectangle picked a room, along with the
    // selection itself.
    TRoomDuplicator duplicator(*level, !selection.Empty(), selection);
    const bool collision = !duplicator.IsFree(offset[0], offset[1]);
    const int added = duplicator.Execute(offset[0], offset[1], settings);
    PrintJson(TJson{{"saved", Latin1ToUtf8(SaveLevelTo(*level, args.OutDir))}, {"added", added}, {"collision", collision}});
}

struct TSetParamArguments {
    std::string Level;
    std::string OutDir;
    std::vector<std::string> Select;
    std::string Param;
    std::string SetTo, Add, Multiply, CopyFrom, ExchangeWith;
    CLI::Option* SetToOption = nullptr;
    CLI::Option* AddOption = nullptr;
    CLI::Option* MultiplyOption = nullptr;
    CLI::Option* CopyFromOption = nullptr;
    CLI::Option* ExchangeWithOption = nullptr;
};

// The five options exclude each other at parse time, so at most one is set and the checks run in a
// fixed order. Param is filled first so that each branch can reuse change.Param. "--param Music
// --add 5" gives {Music's index, Add, 5}. Copy and exchange name a second parameter and leave the
// amount at 0; with none given, this throws.
TParamChange ChangeOf(const TSetParamArguments& args)
{
    TParamChange change{ParamNumber(args.Param)};
    if (*args.SetToOption)
        change = {change.Param, TParamOperation::SetTo, ReadParamNumber(args.SetTo)};
    else if (*args.AddOption)
        change = {change.Param, TParamOperation::Add, ReadParamNumber(args.Add)};
    else if (*args.MultiplyOption)
        change = {change.Param, TParamOperation::MultiplyBy, ReadParamNumber(args.Multiply)};
    else if (*args.CopyFromOption)
        change = {change.Param, TParamOperation::CopyFrom, 0, ParamNumber(args.CopyFrom)};
    else if (*args.ExchangeWithOption)
        change = {change.Param, TParamOperation::ExchangeWith, 0, ParamNumber(args.ExchangeWith)};
    else
        throw TUsageError("set-param needs one of --set, --add, --multiply, --copy-from, --exchange-with");
    return change;
}

// Copies each room's Data before the change and compares it afterwards. A room whose value already
// matched, such as "--set" to its current value, is not counted as changed. Both loops walk the
// same Rooms() of the same const selection, so index i refers to the same room in both.
void SetParams(const TSetParamArguments& args, const TGlobalOptions& options)
{
    const TParamChange change = ChangeOf(args);
    const auto level = LoadLevel(args.Level, options);
    const TRoomSelection selection = SelectRooms(*level, args.Select);
    std::vector<TRoomData> before;
    for (const TPWRoom* room : selection.Rooms())
        before.push_back(room->Data);
    ApplyParamChange(change, selection.Rooms());
    int changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i)
        changed += selection.Rooms()[i]->Data != before[i];
    PrintJson(TJson{{"saved", Latin1ToUtf8(SaveLevelTo(*level, args.OutDir))}, {"changed", changed}});
}

struct TRoomsArguments {
    std::string Level;
    std::string OutDir;
    std::vector<std::string> Select;
    std::string Offset;
};

// A tuple of every field, so that findings sort and compare lexicographically and two findings are
// equal only when all fields agree.
auto FindingKey(const TLinkFinding& f)
{
    return std::tuple{f.Kind, f.RoomX, f.RoomY, f.X, f.Y, f.Index, f.ToRoomX, f.ToRoomY, f.ToX, f.ToY, f.Edge};
}

// The findings of `after` that `before` has not, in their order.
TJson NewFindings(std::vector<TLinkFinding> before, const std::vector<TLinkFinding>& after)
{
    // Sorting the copy of before once allows one binary search for each finding of after; any
    // finding of after that equals one in before is dropped, duplicates included, and the rest
    // keep the order of after.
    const auto less = [](const TLinkFinding& a, const TLinkFinding& b) { return FindingKey(a) < FindingKey(b); };
    std::ranges::sort(before, less);
    TJson found = TJson::array();
    for (const TLinkFinding& finding : after)
        if (!std::ranges::binary_search(before, finding, less))
            found.push_back(LinkFindingJson(finding));
    return found;
}

// Links are checked before and after the deletion, so "broken" lists only the link problems that
// the deletion caused. When Make gives no edit, the level is saved unchanged and "deleted" is 0.
void DeleteRooms(const TRoomsArguments& args, const TGlobalOptions& options)
{
    TLevelDocument document(LoadLevel(args.Level, options));
    const std::vector<TLinkFinding> before = CheckLinks(document.Level());
    const TRoomSelection selection = SelectRooms(document.Level(), args.Select);
    const auto edit = TDeleteRoomsEdit::Make(document, selection.Rooms());
    if (edit)
        edit->Redo(document);
    TJson broken = NewFindings(before, CheckLinks(document.Level()));
    PrintJson(TJson{{"saved", Latin1ToUtf8(SaveLevelTo(document.Level(), args.OutDir))},
                    {"deleted", edit ? edit->RoomCount() : 0},
                    {"broken", std::move(broken)}});
}

// The offset is parsed before the load. Without an edit, "moved" reports the selection's room
// count, not 0.
void MoveRooms(const TRoomsArguments& args, const TGlobalOptions& options)
{
    const auto offset = ParseNumberList(args.Offset, 2, "--offset");
    TLevelDocument document(LoadLevel(args.Level, options));
    const TRoomSelection selection = SelectRooms(document.Level(), args.Select);
    const auto edit = TMoveRoomsEdit::Make(document, selection.Rooms(), offset[0], offset[1]);
    if (edit)
        edit->Redo(document);
    PrintJson(TJson{{"saved", Latin1ToUtf8(SaveLevelTo(document.Level(), args.OutDir))},
                    {"moved", edit ? edit->RoomCount() : selection.Rooms().size()}});
}

}  // namespace

// The run lambdas hold options by reference, so options must outlive the returned commands.
std::vector<TCommand> AddBulkCommands(CLI::App& app, const TGlobalOptions& options)
{
    auto duplicate = std::make_shared<TDuplicateArguments>();
    CLI::App* duplicator = app.add_subcommand("duplicate", "Copy rooms by an offset, adjusting their shifts and warps");
    duplicator->add_option("LEVEL", duplicate->Level, "Level folder or its map file")->required();
    duplicator->add_option("OUTDIR", duplicate->OutDir, "Folder to save to (created when missing)")->required();
    duplicator->add_option("--offset", duplicate->Offset, "Whole-room offset DX,DY")->required();
    duplicator->add_option("--select", duplicate->Select, "Rooms of a map rectangle X1,Y1,X2,Y2 (repeatable)");
    duplicator->add_option("--set", duplicate->Set, "NAME=0 or NAME=1 for one of the six settings (repeatable)");

    auto setParam = std::make_shared<TSetParamArguments>();
    CLI::App* changer = app.add_subcommand("set-param", "Change one room parameter over the selected rooms");
    changer->add_option("LEVEL", setParam->Level, "Level folder or its map file")->required();
    changer->add_option("OUTDIR", setParam->OutDir, "Folder to save to (created when missing)")->required();
    changer->add_option("--select", setParam->Select, "Rooms of a map rectangle X1,Y1,X2,Y2 (repeatable)")->required();
    changer->add_option("--param", setParam->Param, "Music, AtmosA, AtmosB, TilesetA, TilesetB or Background")->required();
    // The stored Option pointers let ChangeOf test, through their bool conversion, which operation
    // was given.
    setParam->SetToOption = changer->add_option("--set", setParam->SetTo, "Set the parameter to N");
    setParam->AddOption = changer->add_option("--add", setParam->Add, "Add N");
    setParam->MultiplyOption = changer->add_option("--multiply", setParam->Multiply, "Multiply by N");
    setParam->CopyFromOption = changer->add_option("--copy-from", setParam->CopyFrom, "Copy another parameter into it");
    setParam->ExchangeWithOption =
        changer->add_option("--exchange-with", setParam->ExchangeWith, "Exchange it with another parameter");
    // Every ordered pair of the five operations gets excludes (20 calls), so the parser rejects
    // two operations given together; the case of none given is caught in ChangeOf.
    const std::vector<CLI::Option*> operations{setParam->SetToOption, setParam->AddOption, setParam->MultiplyOption,
                                                setParam->CopyFromOption, setParam->ExchangeWithOption};
    for (CLI::Option* operation : operations)
        for (CLI::Option* other : operations)
            if (operation != other)
                operation->excludes(other);

    auto deletion = std::make_shared<TRoomsArguments>();
    CLI::App* deleter = app.add_subcommand("delete-rooms", "Remove the selected rooms");
    deleter->add_option("LEVEL", deletion->Level, "Level folder or its map file")->required();
    deleter->add_option("OUTDIR", deletion->OutDir, "Folder to save to (created when missing)")->required();
    deleter->add_option("--select", deletion->Select, "Rooms of a map rectangle X1,Y1,X2,Y2 (repeatable)")->required();

    auto move = std::make_shared<TRoomsArguments>();
    CLI::App* mover = app.add_subcommand("move-rooms", "Move the selected rooms by an offset with their links");
    mover->add_option("LEVEL", move->Level, "Level folder or its map file")->required();
    mover->add_option("OUTDIR", move->OutDir, "Folder to save to (created when missing)")->required();
    mover->add_option("--select", move->Select, "Rooms of a map rectangle X1,Y1,X2,Y2 (repeatable)")->required();
    mover->add_option("--offset", move->Offset, "Whole-room offset DX,DY")->required();

    return {{duplicator, [duplicate, &options] { Duplicate(*duplicate, options); }},
            {changer, [setParam, &options] { SetParams(*setParam, options); }},
            {deleter, [deletion, &options] { DeleteRooms(*deletion, options); }},
            {mover, [move, &options] { MoveRooms(*move, options); }}};
}

}  // namespace rw::cli

// Writes the demo game folder: shared graphics, two levels, an empty Saves folder and a copy
// of the stand-in game. Everything is drawn by this program; the stand-in comes last, so the
// build can take it as the sign that the folder is complete.

#include <filesystem>
#include <iostream>

#include "tools/demo/gradients.h"
#include "tools/demo/levels.h"
#include "tools/demo/object_bank.h"
#include "tools/demo/tileset_picture.h"
#include "tools/demo/tileset_theme.h"

namespace {

// Copied under another name first, so that Pallowen.exe appears whole or not at all.
void CopyStandInGame(const std::string& standIn, const std::string& gameFolder)
{
    const std::string game = gameFolder + "Pallowen.exe";
    std::filesystem::copy_file(standIn, game + ".part", std::filesystem::copy_options::overwrite_existing);
    std::filesystem::rename(game + ".part", game);
}

void WriteGameFolder(const std::string& gameFolder, const std::string& standIn)
{
    using namespace rw::demo;
    const std::string data = gameFolder + "Data/";
    for (const char* folder : {"Tilesets/", "Gradients/", "Objects/"})
        std::filesystem::create_directories(data + folder);
    std::filesystem::create_directories(gameFolder + "Saves/");
    for (const TTheme& theme : SharedThemes())
        WriteTileset(theme, data + "Tilesets/");
    WriteGradients(data + "Gradients/");
    WriteObjectBanks(data + "Objects/");
    WriteMeadow(gameFolder);
    WriteCaves(gameFolder);
    CopyStandInGame(standIn, gameFolder);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "Usage: make-demo-game GAME_FOLDER STAND_IN_GAME\n";
        return 2;
    }
    std::string gameFolder = argv[1];
    if (gameFolder.back() != '/')
        gameFolder += '/';
    try {
        WriteGameFolder(gameFolder, argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "make-demo-game: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

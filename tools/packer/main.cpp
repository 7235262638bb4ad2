/*
 * Runs the packer from the command line: reads and checks the pictures, then builds the sheet only
 * if some output was asked for. Any exception ends as one line on stderr and exit code 1.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "tools/packer/Sheet.hpp"

int main(int argc, char** argv) try {
    std::vector<std::string> files;
    std::string name = "sheet";
    std::string folder;
    std::string preview;
    engine::ArchiveKey key{};
    int scale = 2;

    CLI::App app("Packs SVG pictures into a sprite sheet. With nothing to write, it only checks them.");
    app.add_option("files", files, "The pictures, after the defs.svg files that they use")->required();
    app.add_option("--name", name, "The name of the sheet");
    app.add_option("--scale", scale, "Pixels to the point")->check(CLI::Range(1, 8));
    CLI::Option* keyOption = app.add_option("--key", key, "The four parts of the texture key");
    // CLI11 refuses this option without the key, so no archive is written with a key that nobody
    // gave.
    app.add_option("--into", folder, "Write NAME.plist and NAME.tex into this folder")->needs(keyOption);
    app.add_option("--preview", preview, "Write the sheet as this PNG file");
    CLI11_PARSE(app, argc, argv);

    const std::vector<packer::Picture> pictures = packer::readPictures(files);
    // A check alone stops before packing, so it does not tell whether the pictures fit one
    // texture.
    if (folder.empty() && preview.empty())
        return 0;
    const packer::Sheet sheet(name, pictures, scale);
    if (!folder.empty())
        sheet.save(folder, key);
    if (!preview.empty())
        sheet.savePreview(preview);
} catch (const std::exception& fault) {
    std::cerr << fault.what() << '\n';
    return 1;
}

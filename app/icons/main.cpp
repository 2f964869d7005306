// stepfall-icons OUT_DIR: draws the page's icons from the game's own art into OUT_DIR:
// icon-192.png and icon-512.png (rounded tiles), icon-maskable-512.png (full bleed, the
// picture in the safe circle) and apple-touch-icon.png (180 px, full bleed).
#include <cstdio>
#include <string>

#include "app/icons/PngFile.h"
#include "content/art/IconArt.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: stepfall-icons OUT_DIR\n");
        return 2;
    }
    using content::art::IconShape;
    struct Icon {
        const char* file;
        int size;
        IconShape shape;
    };
    const Icon icons[] = {{"icon-192.png", 192, IconShape::Rounded},
                          {"icon-512.png", 512, IconShape::Rounded},
                          {"icon-maskable-512.png", 512, IconShape::FullBleed},
                          {"apple-touch-icon.png", 180, IconShape::FullBleed}};
    for (const Icon& icon : icons) {
        std::string error;
        const std::string path = std::string(argv[1]) + "/" + icon.file;
        if (!icons::WritePng(path, content::art::DrawGameIcon(icon.size, icon.shape), error)) {
            std::fprintf(stderr, "stepfall-icons: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}

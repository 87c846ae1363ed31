// Build tool: decodes the icon's PNG files once, at build time, into a C++
// header of 32-bit ARGB pixels. The program then sets its icon without an
// image reader, the PNG library or a look at the image plug-ins at start-up.
//
//   quorin_make_icon_pixels OUTPUT.h quorin-16.png quorin-24.png ...
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <cstdio>
#include <string>

namespace {

// Appends one size's array to text and its {size, name} entry to table. On failure it appends
// nothing, and main stops before the output file is opened.
bool AppendImage(std::string& text, std::string& table, const char* path)
{
    QImageReader reader(QString::fromLocal8Bit(path), "png");
    // With detection off, the reader decodes every file as PNG rather than guessing a format from
    // its content.
    reader.setAutoDetectImageFormat(false);
    // Format_ARGB32 is not premultiplied, as the generated header promises. A failed read stays
    // null through the conversion and is caught below.
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
    if (image.isNull() || image.width() != image.height()) {
        std::fprintf(stderr, "quorin_make_icon_pixels: %s: %s\n", path,
                     image.isNull() ? qPrintable(reader.errorString()) : "the icon is not square");
        return false;
    }
    // Arrays are named by side length, so a 16 by 16 file gives kIcon16, and each size may be
    // passed only once.
    const std::string name = "kIcon" + std::to_string(image.width());
    text += "inline constexpr std::uint32_t " + name + "[] = {";
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        text += "\n   ";
        for (int x = 0; x < image.width(); ++x) {
            char pixel[16];
            // Each entry is 12 characters, for example " 0xff102030,", plus the terminator, which
            // fits in the 16-byte buffer.
            std::snprintf(pixel, sizeof pixel, " 0x%08x,", static_cast<unsigned>(row[x]));
            text += pixel;
        }
    }
    text += "\n};\n\n";
    table += "    {" + std::to_string(image.width()) + ", " + name + "},\n";
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: quorin_make_icon_pixels OUTPUT.h ICON.png...\n");
        // 64 is the usage-error status of sysexits.h.
        return 64;
    }
    std::string text =
        "// Made at build time by quorin_make_icon_pixels from res/icon/*.png.\n"
        "#pragma once\n\n"
        "#include <cstdint>\n\n"
        "namespace res::icon {\n\n"
        "// One size of the icon: size x size pixels, row by row, each 0xAARRGGBB\n"
        "// (not premultiplied).\n"
        "struct IconPixels {\n"
        "    int size;\n"
        "    const std::uint32_t* pixels;\n"
        "};\n\n";
    std::string table = "inline constexpr IconPixels kSizes[] = {\n";
    for (int arg = 2; arg < argc; ++arg) {
        if (!AppendImage(text, table, argv[arg]))
            return 1;
    }
    // The table comes after every array, so each entry names an array already declared.
    text += table + "};\n\n} // namespace res::icon\n";

    QFile output(QString::fromLocal8Bit(argv[1]));
    // A short write or a failed flush counts as failure, as does a failed open.
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        output.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
        !output.flush()) {
        std::fprintf(stderr, "quorin_make_icon_pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

// holeview COURSE HOLE OUT.png [--overlay]
// Draws a story hole as the player sees it once its build-in has come to rest: the course
// animation of the location (COURSE: keep, stairway, cage, or a course name such as keep_par) at
// the hole (its name or its number from 1). With --overlay the collision greens are drawn over it
// through the same projection: floors, walls and temporary walls, zones with their names.

#include <cmath>
#include <cstdio>
#include <string>

#include "coursecode/story_holes.h"
#include "enums/courses.h"
#include "greens/compile.h"
#include "runtime/art/art_library.h"
#include "runtime/draw/bitmap.h"
#include "runtime/draw/renderer.h"
#include "runtime/scene/clip.h"
#include "runtime/text/text_field.h"

namespace {

// Added on both sides of the drawing, so each dimension of the picture grows by twice this.
constexpr int kMargin = 24;
constexpr uint32_t kSky = 0xFFBFE3F2;

// Prints the message and returns the exit code, so main can report and leave in one statement.
int fail(const std::string& message) {
    std::fprintf(stderr, "holeview: %s\n", message.c_str());
    return 1;
}

// Strips a course suffix and maps the rest to the location number, or -1 when it is no story
// course. "keep_par" becomes "keep" and gives 0. The size test leaves a name that is nothing but
// the suffix as it is.
int locationOf(std::string course) {
    for (const char* suffix : {"_par", "_relic"}) {
        const std::string s = suffix;
        if (course.size() > s.size() && course.compare(course.size() - s.size(), s.size(), s) == 0) course.resize(course.size() - s.size());
    }
    if (course == "keep") return 0;
    if (course == "stairway") return 1;
    if (course == "cage") return 2;
    return -1;
}

// Returns the hole's index from 0; main takes a negative result as not found. Text made up of
// digits is read as a number from 1, so "1" gives 0 and "0" gives -1. Other text, the empty one
// included, is looked up among the location's hole names. The cast to unsigned char is needed
// because isdigit is undefined for negative values.
int holeOf(int location, const std::string& hole) {
    if (!hole.empty() && std::all_of(hole.begin(), hole.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
        const int n = std::stoi(hole);
        return n >= 1 && n <= nf::kStoryHoles ? n - 1 : -1;
    }
    if (location == 0) return nf::enumFromName(nf::C0holes::names, hole);
    if (location == 1) return nf::enumFromName(nf::C1holes::names, hole);
    return nf::enumFromName(nf::C2holes::names, hole);
}

// The collision greens of one hole, each floor laid on the artwork through the projection, with
// the zones' names beside them.
std::shared_ptr<rt::Container> overlay(int location, int hole, const greens::Projection& pr) {
    auto root = std::make_shared<rt::Container>();
    const auto floors = rt::ArtLibrary::shared().createClip("Course" + std::to_string(location) + "Greens");
    static const double c = std::cos(38 * M_PI / 180), s = std::sin(38 * M_PI / 180);
    for (int n = 1; n <= 9; ++n) {
        // Turns the flat plan by 38 degrees, squashes it to 0.48 in height and takes 30 units per
        // floor off y, all scaled by the zoom. Floor 2 is thus shifted by 60 times the zoom. These
        // numbers have to agree with the projection the artwork was drawn with, or the overlay
        // slides off it.
        const rt::Matrix onFloor{pr.zoom * c, pr.zoom * 0.48 * s, -pr.zoom * s, pr.zoom * 0.48 * c, pr.zoom * pr.gx,
                                 pr.zoom * (pr.gy - 0.3 * 100 * n)};
        for (const std::string& layer : {"l" + std::to_string(n), "l" + std::to_string(n) + "b"}) {
            const auto l = floors->childAs<rt::Container>(layer);
            const auto mov = l ? l->childAs<rt::Container>("mov") : nullptr;
            if (!mov) continue;
            // Frames count from 1 and hole from 0, hence the + 1. This comes before the loop over
            // the children of temps, so that the gates shut there are those of this hole's frame.
            for (const char* part : {"floor", "borders", "zones", "temps"})
                if (auto clip = mov->childAs<rt::Clip>(part)) clip->gotoAndStop(hole + 1);
            if (auto temps = mov->childAs<rt::Container>("temps"))
                for (const auto& t : temps->children())
                    if (auto clip = std::dynamic_pointer_cast<rt::Clip>(t)) clip->gotoAndStop(2);  // gates shown shut
            if (auto floor = mov->childByName("floor")) floor->setAlpha(0.45);
            mov->setMatrix(onFloor);
            root->addChild(mov);
            // Names are taken from the floor's main layer and not from its "b" layer.
            const auto zones = layer.back() == 'b' ? nullptr : mov->childAs<rt::Container>("zones");
            if (!zones) continue;
            for (const auto& z : zones->children()) {
                auto label = std::make_shared<rt::TextField>();
                rt::TextFormat format;
                format.size = 11;
                format.color = 0xFF101010;
                label->setFormat(format);
                label->setAutoSize(rt::TextField::AutoSize::Center);
                label->setText(z->name() + " @" + std::to_string(n));
                // The label hangs on root instead of mov, so its text stays upright and unscaled;
                // just its position goes through the floor's matrix. The text is set before
                // width() is read, since centring depends on the finished width.
                const rt::Point at = onFloor.apply({z->x(), z->y()});
                label->setPosition(at.x - label->width() / 2, at.y - 7);
                root->addChild(label);
            }
        }
    }
    return root;
}

}  // namespace

int main(int argc, char** argv) {
    const bool withOverlay = argc == 5 && std::string(argv[4]) == "--overlay";
    if (argc != 4 && !withOverlay) return fail("usage: holeview COURSE HOLE OUT.png [--overlay]");
    const int location = locationOf(argv[1]);
    if (location < 0) return fail(std::string("no story course \"") + argv[1] + "\"");
    const int hole = holeOf(location, argv[2]);
    if (hole < 0) return fail(std::string("no hole \"") + argv[2] + "\" in " + argv[1]);

    rt::ArtLibrary& library = rt::ArtLibrary::shared();
    library.loadFolders(rt::ArtLibrary::gameFolders());
    const std::string animation = "Course" + std::to_string(location) + "Anim";
    if (!library.has(animation)) return fail("no " + animation + " in the art library; build the holes first");
    const auto art = library.createClip(animation);
    // The art's sections are labelled by hole name, so a hole given as a number is turned back
    // into its name here.
    std::string name = location == 0 ? std::string(nf::C0holes::names[static_cast<size_t>(hole)])
                       : location == 1 ? std::string(nf::C1holes::names[static_cast<size_t>(hole)])
                                       : std::string(nf::C2holes::names[static_cast<size_t>(hole)]);
    if (art->frameOfLabel(name) == 0) return fail(animation + " has no section \"" + name + "\"");
    // Play the section's build-in until the art stops itself, as it does in the course.
    art->gotoAndPlay(name);
    // The cap ends the loop for an animation that keeps playing; whatever it shows after 10000
    // steps is then drawn.
    for (int i = 0; i < 10000 && art->isPlaying(); ++i) art->advance();

    nf::HoleTable table;
    nf::FillHoleTable(location, table);
    const nf::HoleRecord& row = table[static_cast<size_t>(hole)];
    const greens::Projection pr{row[nf::HParam::greenxp], row[nf::HParam::greenyp], 2 * row[nf::HParam::greensc]};

    auto scene = std::make_shared<rt::Container>();
    scene->addChild(art);
    if (withOverlay) scene->addChild(overlay(location, hole, pr));
    // Measured on the artwork alone, so the overlay doesn't enlarge the picture, and parts of it
    // beyond the margin fall outside.
    const rt::Rect box = art->bounds(nullptr);
    if (box.isEmpty()) return fail(name + " draws nothing");
    const int w = static_cast<int>(std::ceil(box.width)) + 2 * kMargin;
    const int h = static_cast<int>(std::ceil(box.height)) + 2 * kMargin;
    if (w > 8192 || h > 8192) return fail(name + " is too large to show");
    rt::BitmapData image(w, h, kSky);
    // Shifts the art's top left corner to the margin. With box.x = -120.5 the shift is 24 + 121 =
    // 145, which puts the left edge at 24.5. Using whole pixels keeps the art on the same pixel
    // fractions it had, and the margin takes up the part of a pixel this can add.
    image.draw(*scene, rt::Matrix::translation(kMargin - std::floor(box.x), kMargin - std::floor(box.y)));
    if (!rt::writePng(image.surface(), argv[3])) return fail(std::string("could not write ") + argv[3]);
    std::printf("%s %s: %d x %d -> %s\n", argv[1], name.c_str(), w, h, argv[3]);
    return 0;
}

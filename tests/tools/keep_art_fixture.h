#pragma once
// The keep's compiled art, loaded once for the tests that read what the build made of the hole
// sources, and the play-out of a hole's section to where the course animation stops itself.

#include <gtest/gtest.h>

#include "runtime/art/art_library.h"
#include "runtime/scene/clip.h"

class KeepArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        library = new rt::ScopedArtLibrary();
        ASSERT_TRUE(rt::ArtLibrary::shared().loadFolders(rt::ArtLibrary::gameFolders()))
            << rt::ArtLibrary::shared().errors().front();
    }
    static void TearDownTestSuite() {
        delete library;
        library = nullptr;
    }

    // The course animation played from the hole's label until its art stops, as in the course.
    static std::shared_ptr<rt::Clip> restingAt(const std::string& hole) {
        auto art = rt::ArtLibrary::shared().createClip("Course0Anim");
        art->gotoAndPlay(hole);
        for (int i = 0; i < 1000 && art->isPlaying(); ++i) art->advance();
        return art;
    }

    // The greens with every part of every floor on the hole's frame.
    static std::shared_ptr<rt::Clip> greensAt(int frame) {
        auto greens = rt::ArtLibrary::shared().createClip("Course0Greens");
        for (int n = 1; n <= 9; ++n)
            for (const std::string& layer : {"l" + std::to_string(n), "l" + std::to_string(n) + "b"})
                for (const char* part : {".mov.floor", ".mov.zones", ".mov.borders", ".mov.temps"})
                    if (auto clip = std::dynamic_pointer_cast<rt::Clip>(greens->find(layer + part))) clip->gotoAndStop(frame);
        return greens;
    }

    // A part ("top", "walls" ...) of floor n's art in whichever layer holds that floor.
    static rt::Container::Child floorPart(const rt::Clip& art, int n, const std::string& part) {
        for (const auto& layer : art.children())
            if (auto c = std::dynamic_pointer_cast<rt::Container>(layer))
                if (auto found = c->find("floor" + std::to_string(n) + "." + part)) return found;
        return nullptr;
    }

    static inline rt::ScopedArtLibrary* library = nullptr;
};

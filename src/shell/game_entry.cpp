#include "shell/game_entry.h"

#include "runtime/app/services.h"
#include "runtime/draw/shape.h"
#include "runtime/scene/stage.h"

namespace nf {

namespace {

// Until the shell stands: a sky-blue stage, reaching well past the design area so that no
// stage scaling shows a border.
class SkyGame final : public rt::Game {
public:
    void start(rt::Services& services) override {
        auto sky = std::make_shared<rt::Shape>();
        sky->graphics().beginFill(0x87CEEB);
        sky->graphics().drawRect(-10000, -10000, 20000 + services.stage.designWidth(),
                                 20000 + services.stage.designHeight());
        sky->graphics().endFill();
        services.stage.addChild(sky);
    }
    void frame() override {}
};

}  // namespace

std::unique_ptr<rt::Game> makeGame() { return std::make_unique<SkyGame>(); }

}  // namespace nf

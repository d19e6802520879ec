#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "core/data.h"
#include "core/fps_demo.h"
#include "core/global_record.h"
#include "core/loc.h"
#include "core/message.h"
#include "core/pmanager.h"
#include "core/save_data.h"
#include "core/set.h"
#include "core/sfx.h"
#include "core/snd_preset.h"
#include "core/shell_state.h"
#include "core/tint.h"
#include "enums/collections.h"
#include "enums/menus.h"
#include "enums/particles.h"
#include "enums/platform.h"
#include "ext/analytics.h"
#include "ext/ext.h"
#include "runtime/app/clock.h"
#include "runtime/app/loop_control.h"
#include "runtime/app/services.h"
#include "runtime/art/art_library.h"
#include "runtime/host/host.h"
#include "runtime/scene/clip.h"
#include "runtime/scene/stage.h"
#include "runtime/scene/trace.h"
#include "runtime/sound/sound.h"
#include "runtime/text/text_field.h"
#include "scores/reward.h"
#include "shell/keys.h"
#include "shell/main.h"

namespace nf {

namespace {

std::shared_ptr<rt::Clip> MakeClip(std::string_view symbol) {
    return rt::ArtLibrary::shared().createClip(symbol);
}

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

Main::Main(ScreenMakers screens, std::shared_ptr<EntryOptions> options)
    : makers(std::move(screens)), entries(options ? std::move(options) : std::make_shared<EntryOptions>()) {}

std::string Main::option(std::string_view name, std::string_view value, bool headless) {
    return entries->Take(name, value, headless);
}

Main::~Main() {
    // The run's state ends with it, as the services it points into do; the host outlives the
    // game only in tests, and keeps none of its listeners.
    if (services_ || Data::root == this) {
        Ext::Reset();
        gameState.Reset();
    }
}

void Main::start(rt::Services& services) { init(services); }

void Main::init(rt::Services& services) {
    services_ = &services;
    // A run starts from a clean state: nothing of an earlier run in this process carries over.
    gameState.Reset();
    // The registry comes first, as the texts of the very first clip already read the stores.
    Data::Init(this);
    Data::stores = std::shared_ptr<rt::StoreService>(std::shared_ptr<void>(), &services.stores);
    Data::rng().use(services.random);
    // The art and the texts every later step builds with.
    if (rt::ArtLibrary::shared().size() == 0)
        rt::ArtLibrary::shared().loadFolders(entries->artDir.empty() ? rt::ArtLibrary::gameFolders()
                                                                     : std::vector<std::string>{entries->artDir.string()});
    Loc::LoadSheet(Loc::DefaultSheetPath());

    // 1. The developer's debug text, hidden until test mode shows it.
    debugtext = MakeClip("Credit");
    debugtext->setY(-440);
    Set::TextBox(debugtext->childByName("desc"), "Debug stuff");
    if (auto person = debugtext->childAs<rt::TextField>("person")) {
        person->setText("");
        person->setAutoSize(rt::TextField::AutoSize::Center);
    }
    Tint::col(*debugtext, 0x55FF55);
    debugtext->setVisible(false);

    // 2-3. Stage scaling; lifecycle comes through activated()/deactivated(); stay awake.
    services.window.setScaleMode(rt::ScaleMode::ShowAll);
    services.window.setAlign(rt::StageAlign::TopLeft);
    services.host.setKeepAwake(true);

    // 4-5. The host facade.
    xorandom = XORandom(services.random.nextU32());
    ShellState::variantDraw = [this] { return XORandomNext(); };
    Ext::Init(&services.host);

    // 6-7. The OS and the screen.
    const std::string os = LowerCase(services.host.osName());
    if (!Ext::GetDisplayMetrics(*this)) {
        const rt::Size size = services.window.size();
        screenW = size.width;
        screenH = size.height;
        screenDPI = static_cast<int>(rt::kFallbackDpi);
    }
    SetMetrics(geometry::Measure(screenW, screenH, screenDPI));

    // 8. The mixer, silent until the settings say otherwise.
    SFX::Init(services.sound, services.clock);
    services.sound.setMasterVolume(fullvol);

    // 10-11. The device store, the player's save and their boot counts.
    SaveData::hooks.settleLanguage = [this] { GetLocale(); };
    SaveData::hooks.applyUserSettings = [this] { UserSettings(); };
    SaveData::hooks.restartViews = [this] {
        RemoveAllSplashes();
        Restart(-1, true);
    };
    Reward::Connect();
    SaveData::StartUp();

    // 12-14. Platform and input.
    DetectPlatform(os);
    if (onTouchscreen) touchexpand = static_cast<std::int32_t>(25 + 30 * ShellState::screenRange);
    if (kDesktopBuild) gateway = true;

    // 15-16. Services; the putt sound once, silently, so its first real play starts at once.
    Reward::hooks.clockMs = [&services] { return static_cast<double>(services.clock.milliseconds()); };
    Reward::hooks.achievementUnlocked = [](int id) { Ext::unlock_achievement(id); };
    Reward::hooks.noticeShown = [this](int type, int id, double x, double y) { RewardNoticeShown(type, id, x, y); };
    ShellState::analyticsEvent = [](std::string_view name) { Analytics::Event(name); };
    Reward::Init();
    PManager::Init();
    SFX::playSound("putt1", SChan::gen, 0, 0);

    BuildLayers();
    BuildOverlays();

    // 26-27.
    margin = static_cast<std::int32_t>(25 + 35 * ShellState::screenRange);
    UserSettings();
    RecentreResizeWindow();
    services.loop.addTick();
    toplayer->addChild(debugtext);
    Set::OBXDebugText("Testing");
}

void Main::DetectPlatform(std::string_view osLower) {
    if (onMobile) {
        fullvol = 0.3;
        onTouchscreen = true;
        if (osLower.find("ipad") != std::string_view::npos) {
            ShellState::platform = Platforms::iPad;
        } else {
            ShellState::platform = screenratio > 1.8 ? Platforms::iPhoneX : Platforms::iPhone;
        }
    } else {
        fullvol = 0.5;
        touchexpand = 14;
        ShellState::platform = Platforms::desktop;
        menunav_enabled = true;
        if (GlobalRecord::flag("fullscreen") || handheld) {
            GoFullscreen();
        } else {
            GoWindowed();
        }
        prevDisplayState = services_->window.fullScreen();
    }
}

void Main::BuildLayers() {
    rt::Stage& stage = services_->stage;
    // 17-19. The scene layer with the sky and the first splash, scaled to cover the screen.
    visualmaster = std::make_shared<rt::Container>();
    PositionAtCentre(*visualmaster);
    stage.addChild(visualmaster);

    sky = MakeClip("Sky");
    sky->setCacheAsBitmap(true);
    sky->gotoAndStop(4);
    sky->setVisible(false);
    visualmaster->addChild(sky);

    splash1 = Ext::GetSplash1();
    const double w = splash1->width();
    const double h = splash1->height();
    if (w > 0 && h > 0) {
        if (w / h < screenratio) {
            splash1->setWidth(GetWidthCoordinate());
            splash1->setScaleY(splash1->scaleX());
        } else {
            splash1->setHeight(geometry::kHeight);
            splash1->setScaleX(splash1->scaleY());
        }
    }
    if (kDesktopBuild) splash1->setAlpha(0);
    visualmaster->addChild(splash1);

    // 20. The overlay layer above it.
    toplayer = std::make_shared<rt::Container>();
    PositionAtCentre(*toplayer);
    stage.addChild(toplayer);
    ShellState::overlay = toplayer;

    // 21-22. Paper (kept on top of the scene, shown by no screen yet) and the stopped logo.
    paper = MakeClip("Paper");
    paper->setAlpha(0.4);
    if (auto mov = paper->childByName("mov")) mov->setCacheAsBitmap(true);
    paper->setVisible(false);
    visualmaster->addChild(paper);

    logoanim = MakeClip("LogoAnim");
    logoanim->stop();
    logoanim->setVisible(false);
    visualmaster->addChild(logoanim);
}

void Main::BuildOverlays() {
    // 23. The rings stand still on their last frame until a button is released.
    selectionrings = MakeClip("SelectionRings");
    selectionrings->gotoAndStop(selectionrings->totalFrames());
    selectionrings->setScale(1 + ShellState::screenRange);
    toplayer->addChild(selectionrings);

    // 24. The message overlay for tips and notices.
    messageoverlay = Message::Make(ShellState::screenRange);
    toplayer->addChild(messageoverlay);

    // 25. The course's restart confirmation, top right.
    confirmrestart = MakeClip("RestartConfirm");
    Set::TextBox(confirmrestart->childByName("title"), Loc::str("l_confirm"), Col::defaultText, 3);
    if (auto b1 = confirmrestart->childAs<rt::Clip>("btn1")) b1->gotoAndStop(Icon::close);
    if (auto b2 = confirmrestart->childAs<rt::Clip>("btn2")) b2->gotoAndStop(Icon::tick);
    const double s = 0.8 + 0.8 * ShellState::screenRange;
    confirmrestart->setField("sctarg", s);
    confirmrestart->setScale(s);
    toplayer->addChild(confirmrestart);
    CornerPosition(*toplayer, *confirmrestart, -300, 120, s);
    confirmrestart->setVisible(false);
}

void Main::RewardNoticeShown(int type, int id, double x, double y) {
    SFX::playSound("trophy", SChan::gen, 1.8);
    Ext::vib();
    for (int i = 0; i < 16; ++i) PManager::add(*toplayer, PType::spark, 8, {x, y});
    if (type == RewardType::species) SndPreset::SpeciesNoise(id);
}

}  // namespace nf

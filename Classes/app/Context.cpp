/*
 * Sets up, once per process, what the screens rely on: the texture key, starting values in the
 * shared data, the layout classes, the search folders and the splash's frame list. All of it runs
 * in the constructor, which the first getInstance triggers, and later calls just return the same
 * object.
 */
#include "Classes/app/Context.hpp"

#include "Classes/app/LayoutClasses.hpp"
#include "Classes/model/Data.hpp"
#include "Classes/ui/NonePausable.hpp"
#include "engine/render/FrameCache.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/storage/Files.hpp"
#include "platform/Settings.hpp"

namespace korvani {

using namespace engine;

namespace {

constexpr const char* SplashSheet = "splash.plist";
/// How many bets a player must hold to sit down, until the server says otherwise.
constexpr float DefaultBetsRequired = 2;

}  // namespace

Context* Context::getInstance() {
    static Context context;
    return &context;
}

Context::Context() {
    textures::setArchiveKey(platform::settings().textureKey);
    initGameData();
    initLoader();
    // The folders have to be in place before initPlist, which looks the splash sheet up by its
    // bare name.
    initSearchPath();
    initPlist();
}

void Context::initGameData() {
    // With MaxRow at 400, the common room lists up to 400 tables, the rich one 200 and the super
    // rich one 100.
    data::MaxRowFooter.set(MaxRow, RoomIndex::Common);
    data::MaxRowFooter.set(MaxRow / 2, RoomIndex::Rich);
    data::MaxRowFooter.set(MaxRow / 4, RoomIndex::SuperRich);
    data::RemainGiftTime.set(data::GiftTimeUnknown);
    // Every pair of game and room gets a starting value, so a lookup made before the server has
    // answered finds 2 bets.
    for (const RoomIndex room : RoomHelper::getTypes()) {
        for (const GameType game : GameTypeHelper::getTypes())
            data::RequireGameChipXTime.set(DefaultBetsRequired, game, room);
    }
}

void Context::initLoader() {
    registerLayoutClasses();
    NonePausable::initialize();
}

void Context::initSearchPath() {
    const platform::Settings& settings = platform::settings();
    for (const std::string& folder : std::initializer_list<std::string>{
             "Resources", settings.layoutFolder, "fonts", "sounds", settings.profileFolder})
        files::addSearchFolder(folder);
}

void Context::initPlist() {
    // A missing sheet is passed over, and the set-up still completes.
    if (files::find(SplashSheet))
        frames::addList(SplashSheet);
}

}  // namespace korvani

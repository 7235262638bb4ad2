/*
 * Ties the names that layout files use to the C++ classes that stand behind them. Each line pairs
 * a class, given as a template argument, with a name, given as a string, and the headers above are
 * there to supply those classes. The compiler checks the class but not the string, so renaming a
 * class leaves its layout name as it was, and changing a string here calls for the same change in
 * the layouts that use it. The names are distinct across the whole list.
 */
#include "Classes/app/LayoutClasses.hpp"

#include "Classes/lobby/dialogs/RegisterDialog.hpp"
#include "Classes/lobby/gifts/ChipButton.hpp"
#include "Classes/lobby/gifts/DailyGiftDialog.hpp"
#include "Classes/lobby/gifts/FreeChipDialog.hpp"
#include "Classes/lobby/gifts/GiftCodeDialog.hpp"
#include "Classes/lobby/gifts/RewardDialog.hpp"
#include "Classes/lobby/gifts/VideoButton.hpp"
#include "Classes/lobby/invitations/InviteDialog.hpp"
#include "Classes/lobby/invitations/InviteNode.hpp"
#include "Classes/lobby/menus/EventNode.hpp"
#include "Classes/lobby/menus/FeaturesButton.hpp"
#include "Classes/lobby/menus/FriendsButton.hpp"
#include "Classes/lobby/menus/MailButton.hpp"
#include "Classes/lobby/menus/SettingButton.hpp"
#include "Classes/lobby/profile/AvatarButton.hpp"
#include "Classes/lobby/profile/AvatarDialog.hpp"
#include "Classes/lobby/profile/MeInfoDialog.hpp"
#include "Classes/lobby/scenes/HomeScene.hpp"
#include "Classes/lobby/scenes/LoginScene.hpp"
#include "Classes/lobby/scenes/SplashScene.hpp"
#include "Classes/lobby/scenes/TableSelectScene.hpp"
#include "Classes/lobby/tables/FilterButton.hpp"
#include "Classes/lobby/tables/PasswordDialog.hpp"
#include "Classes/lobby/tables/QuickPlayButton.hpp"
#include "Classes/lobby/tables/rows/SheetRow.hpp"
#include "Classes/lobby/zones/ZoneButton.hpp"
#include "Classes/lobby/zones/ZoneNode.hpp"
#include "Classes/table/avatars/AdvanceAvatar.hpp"
#include "Classes/table/avatars/AvatarNode.hpp"
#include "Classes/table/avatars/InviteAvatar.hpp"
#include "Classes/table/avatars/SelectAvatar.hpp"
#include "Classes/table/avatars/SimpleAvatar.hpp"
#include "Classes/table/cards/CardSprite.hpp"
#include "Classes/table/chat/ChatText.hpp"
#include "Classes/table/chat/ChatTextButton.hpp"
#include "Classes/table/chat/Emotion.hpp"
#include "Classes/table/chat/EmotionButton.hpp"
#include "Classes/table/dialogs/GamerInfoDialog.hpp"
#include "Classes/table/effects/ExplosionNode.hpp"
#include "Classes/table/effects/MessageNode.hpp"
#include "Classes/table/effects/ScoreItem.hpp"
#include "Classes/table/effects/StarParticle.hpp"
#include "Classes/table/effects/StarsNode.hpp"
#include "Classes/table/effects/TurnTimer.hpp"
#include "Classes/table/scene/GameScene.hpp"
#include "Classes/ui/dialogs/NotifyDialog.hpp"
#include "Classes/ui/dialogs/WaitingDialog.hpp"
#include "Classes/ui/widgets/AlertSprite.hpp"
#include "Classes/ui/widgets/Background.hpp"
#include "Classes/ui/widgets/CounterSprite.hpp"
#include "Classes/ui/widgets/LogoSprite.hpp"
#include "Classes/ui/widgets/NotifyNode.hpp"
#include "Classes/ui/widgets/SwitchIcon.hpp"
#include "Classes/zk/ZKLoader.hpp"

namespace korvani {

using zk::registerLoader;

// Context::initLoader calls this from the Context constructor, so it runs once per process.
// AppDelegate::onLaunch finishes prepare, and with it this list, before it opens the splash, so
// the names are known by the time the first screen appears. A class added to the list is therefore
// available to every screen.
void registerLayoutClasses() {
    // Screens
    registerLoader<SplashScene>("SplashScene");
    registerLoader<LoginScene>("LoginScene");
    registerLoader<HomeScene>("HomeScene");
    registerLoader<TableSelectScene>("TableSelectScene");
    registerLoader<GameScene>("GameScene");

    // Dialogs
    registerLoader<WaitingDialog>("WaitingDialog");
    registerLoader<GamerInfoDialog>("GamerInfoDialog");
    registerLoader<NotifyDialog>("NotifyDialog");
    registerLoader<PasswordDialog>("PasswordDialog");
    registerLoader<DailyGiftDialog>("DailyGiftDialog");
    registerLoader<FreeChipDialog>("FreeChipDialog");
    registerLoader<RewardDialog>("RewardDialog");
    registerLoader<GiftCodeDialog>("GiftCodeDialog");
    registerLoader<MeInfoDialog>("MeInfoDialog");
    registerLoader<AvatarDialog>("AvatarDialog");
    registerLoader<InviteDialog>("InviteDialog");
    registerLoader<RegisterDialog>("RegisterDialog");

    // Buttons
    registerLoader<ChatTextButton>("ChatTextButton");
    // EmotionButton and ChatTextButton are entries of their own, apart from the Emotion and
    // ChatText registered among the widgets, so a layout has to name the exact one it wants.
    registerLoader<EmotionButton>("EmotionButton");
    registerLoader<ChipButton>("ChipButton");
    registerLoader<FilterButton>("FilterButton");
    registerLoader<QuickPlayButton>("QuickPlayButton");
    registerLoader<VideoButton>("VideoButton");
    registerLoader<MailButton>("MailButton");
    registerLoader<FriendsButton>("FriendsButton");
    registerLoader<FeaturesButton>("FeaturesButton");
    registerLoader<SettingButton>("SettingButton");
    // The group headings only help the reader. EventNode stands among the buttons but is
    // registered in the same way as the rest.
    registerLoader<EventNode>("EventNode");
    registerLoader<AvatarButton>("AvatarButton");
    // From here the layout name differs from the class name: the class is nested in ZoneButton,
    // and its layout name is the nested name with Button added. ZoneButton::Phom, for example, is
    // PhomButton in a layout. ZoneButton itself is not registered here, so a layout picks the
    // button of one particular game.
    registerLoader<ZoneButton::Thirteen>("ThirteenButton");
    registerLoader<ZoneButton::ThirteenCounter>("ThirteenCounterButton");
    registerLoader<ZoneButton::ChinesePoker>("ChinesePokerButton");
    registerLoader<ZoneButton::SamLoc>("SamLocButton");
    registerLoader<ZoneButton::Phom>("PhomButton");
    registerLoader<ZoneButton::XiTo>("XiToButton");

    // Widgets
    registerLoader<Background>("Background");
    registerLoader<SheetRow>("SheetRow");
    registerLoader<ZoneNode>("ZoneNode");
    registerLoader<NotifyNode>("NotifyNode");
    registerLoader<AlertSprite>("AlertSprite");
    registerLoader<CounterSprite>("CounterSprite");
    registerLoader<LogoSprite>("LogoSprite");
    registerLoader<SwitchIcon>("SwitchIcon");
    registerLoader<StarParticle>("StarParticle");
    registerLoader<StarsNode>("StarsNode");
    // The nested class goes by AdvanceStars, while its outer class keeps the plain name StarsNode.
    // The two are separate entries.
    registerLoader<StarsNode::Advance>("AdvanceStars");
    registerLoader<TurnTimer>("TurnTimer");
    registerLoader<ExplosionNode>("ExplosionNode");
    registerLoader<MessageNode>("MessageNode");
    registerLoader<ScoreItem>("ScoreItem");
    registerLoader<AvatarNode>("AvatarNode");
    // The nested avatar classes do not share one naming pattern. Advance and Simple put their own
    // name before Avatar, whereas Invite and Select below put it after, so a layout name can't be
    // worked out from the class and has to be looked up here.
    registerLoader<AvatarNode::Advance>("AdvanceAvatar");
    registerLoader<AvatarNode::Simple>("SimpleAvatar");
    // Invite is nested two levels deep, inside AvatarNode::Simple, yet the layout name shows
    // neither outer class.
    registerLoader<AvatarNode::Simple::Invite>("AvatarInvite");
    registerLoader<AvatarNode::Select>("AvatarSelect");
    registerLoader<Emotion>("Emotion");
    registerLoader<ChatText>("ChatText");
    registerLoader<CardSprite>("CardSprite");
    // Not to be confused with AvatarInvite above or with InviteDialog among the dialogs; the three
    // names lead to three different classes.
    registerLoader<InviteNode>("InviteNode");
}

}  // namespace korvani

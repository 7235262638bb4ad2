#include "Classes/app/LayoutClasses.hpp"

#include "Classes/table/cards/CardSprite.hpp"
#include "Classes/table/effects/ExplosionNode.hpp"
#include "Classes/table/effects/MessageNode.hpp"
#include "Classes/table/effects/ScoreItem.hpp"
#include "Classes/table/effects/StarParticle.hpp"
#include "Classes/table/effects/StarsNode.hpp"
#include "Classes/table/effects/TurnTimer.hpp"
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

void registerLayoutClasses() {
    // Screens

    // Dialogs
    registerLoader<WaitingDialog>("WaitingDialog");
    registerLoader<NotifyDialog>("NotifyDialog");

    // Buttons

    // Widgets
    registerLoader<Background>("Background");
    registerLoader<NotifyNode>("NotifyNode");
    registerLoader<AlertSprite>("AlertSprite");
    registerLoader<CounterSprite>("CounterSprite");
    registerLoader<LogoSprite>("LogoSprite");
    registerLoader<SwitchIcon>("SwitchIcon");
    registerLoader<StarParticle>("StarParticle");
    registerLoader<StarsNode>("StarsNode");
    registerLoader<StarsNode::Advance>("AdvanceStars");
    registerLoader<TurnTimer>("TurnTimer");
    registerLoader<ExplosionNode>("ExplosionNode");
    registerLoader<MessageNode>("MessageNode");
    registerLoader<ScoreItem>("ScoreItem");
    registerLoader<CardSprite>("CardSprite");
}

}  // namespace korvani

#pragma once

#include "Classes/table/cards/OtherCards.hpp"
#include "Classes/table/cards/OwnHand.hpp"
#include "Classes/ui/GReaderUtils.hpp"
#include "Classes/zk/ZKLoader.hpp"

namespace korvani {

/// A container in the style of one game.
template <class Container, const CardStyle& Style>
class Styled final : public Container {
public:
    Styled() : Container(Style) {}

    static Styled* create() { return engine::make<Styled>(); }

    /// The own hand by itself, outside any board.
    static Styled* openNode() requires std::is_base_of_v<OwnHand, Container> {
        return GReaderUtils::openNode<Styled>(std::string(Style.folder) + "/gamer/BotHandCards");
    }
};

/// The five containers of a game that is played from a row of cards. A game may bring its own kind of own
/// hand and of opponent's stack.
template <const CardStyle& Style, class Own = OwnHand, class Stack = DealStack>
struct CardFamily {
    using Bot = Styled<SlotCards, Style>;
    using Other = Styled<Stack, Style>;

    struct Hand {
        using Bot = Styled<Own, Style>;
        using Other = Styled<OtherHand, Style>;
        using Show = Styled<CardFan, Style>;
    };

    static void registerLoaders() {
        zk::registerLoader<Bot>("BotCards");
        zk::registerLoader<Other>("OtherCards");
        zk::registerLoader<typename Hand::Bot>("BotHandCards");
        zk::registerLoader<typename Hand::Other>("OtherHandCards");
        zk::registerLoader<typename Hand::Show>("OtherHandShowCards");
    }
};

}  // namespace korvani

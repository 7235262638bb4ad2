#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/model/types/AccountType.hpp"
#include "Classes/model/types/WinnerRank.hpp"
#include "Classes/rules/Card.hpp"

namespace korvani {

namespace JsonUtils {
class Document;
}

/// One player: the local one, or any other that the server mentions. The seat is the table's business.
class GamerInfo {
public:
    using Cards = std::vector<Card>;

    static std::unique_ptr<GamerInfo> create(const std::string& json);

    explicit GamerInfo(const std::string& json);
    GamerInfo(std::string userName, std::string thirdPartyId, std::string imgUrl, std::string email,
              long long chip, int xp, AccountType type, std::string token);

    /// Copies the account alone, nothing of a table or a hand.
    GamerInfo(const GamerInfo& other) : account_(other.account_) {}

    /// Copies all but the standing at a table: admin, waiting, ready, playing and the kicked list.
    GamerInfo& operator=(const GamerInfo& other);

    /// Applies a player object of the server, or the stored copy. Absent members and empty lists leave
    /// their fields as they are.
    void update(const std::string& json);

    /// The body of the sign-in, register and account-update requests.
    std::string parseLoginRequest() const;

    /// The stored copy.
    std::string parse() const;

    /// Forgets the account and the state of the hand, but not its cards.
    void init();
    /// Forgets the turn and the result of the hand, and that the player takes part in it.
    void resetTempData();
    /// Forgets everything about the last hand. The host stays the host.
    void resetPrevGameInfo();
    void clearSocialInfo();
    void clearGamerInfo();

    // The account

    const std::string& getUserName() const { return account_.userName; }
    void setUserName(std::string name) { account_.userName = std::move(name); }
    bool isUserNameValidate() const { return !account_.userName.empty(); }
    const std::string& getThirdPartyId() const { return account_.thirdPartyId; }
    void setThirdPartyId(std::string id) { account_.thirdPartyId = std::move(id); }
    /// The number of a built-in avatar, or the address of a picture.
    const std::string& getImgUrl() const { return account_.imgUrl; }
    void setImgUrl(std::string avatar) { account_.imgUrl = std::move(avatar); }
    const std::string& getEmail() const { return account_.email; }
    void setEmail(std::string email) { account_.email = std::move(email); }
    AccountType getType() const { return account_.type; }
    void setType(AccountType type) { account_.type = type; }
    const std::string& getToken() const { return account_.token; }
    void setToken(std::string token) { account_.token = std::move(token); }
    long long getChip() const { return account_.chip; }
    void setChip(long long chip) { account_.chip = chip; }
    int getXP() const { return account_.xp; }
    void setXP(int xp) { account_.xp = xp; }
    unsigned getStar() const { return star_; }
    void setStar(unsigned star) { star_ = star; }

    /// Add and take chips.
    GamerInfo& operator+=(long long chip);
    GamerInfo& operator-=(long long chip);

    /// Add and take one point of experience.
    void operator++(int);
    void operator--(int);

    // The standing at a table

    bool isAdmin() const { return standing_.admin; }
    void setAdmin(bool admin) { standing_.admin = admin; }
    bool isWaiting() const { return standing_.waiting; }
    void setWaiting(bool waiting) { standing_.waiting = waiting; }
    bool isReady() const { return standing_.ready; }
    void setReady(bool ready) { standing_.ready = ready; }
    bool isPlaying() const { return standing_.playing; }
    void setPlaying(bool playing) { standing_.playing = playing; }

    /// The players whom this one, as the host, has asked to kick.
    std::vector<GamerInfo*> getKickedList() const { return standing_.kicked; }
    void addKicked(GamerInfo* gamer) { standing_.kicked.push_back(gamer); }
    void removeKicked(const GamerInfo* gamer);
    void clearKickedList() { standing_.kicked.clear(); }

    // The hand

    /// Negative for a loss.
    long long getWinChip() const { return hand_.winChip; }
    void setWinChip(long long chip) { hand_.winChip = chip; }
    /// The seconds that were left of the turn when the table was restored.
    float getCurrentTimeOut() const { return hand_.timeOut; }
    void setCurrentTimeOut(float seconds) { hand_.timeOut = seconds; }
    WinnerRank getRank() const { return hand_.rank; }
    void setRank(WinnerRank rank) { hand_.rank = rank; }
    bool isInTurn() const { return hand_.inTurn; }
    void setInTurn(bool inTurn) { hand_.inTurn = inTurn; }
    bool isDealCardsDone() const { return hand_.dealCardsDone; }
    void setDealCardsDone(bool done) { hand_.dealCardsDone = done; }
    /// Whether the controls that come before a hand are on offer.
    bool isShowControl() const { return hand_.showControl; }
    void setShowControl(bool show) { hand_.showControl = show; }

    Cards getCards() const { return hand_.cards; }
    void setCards(Cards cards) { hand_.cards = std::move(cards); }
    void removeCards(const Cards& cards);
    Cards getHandCards() const { return hand_.handCards; }
    void setHandCards(Cards cards) { hand_.handCards = std::move(cards); }
    Cards getSelectedCards() const { return hand_.selectedCards; }
    void setSelectedCards(Cards cards) { hand_.selectedCards = std::move(cards); }
    /// The cards to beat.
    Cards getLastCards() const { return hand_.lastCards; }
    void setLastCards(Cards cards) { hand_.lastCards = std::move(cards); }
    /// The cards that the next play must contain.
    Cards getRequireCards() const { return hand_.requireCards; }
    void setRequireCards(Cards cards) { hand_.requireCards = std::move(cards); }
    void clearRequireCards() { hand_.requireCards.clear(); }

    // Sam loc

    static constexpr int SamUndecided = 0;
    static constexpr int SamDeclared = 1;
    static constexpr int SamDeclined = 2;

    bool isOnBaoSam() const { return hand_.onBaoSam; }
    void setIsOnBaoSam(bool on) { hand_.onBaoSam = on; }
    int getStatusBaoSam() const { return hand_.statusBaoSam; }
    void setStatusBaoSam(int status) { hand_.statusBaoSam = status; }

    // Mau binh. A row out of range has no cards and no points.

    bool isBinhDone() const { return hand_.binhDone; }
    void setBinhDone(bool done) { hand_.binhDone = done; }
    Cards getCardsArrAt(int row) const;
    void setCardsArr(std::vector<Cards> rows) { hand_.cardsArr = std::move(rows); }
    int getChiPointAt(int row) const;
    std::vector<int> getChiPoints() const { return hand_.chiPoints; }
    void setChiPoints(std::vector<int> points) { hand_.chiPoints = std::move(points); }

    // Phom

    /// The card just taken from the board.
    Card getHandleCard() const { return hand_.handleCard; }
    void setHandleCard(Card card) { hand_.handleCard = card; }
    Cards getEatCards() const { return hand_.eatCards; }
    void setEatCards(Cards cards) { hand_.eatCards = std::move(cards); }
    Cards getBeatCards() const { return hand_.beatCards; }
    void setBeatCards(Cards cards) { hand_.beatCards = std::move(cards); }
    Cards getPhomCardsAt(int meld) const;
    void setPhomCards(std::vector<Cards> melds) { hand_.phomCards = std::move(melds); }

private:
    struct Account {
        std::string userName;
        std::string thirdPartyId;
        std::string imgUrl;
        std::string email;
        long long chip = 0;
        int xp = 0;
        AccountType type{};
        std::string token;
    };

    struct Standing {
        bool admin = false;
        bool waiting = false;
        bool ready = false;
        bool playing = false;
        std::vector<GamerInfo*> kicked;
    };

    struct Hand {
        long long winChip = 0;
        float timeOut = 0;
        WinnerRank rank{};
        bool inTurn = false;
        bool dealCardsDone = false;
        bool showControl = false;
        bool onBaoSam = false;
        bool binhDone = false;
        int statusBaoSam = SamUndecided;
        Card handleCard;
        Cards cards;
        Cards handCards;
        Cards selectedCards;
        Cards lastCards;
        Cards requireCards;
        Cards eatCards;
        Cards beatCards;
        std::vector<Cards> cardsArr;
        std::vector<Cards> phomCards;
        std::vector<int> chiPoints;
    };

    void updateAccount(const JsonUtils::Document& player);
    void updateStanding(const JsonUtils::Document& player);
    void updateHand(const JsonUtils::Document& player);

    Account account_;
    unsigned star_ = 0;
    Standing standing_;
    Hand hand_;
};

}  // namespace korvani

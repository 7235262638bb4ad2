/*
 * Looks a code up in a constant table that gives it an identifier and a message for the player. A
 * code without a row gets a generated text that holds its number.
 */
#include "Classes/net/Code.hpp"

#include "engine/base/Text.hpp"

namespace korvani::Code {
namespace {

struct Description {
    int code;
    const char* name;
    const char* message;
};

// A new code needs a row here as well as its constant, or the player sees the fallback text. The
// order of the rows does not matter, since they are matched by `code`.
constexpr Description Descriptions[] = {
    {Invalid, "Invalid", "Invalid"},
    {Success, "Success", "Thành công"},
    {Unknown, "Unknown", "Có lỗi ở máy chủ"},
    {PlayerNotExist, "PlayerNotExist", "Người chơi không tồn tại"},
    {PlayerExist, "PlayerExist", "Người chơi tồn tại"},
    {FailRegister, "FailRegister", "Đăng ký không thành công"},
    {FailLogout, "FailLogout", "Thoát không thành công"},
    {NoPermission, "NoPermission", "Bạn không đủ quyền"},
    {TableMaxPlayer, "TableMaxPlayer", "Bàn chơi đã đầy"},
    {CoinSmallerBet, "CoinSmallerBet", "Tiền của bạn phải lớn hơn %d lần tiền cược"},
    {WrongTBPassword, "WrongTBPassword", "Sai mật khẩu vô bàn"},
    {TableOnPlaying, "TableOnPlaying", "Bàn đang chơi"},
    {WaitPlayers, "WaitPlayers", "Chờ người chơi"},
    {PlayersNotReady, "PlayersNotReady", "Người chơi chưa sẵn sàng"},
    {PlayerLocked, "PlayerLocked", "Tài khoản đã bị khoá"},
    {MuitiDevices, "MuitiDevices", "Đăng nhập trên nhiều thiết bị cùng lúc"},
    {NoMatchTable, "NoMatchTable", "Không có bàn chơi phù hợp"},
    {MaxPlayerRequire, "MaxPlayerRequire", "Người chơi đang nhiều hơn số cài đặt"},
    {InCorrectFormat, "InCorrectFormat", "Sai format rồi bạn ơi"},
    {GiftCodeNotExist, "GiftCodeNotExist", "Rất tiếc mã quà tặng của bạn không đúng!"},
    {GiftCodeRecieved, "GiftCodeRecieved", "Mã quà tặng này đã được kích hoạt!"},
    {GiftCodeOut, "GiftCodeOut", "Rất tiếc mã quà tặng này không còn hoạt động!"},
    {BetCointOutLimit, "BetCointOutLimit", "Rất tiếc tiền cược vượt quá giới hạn!"},
    {VersionInvalid, "VersionInvalid", "Bạn vui lòng cập nhật phiên bản mới của QUELNY!"},
};

}  // namespace

// The codes have a gap between 21 and 26, so the rows are searched, not indexed. The message is
// returned as it stands: the "%d" of `CoinSmallerBet` is still to be filled in by the caller.
std::string getCodeDescription(int code, bool asName) {
    for (const Description& description : Descriptions) {
        if (description.code == code)
            return asName ? description.name : description.message;
    }
    // `asName` makes no difference here: 22 gives the same text either way.
    return engine::format("Code[%d] not resgister for description.", code);
}

}  // namespace korvani::Code

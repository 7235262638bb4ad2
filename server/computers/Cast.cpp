#include "server/computers/Cast.hpp"

#include <array>

namespace korvani::server {
namespace {

// A user name has no diacritics, and a seat shows its first ten characters.
constexpr std::array MiddleNames{"Minh",  "Thanh", "Ngoc", "Hoang", "Bao",  "Gia",  "Kim",  "Hong",
                                 "Xuan",  "Hai",   "Thu",  "Quoc",  "Duc",  "Huu",  "Tuan", "Nhat",
                                 "Khanh", "My",    "Van",  "Thien", "Dinh", "Cong", "Le",   "Tran",
                                 "Pham",  "Vo",    "Dang", "Bui",   "Ngo"};
constexpr std::array GivenNames{
    "Anh",   "Linh", "Huy",  "Trang", "Nam",  "Lan",  "Dung",  "Thao", "Long", "Mai",  "Son",  "Hanh", "Khoa",
    "Yen",   "Phuc", "Chau", "Tam",   "Nhi",  "Quan", "Hien",  "Tung", "Ngan", "Binh", "Tram", "Dat",  "Loan",
    "Phong", "Nga",  "Vinh", "Quyen", "Hieu", "Diep", "Trung", "Oanh", "Loc",  "Uyen", "Thinh"};

constexpr std::array Experiences{3, 24, 68, 140, 260, 415, 730, 1150, 37, 2400, 5300};
constexpr long long PocketMoney = 25'000;

}  // namespace

std::vector<Player> computerCast() {
    // The two lengths have no common factor, so stepping through both lists at once meets every pair.
    std::vector<Player> cast;
    for (std::size_t i = 0; i < MiddleNames.size() * GivenNames.size(); ++i) {
        const int experience = Experiences[i % Experiences.size()];
        cast.push_back(
            {.name = std::string(MiddleNames[i % MiddleNames.size()]) + GivenNames[i % GivenNames.size()],
             .avatar = std::to_string(i % AvatarCount + 1),
             .chips = PocketMoney + 50 * experience,
             .experience = experience});
    }
    return cast;
}

}  // namespace korvani::server
